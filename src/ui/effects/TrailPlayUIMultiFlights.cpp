// The multi-icon flights: a handful of icons fly from a source to a currency cell, straight for a
// payment, along an arc for a gain, or hopping out first for an extra reward.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "foundations/math/CurveMath.h"
#include "shell/ui/UISound.h"
#include "ui/effects/TrailFlightParts.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/effects/UIDepth.h"

namespace DrelkGame {

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;
using TrailFlightParts::DepthLift;
using TrailFlightParts::DestroyIfAlive;

// Passing true also reaches systems on inactive children, and since the list covers the whole
// subtree each system is stopped on its own with false.
void StopParticles(GameObject* obj) {
    for (auto* ps : obj->GetComponentsInChildren<Engine::ParticleSystem>(true)) ps->Stop(false);
}

// A curve's control point kept inside the screen: a quadratic curve stays within the hull of its
// points, so an arc that starts and ends on the screen never bends off it.
Vector3 OnScreen(Vector3 p) {
    // The clamp compares positions directly with pixel sizes, so it fits only positions measured
    // in screen pixels; z passes through unchanged.
    const float w = static_cast<float>(Engine::Screen::width()),
                h = static_cast<float>(Engine::Screen::height());
    // The margin is 6% of the shorter side: on a 1000 by 2000 screen it is 60, so x stays within
    // 60..940 and y within 60..1940.
    const float margin = 0.06f * std::min(w, h);
    // std::clamp is undefined when its upper bound lies below the lower one; the max rules that
    // out.
    p.x = std::clamp(p.x, margin, std::max(margin, w - margin));
    p.y = std::clamp(p.y, margin, std::max(margin, h - margin));
    return p;
}

// What the icons of one flight share.
struct MultiFlight {
    // The target can be destroyed while icons are in the air, so a landing tests this before it
    // reads the position.
    Ref<GameObject> target;
    // Icon 0's chain alone raises and restores this, which keeps the two calls paired however many
    // icons fly.
    DepthLift lift;
    // Counts the landings so far. The reach callback gets the value before the increment, so five
    // icons report 0, 1, 2, 3, 4.
    int spawnFinishCount = 0;
    TrailPlayUI::ReachTarget reach;
    bool sound = false;
};

// The way of icon `i` to `end`, and in `delay` how long it waits before it shows.
Engine::Tween IconPath(Engine::Transform* icon, TrailAnimationType animationType, int i, Vector3 from,
                       Vector3 end, float time, float unit, float moveOffset, Engine::Vector2 spread, float z,
                       float& delay) {
    // A payment sends the icons off 0.1 s apart in a straight line: icon 3 shows after 0.3 s and
    // lands at 0.3 + `time`.
    if (animationType == TrailAnimationType::Consume) {
        delay = i * 0.1f;
        return Engine::Tweens::Move(icon, end, time).SetEase(Engine::Ease::Linear);
    }
    if (animationType == TrailAnimationType::NotConsume) {
        // Only the control point is clamped. `moveOffset` is in UI units, so it is multiplied by
        // `unit` before it bends the arc.
        const Vector3 control = OnScreen(CurveMath::GetArcControlPoint(from, end, moveOffset * unit));
        auto points = CurveMath::GetCurvePoints(from, control, end, 18);
        delay = i * 0.15f;
        return Engine::Tweens::Path(icon, points, time).SetEase(Engine::Ease::Linear);
    }
    // Any remaining type takes the hop. ShowMultiObj gives the extra flight a spread.y between
    // -1.2 and 0, so after subtracting 0.3 the hop point has a y offset of -1.5 to -0.3 units from
    // the source.
    const float h = 0.3f;
    Vector3 hop = from + Vector3(spread.x * unit, (spread.y - h) * unit, 0);
    hop.z = z;
    Engine::Sequence extra = Engine::Sequence::Create();
    // The jump takes a fifth of `time` and the move to the target the rest: with a time of 1 s
    // that is 0.2 s and 0.8 s. The scale tween is joined to the move, so the icon reaches scale 1
    // just as it arrives.
    extra.Append(
        Engine::Tweens::Jump(icon, hop, 0.5f * unit, 1, 0.2f * time).SetEase(Engine::Ease::OutCubic));
    extra.Append(Engine::Tweens::Move(icon, end, 0.8f * time).SetEase(Engine::Ease::InCubic));
    extra.Join(Engine::Tweens::Scale(icon, 1.0f, 0.8f * time));
    // The delay follows the sideways spread instead of the index: x runs from -1 to 1, so the wait
    // is 0 to 0.4 s, and x = -0.5 waits 0.1 s.
    delay = (spread.x + 1) * 0.2f;
    return extra;
}

// Icon `i`'s part of the flight: it shows after `delay`, flies, lands (the sound, the reach callback,
// the burst and, for the first, the target's lift) and is cleaned up.
void AppendIconLanding(Engine::Sequence& chain, const std::shared_ptr<MultiFlight>& flight,
                       Ref<GameObject> icon, Ref<GameObject> burst, Engine::Tween fly, float delay,
                       bool trailShown, bool first, bool last) {
    chain.AppendInterval(delay);
    // The icon is tested again in each callback because it may have been destroyed since the chain
    // was built. Its "Effect" child is optional, and is shown only for the arc flight.
    chain.AppendCallback([icon, trailShown] {
        if (!icon) return;
        icon->SetActive(true);
        if (Engine::Transform* effect = icon->transform()->Find("Effect"))
            effect->gameObject()->SetActive(trailShown);
    });
    chain.Append(fly);
    // Everything that marks an arrival happens in this one callback. The sound and the reach
    // callback do not depend on the icon or target still being alive, so a count kept by the
    // caller still comes out right if the screen closes part of the objects.
    chain.AppendCallback([flight, icon, burst, first] {
        if (flight->sound) UISound::Play(TrailPlayUI::ArrivalSound);
        if (icon) {
            StopParticles(icon.get());
            Engine::Object::Destroy(icon.get());
        }
        if (flight->reach) flight->reach(flight->spawnFinishCount);
        ++flight->spawnFinishCount;
        if (first) flight->lift.Raise();
        // The burst is placed at landing time, so it appears where the target is now, even if that
        // moved after the icon's path was fixed.
        if (burst && flight->target) {
            burst->transform()->SetPosition(flight->target->transform()->position());
            burst->SetActive(true);
        }
    });
    chain.AppendInterval(last ? 0.0f : 1.0f);
    chain.AppendCallback([flight, burst, first] {
        if (first) flight->lift.Restore();
        DestroyIfAlive(burst);
    });
}

}  // namespace

// Builds one chain per icon and runs them side by side in a main sequence. The state the callbacks
// need lives in a shared MultiFlight, because they run long after this method has returned. The
// templates themselves are never moved or shown; only their copies are.
void TrailPlayUI::ShowMultiObj(GameObject* origin, GameObject* boom, Vector3 from, GameObject* to, float time,
                               TrailAnimationType animationType, Completion completionBlock, bool sound,
                               ReachTarget ReachTargetBlock, float moveOffset) {
    if (!origin || !to) {
        Engine::Log::Error("TrailPlayUI: a flight without its icon template or target");
        // The completion still runs when nothing can fly, so a caller waiting for it is not left
        // hanging. The reach callback is not called on this path.
        if (completionBlock) completionBlock();
        return;
    }
    const float unit = Instance() ? Instance()->UnitScale() : 1.0f;
    auto flight = std::make_shared<MultiFlight>();
    flight->target = to;
    flight->lift.depth = to->GetComponent<UIDepth>();
    flight->reach = std::move(ReachTargetBlock);
    flight->sound = sound;

    const int n = IconCount(animationType);
    // This stretches the downward spread, which only the hop branch of IconPath uses.
    const float s = animationType == TrailAnimationType::ExtraCoin ? 1.2f : 0.8f;
    std::vector<Engine::Vector2> spread(n);
    for (auto& v : spread) {
        // A random point in the unit circle is folded to the lower half: with s = 1.2, (0.5, 0.6)
        // and (0.5, -0.6) both become (0.5, -0.72).
        const Engine::Vector2 c = Engine::Random::insideUnitCircle();
        v = {c.x, -(s * std::abs(c.y))};
    }

    Engine::Sequence main = Engine::Sequence::Create();
    Engine::Transform* iconParent = origin->transform()->parent();
    for (int i = 0; i < n; ++i) {
        Ref<GameObject> icon = Engine::Instantiate(origin, iconParent, false);
        // The copy stays hidden at the source until its own delay has passed; otherwise all icons
        // would show stacked there from the start.
        icon->SetActive(false);
        icon->transform()->SetPosition(from);
        Ref<GameObject> burst;
        if (boom) {
            burst = Engine::Instantiate(boom, boom->transform()->parent(), false);
            burst->SetActive(false);
        }
        // The end point is read once, and takes the template's z so that the icon stays in its own
        // plane instead of sliding to the target's depth.
        Vector3 end = to->transform()->position();
        end.z = origin->transform()->position().z;

        Engine::Sequence chain = Engine::Sequence::Create();
        float delay = 0;
        // IconPath fills `delay`, so it has to be called in a statement of its own before
        // AppendIconLanding reads the value; argument evaluation order would not guarantee that.
        Engine::Tween fly = IconPath(icon->transform(), animationType, i, from, end, time, unit, moveOffset,
                                     spread[i], origin->transform()->position().z, delay);
        AppendIconLanding(chain, flight, icon, burst, fly, delay,
                          animationType == TrailAnimationType::NotConsume, i == 0, i == n - 1);
        // Inserting each chain at time 0 makes them overlap, with only their own delays staggering
        // them. The main sequence therefore completes when the longest chain ends, cleanup
        // included.
        main.Insert(0, chain);
    }
    main.OnComplete([completionBlock] {
        if (completionBlock) completionBlock();
    });
}

void TrailPlayUI::MultiFrom(const std::string& icon, const std::string& boom, GameObject* from,
                            GameObject* to, bool consume, float offset, Completion completion, bool sound,
                            ReachTarget reach) {
    // A missing source is not an error here: the icons then start from the zero position. An empty
    // burst name skips the template lookup and flies without bursts.
    ShowMultiObj(Template(icon), boom.empty() ? nullptr : Template(boom),
                 from ? from->transform()->position() : Vector3(), to, MultiFlightTime,
                 consume ? TrailAnimationType::Consume : TrailAnimationType::NotConsume,
                 std::move(completion), sound, std::move(reach), offset);
}

void TrailPlayUI::ShowCoin(GameObject* from, GameObject* to, bool consume, Completion completionBlock,
                           bool sound, float moveOffset, ReachTarget ReachTargetBlock) {
    MultiFrom(trailGotCoin, boomCoin, from, to, consume, moveOffset, std::move(completionBlock), sound,
              std::move(ReachTargetBlock));
}

void TrailPlayUI::ShowDiamond(GameObject* from, GameObject* to, bool consume, Completion completionBlock,
                              bool sound, float moveOffset, ReachTarget ReachTargetBlock) {
    MultiFrom(trailGotDiamond, boomDiamond, from, to, consume, moveOffset, std::move(completionBlock), sound,
              std::move(ReachTargetBlock));
}

void TrailPlayUI::ShowMoney(GameObject* from, GameObject* to, bool consume, Completion completionBlock,
                            bool sound, float moveOffset, ReachTarget ReachTargetBlock) {
    // Money has its own icon but shares the diamond burst.
    MultiFrom(trailGotMoney, boomDiamond, from, to, consume, moveOffset, std::move(completionBlock), sound,
              std::move(ReachTargetBlock));
}

void TrailPlayUI::ShowCrystal(GameObject* from, GameObject* to, bool consume, Completion completionBlock,
                              bool sound) {
    // The bend is fixed at -2 units and the reach callback is empty, which the landing step tests
    // for before calling.
    MultiFrom(trailGotCrystalCoin, boomCoin, from, to, consume, -2.0f, std::move(completionBlock), sound, {});
}

void TrailPlayUI::ShowSliverCoin(GameObject* from, GameObject* to, bool consume, Completion completionBlock,
                                 bool sound) {
    MultiFrom(trailGotSliverCoin, boomCoin, from, to, consume, -2.0f, std::move(completionBlock), sound, {});
}

void TrailPlayUI::ShowExtraCoinAni(GameObject* from, GameObject* to, bool /*consume*/,
                                   Completion completionBlock, bool sound, ReachTarget ReachTargetBlock) {
    // The `consume` flag has no effect, since the type is always ExtraCoin. The offset is 0
    // because the hop path does not read it.
    ShowMultiObj(Template(TrailCoinObj), nullptr, from ? from->transform()->position() : Vector3(), to,
                 ExtraFlightTime, TrailAnimationType::ExtraCoin, std::move(completionBlock), sound,
                 std::move(ReachTargetBlock), 0.0f);
}

void TrailPlayUI::ShowExtraDiamondAni(GameObject* from, GameObject* to, bool /*consume*/,
                                      Completion completionBlock, bool sound, ReachTarget ReachTargetBlock) {
    ShowMultiObj(Template(TrailDiamondObj), nullptr, from ? from->transform()->position() : Vector3(), to,
                 ExtraFlightTime, TrailAnimationType::ExtraCoin, std::move(completionBlock), sound,
                 std::move(ReachTargetBlock), 0.0f);
}

void TrailPlayUI::ShowFIshAni(GameObject* TrailFishObj, GameObject* from, GameObject* to, float duration,
                              Completion completionBlock, bool sound, ReachTarget ReachTargetBlock) {
    // The caller supplies the icon template here; a null one ends in ShowMultiObj's error path,
    // which still completes.
    ShowMultiObj(TrailFishObj, nullptr, from ? from->transform()->position() : Vector3(), to, duration,
                 TrailAnimationType::NotConsume, std::move(completionBlock), sound,
                 std::move(ReachTargetBlock), -2.0f);
}

}  // namespace DrelkGame
