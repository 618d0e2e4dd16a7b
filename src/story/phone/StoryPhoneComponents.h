#pragma once
// Registers the phone screens' and overlays' components under their template names.
namespace DrelkGame {
void RegisterStoryPhoneComponents();
}
