#pragma once
// The lucky spin's way home: it opens itself on entering the home scene when marked to. Nothing
// marks it until the spin exists, so entering home opens nothing.
namespace DrelkGame {

class LuckySpinDialog {
  public:
    static void WhenEntryHome() {}
};

}  // namespace DrelkGame
