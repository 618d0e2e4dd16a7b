#include "ui/effects/TrailPlayUI.h"

#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "foundations/math/CurveMath.h"
#include "framework/core/Components.h"
#include "framework/ui/UIComponent.h"
#include "shell/ui/UISound.h"
#include "ui/effects/UIDepth.h"

namespace DrelkGame {

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

Ref<TrailPlayUI>& Layer() {
    static Ref<TrailPlayUI> layer;
    return layer;
}

void StopParticles(GameObject* obj) {
    for (auto* ps : obj->GetComponentsInChildren<Engine::ParticleSystem>(true)) ps->Stop(false);
}

void DestroyIfAlive(const Ref<GameObject>& obj) {
    if (obj) Engine::Object::Destroy(obj.get());
}

// A scale tween of an object that may go away: the flight goes on without it.
Engine::Tween ScaleOf(const Ref<GameObject>& obj, float to, float duration) {
    return Engine::Tween::To([obj] { return obj ? obj->transform()->localScale() : Vector3(1, 1, 1); },
                             [obj](Vector3 s) {
                                 if (obj) obj->transform()->SetLocalScale(s);
                             },
                             Vector3(to, to, to), duration);
}

Engine::TweenId PopId(const GameObject* target) {
    return Engine::TweenId("TrailPop:" + std::to_string(target->GetInstanceID()));
}

// Lifts a target above the flying icons' form while they land, and puts it back.
struct DepthLift {
    Ref<UIDepth> depth;
    int originOrder = 0;
    void Raise() {
        if (!depth) return;
        originOrder = depth->order;
        depth->order = TrailPlayUI::LiftedOrder;
        depth->Refresh();
    }
    void Restore() {
        if (!depth) return;
        depth->order = originOrder;
        depth->Refresh();
    }
};

}  // namespace

TrailPlayUI* TrailPlayUI::Instance() {
    return Layer().get();
}

TrailPlayUI* TrailPlayUI::CreateLayer(Engine::Transform* parent) {
    if (TrailPlayUI* layer = Instance()) return layer;
    if (!parent)
        if (auto* ui = Framework::Components::Get<Framework::UIComponent>()) parent = ui->InstanceRoot();
    auto tpl = Engine::Template::LoadFile(Engine::Application::dataPath() + "/" + TemplatePath);
    GameObject* root = tpl ? Engine::Instantiate(tpl, parent) : nullptr;
    if (!root) {
        Engine::Log::Error(std::string("TrailPlayUI: no flight layer template at ") + TemplatePath);
        return nullptr;
    }
    root->SetName("TrailPlayUI");
    if (!root->parent()) Engine::Object::DontDestroyOnLoad(root);
    auto* layer = root->GetComponent<TrailPlayUI>();
    if (!layer) Engine::Log::Error("TrailPlayUI: the flight layer template has no TrailPlayUI");
    return layer;
}

void TrailPlayUI::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("trailGotCoin", trailGotCoin);
    v.Field("trailGotDiamond", trailGotDiamond);
    v.Field("trailGotMoney", trailGotMoney);
    v.Field("trailGotCrystalCoin", trailGotCrystalCoin);
    v.Field("trailGotSliverCoin", trailGotSliverCoin);
    v.Field("TrailCoinObj", TrailCoinObj);
    v.Field("TrailDiamondObj", TrailDiamondObj);
    v.Field("boomCoin", boomCoin);
    v.Field("boomDiamond", boomDiamond);
    v.Field("trailBooster", trailBooster);
    v.Field("boomBooster", boomBooster);
    v.Field("StarTrail", StarTrail);
    v.Field("StarBurst", StarBurst);
    v.Field("LifeImage", LifeImage);
    v.Field("MagicImage", MagicImage);
    v.Field("RoundBoosterImage", RoundBoosterImage);
    v.Field("HorizalBoosterImage", HorizalBoosterImage);
    v.Field("VerticalBoosterImage", VerticalBoosterImage);
    v.Field("ColorBombImage", ColorBombImage);
    v.Field("MoneyBoxImage", MoneyBoxImage);
    v.Field("RewardImagePosition", RewardImagePosition);
    v.Field("StepTrailPool", StepTrailPool);
    v.Field("ItemBgPool", ItemBgPool);
    v.Field("worldUnit", worldUnit);
}

void TrailPlayUI::Awake() {
    // A second layer gives way to the first.
    if (Layer() && Layer().get() != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    Layer() = this;
    m_StepTrails.templ = Template(StepTrailPool);
    m_ItemBgs.templ = Template(ItemBgPool);
}

void TrailPlayUI::OnDestroy() {
    if (Layer().get() == this) Layer().reset();
}

GameObject* TrailPlayUI::Template(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

float TrailPlayUI::UnitScale() const {
    return worldUnit * transform()->lossyScale().x;
}

// ---- multi-icon flights ----

void TrailPlayUI::ShowMultiObj(GameObject* origin, GameObject* boom, Vector3 from, GameObject* to, float time,
                               TrailAnimationType animationType, Completion completionBlock, bool sound,
                               ReachTarget ReachTargetBlock, float moveOffset) {
    if (!origin || !to) {
        Engine::Log::Error("TrailPlayUI: a flight without its icon template or target");
        if (completionBlock) completionBlock();
        return;
    }
    const float unit = Instance() ? Instance()->UnitScale() : 1.0f;
    struct Flight {
        Ref<GameObject> target;
        DepthLift lift;
        int spawnFinishCount = 0;
        ReachTarget reach;
        bool sound = false;
    };
    auto flight = std::make_shared<Flight>();
    flight->target = to;
    flight->lift.depth = to->GetComponent<UIDepth>();
    flight->reach = std::move(ReachTargetBlock);
    flight->sound = sound;

    int n = 6;
    float s = 0.8f;
    if (animationType == TrailAnimationType::Consume) n = 4;
    if (animationType == TrailAnimationType::ExtraCoin) {
        n = 3;
        s = 1.2f;
    }
    const float h = 0.3f;
    std::vector<Engine::Vector2> spread(n);
    for (auto& v : spread) {
        const Engine::Vector2 c = Engine::Random::insideUnitCircle();
        v = {c.x, -(s * std::abs(c.y))};
    }

    Engine::Sequence main = Engine::Sequence::Create();
    Engine::Transform* iconParent = origin->transform()->parent();
    for (int i = 0; i < n; ++i) {
        Ref<GameObject> icon = Engine::Instantiate(origin, iconParent, false);
        icon->SetActive(false);
        icon->transform()->SetPosition(from);
        Ref<GameObject> burst;
        if (boom) {
            burst = Engine::Instantiate(boom, boom->transform()->parent(), false);
            burst->SetActive(false);
        }
        Vector3 end = to->transform()->position();
        end.z = origin->transform()->position().z;

        Engine::Sequence chain = Engine::Sequence::Create();
        float delay = 0;
        Engine::Tween fly;
        if (animationType == TrailAnimationType::Consume) {
            fly = Engine::Tweens::Move(icon->transform(), end, time).SetEase(Engine::Ease::Linear);
            delay = i * 0.1f;
        } else if (animationType == TrailAnimationType::NotConsume) {
            const Vector3 control = CurveMath::GetArcControlPoint(from, end, moveOffset * unit);
            auto points = CurveMath::GetCurvePoints(from, control, end, 18);
            fly = Engine::Tweens::Path(icon->transform(), points, time).SetEase(Engine::Ease::Linear);
            delay = i * 0.15f;
        } else {
            Vector3 hop = from + Vector3(spread[i].x * unit, (spread[i].y - h) * unit, 0);
            hop.z = origin->transform()->position().z;
            Engine::Sequence extra = Engine::Sequence::Create();
            extra.Append(Engine::Tweens::Jump(icon->transform(), hop, 0.5f * unit, 1, 0.2f * time)
                             .SetEase(Engine::Ease::OutCubic));
            extra.Append(
                Engine::Tweens::Move(icon->transform(), end, 0.8f * time).SetEase(Engine::Ease::InCubic));
            extra.Join(Engine::Tweens::Scale(icon->transform(), 1.0f, 0.8f * time));
            fly = extra;
            delay = (spread[i].x + 1) * 0.2f;
        }
        const bool trailShown = animationType == TrailAnimationType::NotConsume;
        const bool first = i == 0;
        chain.AppendInterval(delay);
        chain.AppendCallback([icon, trailShown] {
            if (!icon) return;
            icon->SetActive(true);
            if (Engine::Transform* effect = icon->transform()->Find("Effect"))
                effect->gameObject()->SetActive(trailShown);
        });
        chain.Append(fly);
        chain.AppendCallback([flight, icon, burst, first] {
            if (flight->sound) UISound::Play(ArrivalSound);
            if (icon) {
                StopParticles(icon.get());
                Engine::Object::Destroy(icon.get());
            }
            if (flight->reach) flight->reach(flight->spawnFinishCount);
            ++flight->spawnFinishCount;
            if (first) flight->lift.Raise();
            if (burst && flight->target) {
                burst->transform()->SetPosition(flight->target->transform()->position());
                burst->SetActive(true);
            }
        });
        chain.AppendInterval(i == n - 1 ? 0.0f : 1.0f);
        chain.AppendCallback([flight, burst, first] {
            if (first) flight->lift.Restore();
            DestroyIfAlive(burst);
        });
        main.Insert(0, chain);
    }
    main.OnComplete([completionBlock] {
        if (completionBlock) completionBlock();
    });
}

void TrailPlayUI::MultiFrom(const std::string& icon, const std::string& boom, GameObject* from,
                            GameObject* to, bool consume, float offset, Completion completion, bool sound,
                            ReachTarget reach) {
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
    MultiFrom(trailGotMoney, boomDiamond, from, to, consume, moveOffset, std::move(completionBlock), sound,
              std::move(ReachTargetBlock));
}

void TrailPlayUI::ShowCrystal(GameObject* from, GameObject* to, bool consume, Completion completionBlock,
                              bool sound) {
    MultiFrom(trailGotCrystalCoin, boomCoin, from, to, consume, -2.0f, std::move(completionBlock), sound, {});
}

void TrailPlayUI::ShowSliverCoin(GameObject* from, GameObject* to, bool consume, Completion completionBlock,
                                 bool sound) {
    MultiFrom(trailGotSliverCoin, boomCoin, from, to, consume, -2.0f, std::move(completionBlock), sound, {});
}

void TrailPlayUI::ShowExtraCoinAni(GameObject* from, GameObject* to, bool /*consume*/,
                                   Completion completionBlock, bool sound, ReachTarget ReachTargetBlock) {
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
    ShowMultiObj(TrailFishObj, nullptr, from ? from->transform()->position() : Vector3(), to, duration,
                 TrailAnimationType::NotConsume, std::move(completionBlock), sound,
                 std::move(ReachTargetBlock), -2.0f);
}

// ---- single-object flights ----

void TrailPlayUI::FlySingle(GameObject* trailTemplate, GameObject* burstTemplate, GameObject* image,
                            bool activateImage, bool shrink, Vector3 from, GameObject* to, float duration,
                            GameObject* popTarget, Completion completionBlock) {
    if (!trailTemplate || !burstTemplate || !to) {
        Engine::Log::Error("TrailPlayUI: a flight without its trail, burst or target");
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
        carried = Engine::Instantiate(image, trail->transform(), false);
        carried->transform()->SetLocalPosition(Vector3());
        if (activateImage) carried->SetActive(true);
        auto* depth = carried->GetComponent<UIDepth>();
        if (!depth) depth = carried->AddComponent<UIDepth>();
        depth->order = FlyingOrder;
        depth->Refresh();
    }
    trail->transform()->SetPosition(from);
    burst->transform()->SetPosition(to->transform()->position());
    trail->SetActive(true);

    Ref<GameObject> pop = popTarget ? popTarget : to;
    const Vector3 end = to->transform()->position();
    Engine::Sequence flight = Engine::Sequence::Create();
    flight.Append(Engine::Tween::To([trail] { return trail ? trail->transform()->position() : Vector3(); },
                                    [trail](Vector3 p) {
                                        if (trail) trail->transform()->SetPosition(p);
                                    },
                                    end, duration)
                      .SetEase(Engine::Ease::InOutCubic));
    if (shrink && carried) flight.Join(ScaleOf(carried, 0.5f, duration));
    auto liftShared = std::make_shared<DepthLift>(lift);
    flight.AppendCallback([liftShared, trail, burst, carried, pop, completionBlock] {
        liftShared->Raise();
        if (trail) {
            auto systems = trail->GetComponentsInChildren<Engine::ParticleSystem>(true);
            for (auto* ps : systems) ps->Stop(false);
            if (systems.empty()) trail->SetActive(false);
        }
        if (carried) carried->SetActive(false);
        if (burst) burst->SetActive(true);
        auto finish = [trail, burst, carried, completionBlock] {
            DestroyIfAlive(trail);
            DestroyIfAlive(burst);
            DestroyIfAlive(carried);
            if (completionBlock) completionBlock();
        };
        if (!pop) {
            liftShared->Restore();
            finish();
            return;
        }
        const Engine::TweenId id = PopId(pop.get());
        Engine::Tween::CompleteId(id);
        Engine::Sequence popping = Engine::Sequence::Create();
        popping.Append(ScaleOf(pop, PopScale, 0.1f));
        popping.Append(ScaleOf(pop, 1.0f, 0.1f));
        popping.AppendCallback([liftShared] { liftShared->Restore(); });
        popping.AppendInterval(0.8f);
        popping.AppendCallback(finish);
        popping.SetId(id);
    });
}

void TrailPlayUI::ShowBooster(GameObject* from, GameObject* to, GameObject* image, float duration,
                              Completion completionBlock) {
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
    FlySingle(Template(trailBooster), Template(boomBooster), nullptr, false, false,
              from ? from->transform()->position() : Vector3(), to, duration, nullptr,
              std::move(completionBlock));
}

void TrailPlayUI::ShowSingleObj(GameObject* image, GameObject* from, GameObject* to, float duration,
                                GameObject* endScaleTarget, Completion completionBlock) {
    FlySingle(Template(StarTrail), Template(StarBurst), image, true, false,
              from ? from->transform()->position() : Vector3(), to, duration, endScaleTarget,
              std::move(completionBlock));
}

void TrailPlayUI::ShowSingleObj(GameObject* image, GameObject* from, GameObject* to, float duration,
                                Completion completionBlock) {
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
    ShowSingleObj(Template(MoneyBoxImage), Template(RewardImagePosition), to, duration, endScaleTarget,
                  std::move(completionBlock));
}

void TrailPlayUI::ShowBooster4PurchaseSucceed(GameObject* from, GameObject* to, GameObject* image,
                                              float duration, Completion completionBlock) {
    if (!image || !to) {
        Engine::Log::Error("TrailPlayUI: a purchase flight without its image or target");
        if (completionBlock) completionBlock();
        return;
    }
    Ref<GameObject> copy = Engine::Instantiate(image, transform(), false);
    copy->transform()->SetPosition(from ? from->transform()->position() : Vector3());
    if (auto* depth = copy->GetComponent<UIDepth>()) depth->SetEnabled(false);
    copy->SetActive(true);
    auto* canvas = copy->GetComponent<Engine::Canvas>();
    if (!canvas) canvas = copy->AddComponent<Engine::Canvas>();
    copy->SetLayer(8);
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
        if (copy) copy->SetActive(false);
        auto finish = [copy, completionBlock] {
            DestroyIfAlive(copy);
            if (completionBlock) completionBlock();
        };
        if (!pop) {
            lift->Restore();
            finish();
            return;
        }
        const Engine::TweenId id = PopId(pop.get());
        Engine::Tween::CompleteId(id);
        Engine::Sequence popping = Engine::Sequence::Create();
        popping.Append(ScaleOf(pop, PurchasePopScale, 0.1f));
        popping.Append(ScaleOf(pop, 1.0f, 0.1f));
        popping.AppendCallback([lift] { lift->Restore(); });
        popping.AppendInterval(0.8f);
        popping.AppendCallback(finish);
        popping.SetId(id);
    });
}

void TrailPlayUI::ShowStepTrail(Vector3 from, Vector3 to, float duration, Completion completion) {
    Ref<GameObject> trail =
        m_StepTrails.Take(m_StepTrails.templ ? m_StepTrails.templ->transform()->parent() : transform());
    if (!trail) {
        if (completion) completion();
        return;
    }
    trail->transform()->SetLocalScale(Vector3(1, 1, 1));
    trail->transform()->SetPosition(from);
    Ref<TrailPlayUI> self = this;
    Engine::Tweens::Move(trail->transform(), to, duration).OnComplete([self, trail, completion] {
        if (completion) completion();
        Engine::Sequence later = Engine::Sequence::Create();
        later.AppendInterval(0.5f);
        later.AppendCallback([self, trail] {
            if (self && trail) self->m_StepTrails.Return(trail.get());
        });
    });
}

GameObject* TrailPlayUI::TakeItemBg(Engine::Transform* parent) {
    return m_ItemBgs.Take(parent);
}

void TrailPlayUI::ReturnItemBg(GameObject* bg) {
    if (!bg) return;
    if (m_ItemBgs.templ) bg->transform()->SetParent(m_ItemBgs.templ->transform()->parent(), false);
    m_ItemBgs.Return(bg);
}

GameObject* TrailPlayUI::Pool::Take(Engine::Transform* parent) {
    while (!free.empty()) {
        Ref<GameObject> obj = free.back();
        free.pop_back();
        if (!obj) continue;
        if (parent) obj->transform()->SetParent(parent, false);
        obj->SetActive(true);
        return obj.get();
    }
    if (!templ) return nullptr;
    GameObject* obj = Engine::Instantiate(templ.get(), parent, false);
    obj->SetActive(true);
    return obj;
}

void TrailPlayUI::Pool::Return(GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    free.emplace_back(obj);
}

}  // namespace DrelkGame
