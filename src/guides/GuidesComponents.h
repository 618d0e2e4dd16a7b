#pragma once
// The guides' template component types, by the names their templates use.
namespace DrelkGame {

void RegisterGuidesComponents();

}  // namespace DrelkGame
