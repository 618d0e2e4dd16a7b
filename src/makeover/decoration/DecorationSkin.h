#pragma once
// What the decoration scenes share: a skin is composed at run time from named skins of the
// skeleton data and put on the skeleton; the tables write "-1.0" for "none".
#include <memory>
#include <string>

namespace Engine {
class Skin;
class SkeletonGraphic;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace DrelkGame::DecorationSkin {

inline constexpr const char* kNone = "-1.0";

// Empty or "-1.0".
bool IsNone(const std::string& value);
// Adds the named skin of the view's skeleton data to `combined`; a name the data lacks adds nothing.
void AddNamed(Engine::Skin& combined, const Engine::SkeletonGraphic* view, const std::string& name);
// Starts the animation on track 0, once; nothing for none or a view without state.
void PlayOnce(Engine::SkeletonGraphic* view, const std::string& animation);
// Puts the skin on the view's skeleton and sets the slots back to the setup pose.
void Apply(Engine::SkeletonGraphic* view, const std::shared_ptr<Engine::Skin>& skin);
// The particle system on the child at `path` below `root`, or none.
Engine::ParticleSystem* ParticleAt(Engine::Transform* root, const std::string& path);

}  // namespace DrelkGame::DecorationSkin
