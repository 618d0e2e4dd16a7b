#pragma once
// Where a lower game folder calls a higher one, the lower folder declares an interface or a hook
// and this registers the higher folder's implementation, once, at start-up (see the README's
// layering rule). Calling it again changes nothing.
namespace DrelkGame {

void RegisterAreaHooks();

}  // namespace DrelkGame
