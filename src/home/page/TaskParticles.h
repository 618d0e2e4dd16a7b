#pragma once
// Where a finished task's effects play on the character, by the task's section and type: the
// sparkles where the change starts (a look tried) and ends (a look kept), and the particle that
// flies from the changed part to the task button. Anchors are named children of the character's
// object; the effects are the dress-up effects player's (the room's own player for rooms).
#include <cstdint>
#include <functional>

#include "makeover/effects/FlyTaskParticleType.h"

namespace Engine {
class Transform;
}

namespace DrelkGame {

class ParticlesManager;

namespace TaskParticles {

inline constexpr const char* kCenter = "CenterParticleTransform";
// Sparkles on earrings are left out in this chapter.
inline constexpr int32_t kNoEarringChapter = 29;

struct FlyAnchor {
    const char* anchor = nullptr;  // none: nothing of its own flies (rooms)
    FlyTaskParticleType kind = FlyTaskParticleType::Whole;
    bool addTaskBtnPos = false;
};
FlyAnchor FlyAnchorFor(int32_t sceneType, int32_t type);

// The anchor the flight starts from: the task's, else the centre with the whole-body start; none
// when the character has neither.
struct FlyStart {
    Engine::Transform* at = nullptr;
    FlyTaskParticleType kind = FlyTaskParticleType::Whole;
    bool addTaskBtnPos = false;
};
FlyStart ResolveFlyStart(Engine::Transform* character, int32_t sceneType, int32_t type);

// Starts the flight to the task button; `done` runs when it lands. False, with nothing started,
// without an anchor or without the effects player: the caller goes on at once.
bool Fly(Engine::Transform* character, int32_t sceneType, int32_t type, std::function<void()> done);

using Player = void (ParticlesManager::*)(Engine::Transform*);
struct Effect {
    const char* anchor = nullptr;
    Player play = nullptr;
};
enum class Where { None, Character, Anchors, House };
// What a task plays: the whole-body effect at the character's own places, one or two effects at
// anchors (the left anchor first), or the room's slot effect (an end only).
struct Plan {
    Where where = Where::None;
    Effect first, second;
};
Plan PlanFor(int32_t sceneType, int32_t type, bool isEnd, int32_t chapterId);

// Plays the plan on the character.
void Play(Engine::Transform* character, int32_t sceneType, int32_t type, bool isEnd, int32_t chapterId);

}  // namespace TaskParticles
}  // namespace DrelkGame
