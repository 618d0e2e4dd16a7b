/*
 * Applies one blur material in either of two ways, chosen on enable by whether a Camera sits on
 * the same object. With a camera, OnRenderImage does the work and no layer is made; without one, a
 * child image stretched over the rect carries the material. Reflect may replace the material, and
 * an existing layer takes the new one at its next enable.
 */
#include "ui/effects/PostProcessingBlur.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "engine/world/Camera.h"

namespace DrelkGame {

// The material exists from construction, with the same 6 and 2 that Reflect falls back on.
PostProcessingBlur::PostProcessingBlur() : postprocessMaterial(Engine::Material::Create("Drelk/Blur")) {
    postprocessMaterial->SetFloat("_BlurSize", 6);
    postprocessMaterial->SetFloat("_Iterations", 2);
}

void PostProcessingBlur::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    // The material travels as its shader and its two values.
    std::string shader = postprocessMaterial ? postprocessMaterial->shader() : std::string();
    float size = postprocessMaterial ? postprocessMaterial->GetFloat("_BlurSize", 6) : 6;
    float iterations = postprocessMaterial ? postprocessMaterial->GetFloat("_Iterations", 2) : 2;
    v.Field("postprocessMaterial", shader);
    v.Field("blurSize", size);
    v.Field("iterations", iterations);
    if (v.reading()) {
        // An empty shader name stands for no material, the same form in which a null one is
        // written.
        postprocessMaterial = shader.empty() ? nullptr : Engine::UIAssetResolver::ResolveMaterial(shader);
        if (postprocessMaterial) {
            postprocessMaterial->SetFloat("_BlurSize", size);
            postprocessMaterial->SetFloat("_Iterations", iterations);
        }
    }
}

bool PostProcessingBlur::OnCamera() const {
    return GetComponent<Engine::Camera>() != nullptr;
}

void PostProcessingBlur::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) {
    auto temp = Engine::RenderTexturePool::GetTemporary(source.width(), source.height());
    Engine::Graphics::Blit(source, *temp, postprocessMaterial.get(), 0);
    Engine::Graphics::Blit(*temp, destination, postprocessMaterial.get(), 1);
    // Released only after the second pass, which still reads from it.
    Engine::RenderTexturePool::ReleaseTemporary(temp);
}

// Mixes the material's address with its version, so that swapping the material or changing its
// version gives a new value. With no material it is 0 ^ 1 = 1.
uint64_t PostProcessingBlur::ImageHookVersion() const {
    const auto id = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(postprocessMaterial.get()));
    return (id * 1000003u) ^ ((postprocessMaterial ? postprocessMaterial->version() : 0) + 1);
}

void PostProcessingBlur::OnEnable() {
    if (OnCamera()) return;  // the camera runs the hook
    if (!m_Layer) {
        Engine::GameObject* go = Engine::GameObject::CreateUI(kLayerName, transform());
        // Anchors at opposite corners with no size delta make the layer follow the parent's rect
        // when it resizes.
        Engine::RectTransform* rt = go->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
        auto* image = go->AddComponent<Engine::Image>();
        // The layer covers the whole rect and would otherwise take the touches meant for what is
        // under it.
        image->SetRaycastTarget(false);
        m_Layer = image;
    }
    m_Layer->SetMaterial(postprocessMaterial);
    m_Layer->gameObject()->SetActive(true);
}

void PostProcessingBlur::OnDisable() {
    // Hidden, not destroyed, so the next enable reuses it.
    if (m_Layer) m_Layer->gameObject()->SetActive(false);
}

}  // namespace DrelkGame
