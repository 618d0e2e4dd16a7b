#include "ui/effects/PostProcessingBlur.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

void PostProcessingBlur::Reflect(Engine::FieldVisitor& v) {
    v.Field("blurSize", blurSize);
    v.Field("iterations", iterations);
}

void PostProcessingBlur::OnEnable() {
    if (!m_Layer) {
        Engine::GameObject* go = Engine::GameObject::CreateUI(kLayerName, transform());
        Engine::RectTransform* rt = go->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        auto* image = go->AddComponent<Engine::Image>();
        image->SetRaycastTarget(false);
        m_Layer = image;
    }
    auto material = Engine::Material::Create("Drelk/Blur");
    material->SetFloat("_BlurSize", blurSize);
    material->SetFloat("_Iterations", static_cast<float>(iterations));
    m_Layer->SetMaterial(material);
    m_Layer->gameObject()->SetActive(true);
}

void PostProcessingBlur::OnDisable() {
    if (m_Layer) m_Layer->gameObject()->SetActive(false);
}

}  // namespace DrelkGame
