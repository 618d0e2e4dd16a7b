/*
 * Declares the one entry that turns main's arguments into an exit code.
 */
#pragma once
namespace DrelkGame {
class Driver {
  public:
    static int Main(int argc, char** argv);
};
}  // namespace DrelkGame
