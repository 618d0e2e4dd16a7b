#pragma once
// The skeletons of the events' screens, as their code drives them: the piggy bank
// (data/Spine/PiggyBank: "fall", a coin drops in and the bank squashes; "fall1", the full bank
// rocks; "idle", a slow breath) and the season bonus's lock (data/Spine/SeasonLock: "idle", "open").
#include <string>

namespace Engine {
class SkeletonGraphic;
class Transform;
}  // namespace Engine

namespace DrelkGame::EventSkeleton {

// The skeleton at the path below `root`, made ready to play; null when there is none.
Engine::SkeletonGraphic* At(Engine::Transform* root, const std::string& path);
// Back to the setup pose with nothing playing.
void Reset(Engine::SkeletonGraphic* skeleton);
void Play(Engine::SkeletonGraphic* skeleton, const std::string& name, bool loop);
// The animation on track 0, empty when none.
std::string Current(const Engine::SkeletonGraphic* skeleton);

}  // namespace DrelkGame::EventSkeleton
