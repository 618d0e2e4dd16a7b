#pragma once
// What the decoration scenes share: a skin is composed at run time from named skins of the
// skeleton data and put on the skeleton; the tables write "-1.0" for "none".
#include <memory>
#include <string>
#include <vector>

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
// The looks saved so far (empty names left out), then the one being tried unless it is none.
std::vector<std::string> WorkingLooks(const std::vector<std::string>& saved, const std::string& tried);
// A new skin `name` of the default skin, the looks and the animation skin (unless none), put on
// the view with the animation started once. The view must have a skeleton.
std::shared_ptr<Engine::Skin> Compose(Engine::SkeletonGraphic* view, const char* name,
                                      const std::string& defaultSkin, const std::vector<std::string>& looks,
                                      const std::string& animationSkin, const std::string& animation);
// Adds the animation skin (unless none) to `combined`, made as `name` when missing, starts the
// animation once and puts the same skin on again so the added attachments show.
void PlayWith(Engine::SkeletonGraphic* view, std::shared_ptr<Engine::Skin>& combined, const char* name,
              const std::string& animationSkin, const std::string& animation);
// The particle system on the child at `path` below `root`, or none.
Engine::ParticleSystem* ParticleAt(Engine::Transform* root, const std::string& path);

}  // namespace DrelkGame::DecorationSkin
