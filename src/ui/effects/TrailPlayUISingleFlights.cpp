// The single-object flights: one carried object rides a trail, a burst plays and the target pops;
// and the purchase flight of a copy on its own canvas.
#include <functional>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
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

// A scale tween of an object that may go away: the flight goes on without it.
Engine::Tween ScaleOf(const Ref<GameObject>& obj, float to, float duration) {
    // The lambdas hold their own Ref and test it at every step. Once the object is gone the getter
    // answers scale 1 and the setter does nothing, so the sequence keeps its timing.
    return Engine::Tween::To([obj] { return obj ? obj->transform()->localScale() : Vector3(1, 1, 1); },
                             [obj](Vector3 s) {
                                 if (obj) obj->transform()->SetLocalScale(s);
                             },
                             Vector3(to, to, to), duration);
}

// Built from the instance id, so separate flights to one target share an id and can find each
// other's pop. The target must not be null.
Engine::TweenId PopId(const GameObject* target) {
    return Engine::TweenId("TrailPop:" + std::to_string(target->GetInstanceID()));
}

// Pops the target to `scale` and back, puts its depth back, and finishes 0.8 s later (at once with no
// target). A pop of the same target still running first reaches its end.
void PopThenFinish(const Ref<GameObject>& pop, float scale, const std::shared_ptr<DepthLift>& lift,
                   std::function<void()> finish) {
    // The lift was raised before this call, so it has to be restored on this path too, and
    // `finish` must still run to clean up and complete.
    if (!pop) {
        lift->Restore();
        finish();
        return;
    }
    const Engine::TweenId id = PopId(pop.get());
    // Two pops writing one scale would fight each other. Completing the old one first also lets
    // the new pop start from the resting scale instead of from a half-grown one.
    Engine::Tween::CompleteId(id);
    Engine::Sequence popping = Engine::Sequence::Create();
    // Growing takes 0.1 s and shrinking 0.1 s, so the depth is restored at 0.2 s and `finish` runs
    // at 1.0 s. The pop ends at scale 1, whatever scale the target had before.
    popping.Append(ScaleOf(pop, scale, 0.1f));
    popping.Append(ScaleOf(pop, 1.0f, 0.1f));
    popping.AppendCallback([lift] { lift->Restore(); });
    popping.AppendInterval(0.8f);
    popping.AppendCallback(std::move(finish));
    // Without the id, CompleteId could not find this sequence when the next flight arrives.
    popping.SetId(id);
}

}  // namespace

// Moves a copy of the trail to the target with the image attached as its child, so a single
// position tween carries both. On arrival the burst shows, the target pops through PopThenFinish,
// and the copies are destroyed just before the completion is called. Unlike the multi-icon flight,
// the burst template is required.
void TrailPlayUI::FlySingle(GameObject* trailTemplate, GameObject* burstTemplate, GameObject* image,
                            bool activateImage, bool shrink, Vector3 from, GameObject* to, float duration,
                            GameObject* popTarget, Completion completionBlock) {
    if (!trailTemplate || !burstTemplate || !to) {
        Engine::Log::Error("TrailPlayUI: a flight without its trail, burst or target");
        // The completion is called even though nothing flies, so the caller's own sequence can go
        // on.
        if (completionBlock) completionBlock();
        return;
    }
    DepthLift lift;
    lift.depth = to->GetComponent<UIDepth>();
    Ref<GameObject> trail = Engine::Instantiate(trailTemplate, transform(), false);
    Ref<GameObject> burst = Engine::Instantiate(burstTemplate, transform(), false);
    burst->SetActive(false);
    Ref<GameObject> carried;
    if (image) {
        // Parented to the trail at local zero, the image sits on the trail's centre and follows it
        // without a tween of its own.
        carried = Engine::Instantiate(image, trail->transform(), false);
        carried->transform()->SetLocalPosition(Vector3());
        if (activateImage) carried->SetActive(true);
        // The image's own UIDepth is reused when there is one; either way it gets the flying
        // order, and Refresh follows the change of `order`.
        auto* depth = carried->GetComponent<UIDepth>();
        if (!depth) depth = carried->AddComponent<UIDepth>();
        depth->order = FlyingOrder;
        depth->Refresh();
    }
    // The trail is moved to the source before it is activated, so it does not show for a moment at
    // the place where it was created.
    trail->transform()->SetPosition(from);
    burst->transform()->SetPosition(to->transform()->position());
    trail->SetActive(true);

    // With no separate pop target, the destination itself pops.
    Ref<GameObject> pop = popTarget ? popTarget : to;
    const Vector3 end = to->transform()->position();
    Engine::Sequence flight = Engine::Sequence::Create();
    // Tweening through a Ref instead of the transform lets the flight outlive a destroyed trail:
    // the steps become empty, but the landing callback and the completion still come.
    flight.Append(Engine::Tween::To([trail] { return trail ? trail->transform()->position() : Vector3(); },
                                    [trail](Vector3 p) {
                                        if (trail) trail->transform()->SetPosition(p);
                                    },
                                    end, duration)
                      .SetEase(Engine::Ease::InOutCubic));
    // Joined to the move, the shrink lasts the whole flight and reaches half scale on arrival.
    if (shrink && carried) flight.Join(ScaleOf(carried, 0.5f, duration));
    // Raise runs in the landing callback and Restore later, inside the pop. Both must act on the
    // same DepthLift, so it moves to shared ownership here, before it is first raised.
    auto liftShared = std::make_shared<DepthLift>(lift);
    flight.AppendCallback([liftShared, trail, burst, carried, pop, completionBlock] {
        liftShared->Raise();
        if (trail) {
            // A trail with particle systems is only stopped and stays active until `finish`, so
            // particles already in the air are not cut off. A trail without any has nothing to
            // fade and is hidden at once.
            auto systems = trail->GetComponentsInChildren<Engine::ParticleSystem>(true);
            for (auto* ps : systems) ps->Stop(false);
            if (systems.empty()) trail->SetActive(false);
        }
        if (carried) carried->SetActive(false);
        if (burst) burst->SetActive(true);
        // The image is a child of the trail and goes with it, so each object is destroyed only if
        // it is still alive. The completion comes last, when the cleanup has been requested.
        auto finish = [trail, burst, carried, completionBlock] {
            DestroyIfAlive(trail);
            DestroyIfAlive(burst);
            DestroyIfAlive(carried);
            if (completionBlock) completionBlock();
        };
        // `finish` runs about 1 s after landing, or immediately if the pop target has been
        // destroyed during the flight.
        PopThenFinish(pop, PopScale, liftShared, std::move(finish));
    });
}

void TrailPlayUI::ShowBooster(GameObject* from, GameObject* to, GameObject* image, float duration,
                              Completion completionBlock) {
    // The image keeps the active state of its source and shrinks on the way; the null pop target
    // makes `to` pop.
    FlySingle(Template(trailBooster), Template(boomBooster), image, false, true,
              from ? from->transform()->position() : Vector3(), to, duration, nullptr,
              std::move(completionBlock));
}

void TrailPlayUI::ShowSkinImage(GameObject* from, GameObject* to, GameObject* image, float duration,
                                Completion completionBlock) {
    ShowBooster(from, to, image, duration, std::move(completionBlock));
}

void TrailPlayUI::ShowBombTrail(GameObject* from, GameObject* to, float duration,
                                Completion completionBlock) {
    // No image is passed, so the trail flies alone and there is nothing to shrink.
    FlySingle(Template(trailBooster), Template(boomBooster), nullptr, false, false,
              from ? from->transform()->position() : Vector3(), to, duration, nullptr,
              std::move(completionBlock));
}

void TrailPlayUI::ShowSingleObj(GameObject* image, GameObject* from, GameObject* to, float duration,
                                GameObject* endScaleTarget, Completion completionBlock) {
    // The copy is activated explicitly, so an inactive image object can serve as the source. It
    // keeps its size in flight.
    FlySingle(Template(StarTrail), Template(StarBurst), image, true, false,
              from ? from->transform()->position() : Vector3(), to, duration, endScaleTarget,
              std::move(completionBlock));
}

void TrailPlayUI::ShowSingleObj(GameObject* image, GameObject* from, GameObject* to, float duration,
                                Completion completionBlock) {
    // The destination doubles as the pop target; the shorthand flights below come through here
    // with a template as their image.
    ShowSingleObj(image, from, to, duration, to, std::move(completionBlock));
}

void TrailPlayUI::ShowLife(GameObject* from, GameObject* to, float duration, Completion completionBlock) {
    ShowSingleObj(Template(LifeImage), from, to, duration, std::move(completionBlock));
}

void TrailPlayUI::ShowMagic(GameObject* from, GameObject* to, float duration, Completion completionBlock) {
    ShowSingleObj(Template(MagicImage), from, to, duration, std::move(completionBlock));
}

void TrailPlayUI::ShowRoundBombBooster(GameObject* from, GameObject* to, float duration,
                                       Completion completionBlock) {
    ShowSingleObj(Template(RoundBoosterImage), from, to, duration, std::move(completionBlock));
}

void TrailPlayUI::ShowHorizalBooster(GameObject* from, GameObject* to, float duration,
                                     Completion completionBlock) {
    ShowSingleObj(Template(HorizalBoosterImage), from, to, duration, std::move(completionBlock));
}

void TrailPlayUI::ShowVerticalBooster(GameObject* from, GameObject* to, float duration,
                                      Completion completionBlock) {
    ShowSingleObj(Template(VerticalBoosterImage), from, to, duration, std::move(completionBlock));
}

void TrailPlayUI::ShowColorBombBooster(GameObject* from, GameObject* to, float duration,
                                       Completion completionBlock) {
    ShowSingleObj(Template(ColorBombImage), from, to, duration, std::move(completionBlock));
}

void TrailPlayUI::ShowMoneyBox(GameObject* to, float duration, GameObject* endScaleTarget,
                               Completion completionBlock) {
    // The flight has no source argument: a template object serves purely as the start position. A
    // null `endScaleTarget` falls back to `to` in FlySingle.
    ShowSingleObj(Template(MoneyBoxImage), Template(RewardImagePosition), to, duration, endScaleTarget,
                  std::move(completionBlock));
}

// Flies a bare copy without trail or burst, sorted by a canvas of its own. The landing follows
// FlySingle's order: raise the target, hide the copy, pop, then destroy and complete.
void TrailPlayUI::ShowBooster4PurchaseSucceed(GameObject* from, GameObject* to, GameObject* image,
                                              float duration, Completion completionBlock) {
    if (!image || !to) {
        Engine::Log::Error("TrailPlayUI: a purchase flight without its image or target");
        if (completionBlock) completionBlock();
        return;
    }
    Ref<GameObject> copy = Engine::Instantiate(image, transform(), false);
    copy->transform()->SetPosition(from ? from->transform()->position() : Vector3());
    // The copy's sorting is set directly on its canvas below, so its UIDepth is switched off
    // rather than left as a second source of order.
    if (auto* depth = copy->GetComponent<UIDepth>()) depth->SetEnabled(false);
    copy->SetActive(true);
    auto* canvas = copy->GetComponent<Engine::Canvas>();
    if (!canvas) canvas = copy->AddComponent<Engine::Canvas>();
    copy->SetLayer(8);
    // A nested canvas follows its parent's sorting unless it overrides it, so the order on the
    // next line depends on this flag.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(FlyingOrder);

    auto lift = std::make_shared<DepthLift>();
    lift->depth = to->GetComponent<UIDepth>();
    Ref<GameObject> pop = to;
    Engine::Sequence flight = Engine::Sequence::Create();
    flight.Append(Engine::Tween::To([copy] { return copy ? copy->transform()->position() : Vector3(); },
                                    [copy](Vector3 p) {
                                        if (copy) copy->transform()->SetPosition(p);
                                    },
                                    to->transform()->position(), duration)
                      .SetEase(Engine::Ease::InOutCubic));
    flight.AppendCallback([lift, copy, pop, completionBlock] {
        lift->Raise();
        // The copy is hidden at landing but destroyed only in `finish`, after the pop.
        if (copy) copy->SetActive(false);
        auto finish = [copy, completionBlock] {
            DestroyIfAlive(copy);
            if (completionBlock) completionBlock();
        };
        PopThenFinish(pop, PurchasePopScale, lift, std::move(finish));
    });
}

}  // namespace DrelkGame
