#pragma once
// The frame the ads dialogs share when their template leaves the layout to code: a dim, the
// dialog panel with its ribbon and title, a close button, and text buttons.
#include <functional>
#include <string>

#include "ui/UiBuild.h"

namespace DrelkGame::AdDialogBuild {

inline constexpr const char* kAtlas = "atlas/LevelDialogs:";
inline std::string Sprite(const char* name) {
    return std::string(kAtlas) + name;
}

// Builds "Mask" and "Panel" (with "Bg", "Ribbon", "Title" and "BtnClose") under `root`; returns the panel.
Engine::Transform* Frame(Engine::Transform* root, const std::string& title, Engine::Vector2 size);
Engine::Button* TextButton(Engine::Transform* parent, const char* name, const char* sprite,
                           const std::string& text, Engine::Vector2 pos, Engine::Vector2 size = {560, 150});
// Puts the pointing finger and the "+2" silver tag on a rewarded-ad button, unless it has them.
void DecorateAdButton(Engine::Transform* button, Engine::Vector2 size);
// Binds the button at `path` below `root` to `click`; a log line when there is none.
void Bind(Engine::Transform* root, const char* path, const char* owner, std::function<void()> click);

}  // namespace DrelkGame::AdDialogBuild
