/*
 * Sends a sound id to the installed player or, when there is none, to the framework's sound
 * component; with neither, the request is dropped silently.
 */
#include "shell/ui/UISound.h"

#include "foundations/sound/SoundExtension.h"
#include "framework/core/Components.h"
#include "framework/sound/SoundComponent.h"

namespace DrelkGame {

namespace {
// A function-local static is built on first use, so a player can be installed even during static
// initialisation.
UISound::Player& CurrentPlayer() {
    static UISound::Player player;
    return player;
}
}  // namespace

// An empty player restores the route through the sound component.
void UISound::SetPlayer(Player player) {
    CurrentPlayer() = std::move(player);
}

void UISound::Play(int soundId) {
    if (auto& player = CurrentPlayer()) {
        player(soundId);
        return;
    }
    if (auto* sound = Framework::Components::Get<Framework::SoundComponent>())
        SoundExtension::PlaySound(*sound, soundId);
}

}  // namespace DrelkGame
