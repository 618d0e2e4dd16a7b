/*
 * Creates one effect instance under this object and prepares it: neutral transform, UI layer,
 * sorting depth, then scale. LoadEffect does nothing while an instance is loaded, so ChangeEffect
 * and Reload clear first. The instance, its UIDepth and its UIParticleScale are held as references
 * that ClearEffect drops together.
 */
#include "ui/effects/UIEffectLoader.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/Components.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/constant/Constant.h"
#include "shell/ui/UIExtension.h"
#include "ui/effects/UIDepth.h"
#include "ui/effects/UIParticleScale.h"

namespace DrelkGame {

void UIEffectLoader::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("m_EffectAssetId", m_EffectAssetId);
    v.Field("m_EffectTemp", m_EffectTemp);
    v.Field("m_AutoStart", m_AutoStart);
    v.Field("m_Order", m_Order);
    v.Field("m_ScreenAdaptation", m_ScreenAdaptation);
    v.Field("m_BaseScale", m_BaseScale);
}

void UIEffectLoader::Start() {
    if (m_AutoStart) LoadEffect();
}

Engine::Transform* UIEffectLoader::MainPartical() const {
    return m_Instance ? m_Instance->transform() : nullptr;
}

void UIEffectLoader::LoadEffect() {
    if (m_Loaded) return;
    Engine::GameObject* instance = nullptr;
    // A template path takes precedence; if nothing is found there, the load fails without trying
    // the asset id.
    if (!m_EffectTemp.empty()) {
        if (Engine::Transform* source = transform()->Find(m_EffectTemp))
            instance = Engine::Instantiate(source->gameObject(), transform(), false);
    } else {
        std::shared_ptr<const Engine::Template> tpl;
        try {
            tpl = UIExtension::LoadAssetSync<Engine::Template>(
                Framework::Components::Get<Framework::ResourceComponent>(), m_EffectAssetId);
        } catch (const std::bad_cast&) {
            // An asset of another type counts as missing and ends in the error below.
            tpl = nullptr;
        }
        if (tpl) instance = Engine::Instantiate(tpl, transform(), false);
    }
    if (!instance) {
        Engine::Log::Error("Load Effect Fail,EffectAssetId " + std::to_string(m_EffectAssetId) +
                           " Or Reference is null");
        // m_Loaded is still false here, so a later call can try again.
        return;
    }
    // This reset comes before the scaling steps below, which start from the instance's current
    // scale.
    instance->transform()->SetLocalPosition({0, 0, 0});
    instance->transform()->SetLocalRotation(Engine::Quaternion::identity());
    instance->transform()->SetLocalScale({1, 1, 1});
    instance->SetActive(true);
    m_Instance = instance;
    m_Loaded = true;
    const int layer = Constant::Layer::BaseUILayerId();
    instance->ForEachInTree([layer](Engine::GameObject* g) { g->SetLayer(layer); });
    auto* depth = instance->AddComponent<UIDepth>();
    // Both fields must be set before Refresh: isUI is true by default and would put a canvas on
    // the instance instead of ordering its renderers.
    depth->isUI = false;
    depth->order = m_Order;
    depth->Refresh();
    m_Depth = depth;
    // The two ways of scaling exclude each other: m_BaseScale counts only without screen
    // adaptation. Otherwise UIParticleScale scales by canvas height.
    if (!m_ScreenAdaptation)
        instance->transform()->SetLocalScale(instance->transform()->localScale() * m_BaseScale);
    else
        m_Scale = instance->AddComponent<UIParticleScale>();
}

void UIEffectLoader::ClearEffect() {
    // The instance may already be gone, so the reference is tested before it is destroyed.
    if (m_Instance) Engine::Object::Destroy(m_Instance.get());
    m_Instance.reset();
    m_Depth.reset();
    m_Scale.reset();
    m_Loaded = false;
}

void UIEffectLoader::ChangeEffect(int effectId) {
    ClearEffect();
    m_EffectAssetId = effectId;
    LoadEffect();
}

void UIEffectLoader::Reload() {
    ClearEffect();
    LoadEffect();
}

}  // namespace DrelkGame
