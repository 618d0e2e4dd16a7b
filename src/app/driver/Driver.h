#pragma once
namespace Drelk {
class Driver {
public:
    static int Main(int argc, char** argv);
};
}  // namespace Drelk
