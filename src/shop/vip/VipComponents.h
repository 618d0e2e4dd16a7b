#pragma once
// Registers the club's dialogs and panels by the names their templates use.
namespace DrelkGame {

void RegisterVipComponents();

}  // namespace DrelkGame
