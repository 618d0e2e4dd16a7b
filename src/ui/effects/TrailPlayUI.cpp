// The flight layer itself: made once from its template, its template lookups, the step trails and
// the pooled item backgrounds.
#include "ui/effects/TrailPlayUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/Components.h"
#include "framework/ui/UIComponent.h"

namespace DrelkGame {

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// Awake fills this and OnDestroy empties it; CreateLayer only reads it, so Instance() finds a new
// layer once its Awake has run.
Ref<TrailPlayUI>& Layer() {
    static Ref<TrailPlayUI> layer;
    return layer;
}

bool& MadeOnFirstUse() {
    static bool on = false;
    return on;
}

}  // namespace

TrailPlayUI* TrailPlayUI::Instance() {
    // Tried once: CreateLayer turns it off, so a layer that cannot be made is not tried every call.
    if (!Layer() && MadeOnFirstUse()) CreateLayer();
    return Layer().get();
}

void TrailPlayUI::MakeOnFirstUse(bool on) {
    MadeOnFirstUse() = on;
}

TrailPlayUI* TrailPlayUI::CreateLayer(Engine::Transform* parent) {
    // A direct call uses the switch up as well. After that, only MakeOnFirstUse(true) lets
    // Instance() make a layer again, for instance when the first one has been destroyed.
    MadeOnFirstUse() = false;
    if (Layer()) return Layer().get();
    // Without a UI component the parent stays null and the layer becomes a root object, which is
    // then kept across scene loads below.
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
        // The rejected layer leaves before its pools get their templates, and the shared reference
        // still points to the first.
        Engine::Object::Destroy(gameObject());
        return;
    }
    Layer() = this;
    // Only the template is set here; the free list starts empty and fills as objects are returned.
    m_StepTrails.templ = Template(StepTrailPool);
    m_ItemBgs.templ = Template(ItemBgPool);
}

void TrailPlayUI::OnDestroy() {
    // A rejected second layer also comes through here and must not clear the reference to the
    // first.
    if (Layer().get() == this) Layer().reset();
}

GameObject* TrailPlayUI::Template(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

float TrailPlayUI::UnitScale() const {
    // World length of one design unit: with `worldUnit` 216 and a layer scale of 0.01 it is 2.16.
    // Only the x scale is read, so the layer has to be scaled evenly.
    return worldUnit * transform()->lossyScale().x;
}

// ---- step trails and item backgrounds ----

void TrailPlayUI::ShowStepTrail(Vector3 from, Vector3 to, float duration, Completion completion) {
    // The trail goes beside its template, or directly under the layer when there is no template.
    Ref<GameObject> trail =
        m_StepTrails.Take(m_StepTrails.templ ? m_StepTrails.templ->transform()->parent() : transform());
    if (!trail) {
        // With no trail to fly, the completion runs at once, before this method returns, so a
        // caller waiting for it still goes on.
        if (completion) completion();
        return;
    }
    trail->transform()->SetLocalScale(Vector3(1, 1, 1));
    trail->transform()->SetPosition(from);
    Ref<TrailPlayUI> self = this;
    // The completion runs on landing and the trail stays visible a little longer: with a
    // `duration` of 1 s it goes back to the pool at 1.5 s. Layer or trail may be destroyed in that
    // time, so the later callback tests both.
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
    // Takes the background out of its cell first, so that it does not go when the cell is
    // destroyed.
    if (m_ItemBgs.templ) bg->transform()->SetParent(m_ItemBgs.templ->transform()->parent(), false);
    m_ItemBgs.Return(bg);
}

GameObject* TrailPlayUI::Pool::Take(Engine::Transform* parent) {
    while (!free.empty()) {
        Ref<GameObject> obj = free.back();
        free.pop_back();
        // An object destroyed while it lay in the pool is dropped and the next one tried.
        if (!obj) continue;
        if (parent) obj->transform()->SetParent(parent, false);
        obj->SetActive(true);
        return obj.get();
    }
    if (!templ) return nullptr;
    GameObject* obj = Engine::Instantiate(templ.get(), parent, false);
    // A copy of an inactive template starts inactive, so it is switched on like a reused object.
    obj->SetActive(true);
    return obj;
}

// Hides the object but leaves its parent alone, which is why ReturnItemBg moves it beforehand.
// Return an object once per Take: the free list is not searched for it.
void TrailPlayUI::Pool::Return(GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    free.emplace_back(obj);
}

}  // namespace DrelkGame
