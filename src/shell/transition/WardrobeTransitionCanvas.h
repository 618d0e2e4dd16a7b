#pragma once
// The picture on the wardrobe transition overlay: its enter or its leave side, with a slider image
// that fills up over 0.8 s. The scene transitions call UpdateShow once, right after making the
// overlay.
#include <string>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace DrelkGame {

class WardrobeTransitionCanvas : public Engine::MonoBehaviour {
  public:
    static constexpr float FillSeconds = 0.8f;

    bool WantsUpdates() const override { return false; }

    void Reflect(Engine::FieldVisitor& v) override {
        v.Field("enterObj", m_EnterPath);
        v.Field("leaveObj", m_LeavePath);
        v.Field("slider", m_SliderPath);
    }

    void UpdateShow(bool showEnter) {
        Engine::GameObject* enter = Find(m_EnterPath);
        Engine::GameObject* leave = Find(m_LeavePath);
        if (enter) enter->SetActive(showEnter);
        if (leave) leave->SetActive(!showEnter);
        Engine::GameObject* slider = Find(m_SliderPath);
        Engine::Image* image = slider ? slider->GetComponent<Engine::Image>() : nullptr;
        if (!image) return;
        Engine::Ref<Engine::Image> img(image);
        Engine::Tween::To([img] { return img ? img->fillAmount() : 1.0f; },
                          [img](float f) {
                              if (img) img->SetFillAmount(f);
                          },
                          1.0f, FillSeconds)
            .SetTarget(image);
    }

  private:
    Engine::GameObject* Find(const std::string& path) const {
        Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        if (!t)
            Engine::Log::Warning(
                Engine::Str("WardrobeTransitionCanvas: no object '", path, "' on the overlay"));
        return t ? t->gameObject() : nullptr;
    }

    std::string m_EnterPath = "Enter";
    std::string m_LeavePath = "Leave";
    std::string m_SliderPath = "Slider";
};

}  // namespace DrelkGame
