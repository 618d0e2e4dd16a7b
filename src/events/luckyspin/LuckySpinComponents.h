#pragma once

namespace DrelkGame {

// The lucky spin's wheel, prize cell and home button, by the names their templates give.
void RegisterLuckySpinComponents();

}  // namespace DrelkGame
