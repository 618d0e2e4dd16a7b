/*
 * Turns a task's scene type and type number into particle effects on the character or the house.
 * Two separate paths share those two numbers: FlyAnchorFor, ResolveFlyStart and Fly launch the
 * flying particle, while PlanFor and Play show the start or end sparkles. On both paths a plain
 * table lookup comes first and names anchors as strings; the transforms are searched for only
 * afterwards. No state is kept here between calls.
 */
#include "home/page/TaskParticles.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "makeover/effects/HouseParticleManager.h"
#include "makeover/effects/ParticlesManager.h"
#include "player/model/ChangeSectionType.h"

namespace DrelkGame::TaskParticles {

namespace {

using PM = ParticlesManager;
using Kind = FlyTaskParticleType;

bool In(int32_t v, std::initializer_list<int32_t> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Gives null for a missing character or a null name as well as for a failed search, so callers
// need to test just the result.
Engine::Transform* Anchor(Engine::Transform* character, const char* name) {
    return character && name ? character->FindDeep(name) : nullptr;
}

// One effect at one anchor: the start or the end player.
Plan One(bool isEnd, const char* anchor, Player start, Player end) {
    // The second effect stays empty; Play skips it by testing its player.
    return {Where::Anchors, {anchor, isEnd ? end : start}, {}};
}

// The left anchor's player, then the right one's.
Plan Pair(bool isEnd, const char* left, const char* right, std::pair<Player, Player> start,
          std::pair<Player, Player> end) {
    // The phase picks a whole pair, so left and right cannot mix a start player with an end
    // player.
    const auto& p = isEnd ? end : start;
    return {Where::Anchors, {left, p.first}, {right, p.second}};
}

}  // namespace

FlyAnchor FlyAnchorFor(int32_t sceneType, int32_t type) {
    if (sceneType == 0) {
        if (In(type, {2, 9})) return {"FootParticleTransformR", Kind::Normal};
        if (type == 4) return {"BagParticleTransform", Kind::Normal};
        if (type == 5) return {"HandParticleTransform", Kind::Normal};
        if (type == 12) return {"TieParticleTransform", Kind::Normal};
        if (In(type, {16, 17})) return {"HairPartilceTransform", Kind::Face};
        if (type == 32) return {"GiftBoxParticlrTransform", Kind::Normal};
        // The third field travels through ResolveFlyStart to Fly, which hands it to
        // PlayFlyTaskParticle as addTaskBtnPos.
        if (type == 35) return {"HandParticleRTransform", Kind::Normal, true};
        return {kCenter, Kind::Whole};
    }
    if (sceneType == 1) {
        if (type == 5) return {"NeckPartilceTransform", Kind::Normal};
        if (type == 6) return {"EarringParticleTransformR", Kind::Normal};
        // The range and the list work together: 88 goes to the centre by the range and 86 by the
        // list, but 87 matches neither and starts at the face.
        if (type > 87 || In(type, {12, 13, 16, 17, 23, 25, 27, 31, 53, 58, 59, 71, 77, 83, 86}))
            return {kCenter, Kind::Whole};
        return {"FaceParticleTransform", Kind::Face};
    }
    return {};
}

// Falling back to the centre also resets the kind and the button flag, since those belong to the
// anchor that was not found. Scene 0, type 35 without its hand anchor yields the centre, Whole and
// false.
FlyStart ResolveFlyStart(Engine::Transform* character, int32_t sceneType, int32_t type) {
    const FlyAnchor a = FlyAnchorFor(sceneType, type);
    if (Engine::Transform* at = Anchor(character, a.anchor)) return {at, a.kind, a.addTaskBtnPos};
    if (Engine::Transform* centre = Anchor(character, kCenter)) return {centre, Kind::Whole, false};
    return {};
}

// On false nothing was started and `done` is dropped uncalled, so a caller waiting for it must
// handle that result itself.
bool Fly(Engine::Transform* character, int32_t sceneType, int32_t type, std::function<void()> done) {
    PM* effects = PM::Instance();
    const FlyStart start = ResolveFlyStart(character, sceneType, type);
    if (!effects || !start.at) return false;
    effects->PlayFlyTaskParticle(start.kind, start.at->position(), std::move(done), start.addTaskBtnPos);
    return true;
}

// Only describes what to play and touches no scene object. Types without a row get an empty plan,
// though they may still fly: scene 0, type 6 has no sparkles here but a centre start in
// FlyAnchorFor.
Plan PlanFor(int32_t sceneType, int32_t type, bool isEnd, int32_t chapterId) {
    if (sceneType == 0) {
        // isEnd is not needed for these, as Play chooses between the two whole-character effects
        // itself.
        if (In(type, {0, 1, 3, 7, 11, 15, 29, 30, 31})) return {Where::Character, {}, {}};
        if (type == 2)
            return Pair(isEnd, "FootParticleTransformL", "FootParticleTransformR",
                        {&PM::PlayDressStartPartParticle, &PM::PlayDressPartStartParticle2},
                        {&PM::PlayBagEndParticle, &PM::PlayBagEndParticle2});
        // Same anchors and start players as type 2; only the end players differ, so the two rows
        // cannot be merged.
        if (type == 9)
            return Pair(isEnd, "FootParticleTransformL", "FootParticleTransformR",
                        {&PM::PlayDressStartPartParticle, &PM::PlayDressPartStartParticle2},
                        {&PM::PlayDressEndPartParticle, &PM::PlayDressPartEndParticle2});
        if (type == 4)
            return One(isEnd, "BagParticleTransform", &PM::PlayDressStartPartParticle,
                       &PM::PlayBagEndParticle);
        if (type == 5) return One(isEnd, "HandParticleTransform", &PM::PlaySmallStart, &PM::PlaySmallEnd);
        if (type == 12)
            return One(isEnd, "TieParticleTransform", &PM::PlayTieStartParticle, &PM::PlayTieEndParticle);
        if (In(type, {16, 17}))
            return One(isEnd, "HairPartilceTransform", &PM::PlayHairStartPartParticle,
                       &PM::PlayHairEndPartParticle);
        if (type == 32)
            return One(isEnd, "GiftBoxParticlrTransform", &PM::PlayDressStartPartParticle,
                       &PM::PlayBagEndParticle);
        if (type == 35) return One(isEnd, "HandParticleRTransform", &PM::PlaySmallStart, &PM::PlaySmallEnd);
        return {};
    }
    if (sceneType == 1) {
        if (In(type, {0, 21, 35, 67, 76}))
            return One(isEnd, "HairPartilceTransform", &PM::PlayHairStartPartParticle,
                       &PM::PlayHairEndPartParticle);
        if (In(type, {1, 2, 3, 22, 30}))
            return One(isEnd, "FaceParticleTransform", &PM::PlayFaceStartParticle, &PM::PlayFaceEndParticle);
        if (In(type, {4, 33}))
            return One(isEnd, "EyeParticleTransformL", &PM::PlayEyeStartParticle, &PM::PlayEyeEndParticle);
        if (type == 5)
            return One(isEnd, "NeckPartilceTransform", &PM::PlayNecklaceStartParticle,
                       &PM::PlayNecklaceEndParticle);
        // In kNoEarringChapter type 6 drops through to the empty plan, for the start and the end
        // alike.
        if (type == 6 && chapterId != kNoEarringChapter)
            return Pair(isEnd, "EarringParticleTransformL", "EarringParticleTransformR",
                        {&PM::PlaySmallStart, &PM::PlaySmallStart2}, {&PM::PlaySmallEnd, &PM::PlaySmallEnd2});
        return {};
    }
    // The house call in Play takes no phase, so the start has to be filtered out here.
    if (sceneType == 2 || sceneType == 3) return isEnd ? Plan{Where::House, {}, {}} : Plan{};
    return {};
}

void Play(Engine::Transform* character, int32_t sceneType, int32_t type, bool isEnd, int32_t chapterId) {
    const Plan plan = PlanFor(sceneType, type, isEnd, chapterId);
    PM* effects = PM::Instance();
    switch (plan.where) {
        case Where::None:
            return;
        case Where::Character:
            if (effects) isEnd ? effects->PlayDressUpEndParticle() : effects->PlayDressUpStartParticle();
            return;
        case Where::House: {
            // The house component is looked up on the object of the transform passed in, so for
            // scene types 2 and 3 that object must carry it; otherwise nothing plays and nothing
            // is logged.
            Engine::GameObject* go = character ? character->gameObject() : nullptr;
            if (auto* house = go ? go->GetComponent<HouseParticleManager>() : nullptr)
                house->PlayParticle(static_cast<ChangeSectionType>(sceneType), type);
            return;
        }
        case Where::Anchors:
            if (!effects) return;
            // Each side is handled on its own: a missing left anchor logs a warning and the right
            // one still plays.
            for (const Effect& e : {plan.first, plan.second}) {
                if (!e.play) continue;
                if (Engine::Transform* at = Anchor(character, e.anchor))
                    (effects->*e.play)(at);
                else
                    Engine::Log::Warning(
                        Engine::Str("TaskParticles: the character has no anchor ", e.anchor));
            }
            return;
    }
}

}  // namespace DrelkGame::TaskParticles
