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
        v.Field("enterObj", enterObj);
        v.Field("outOBj", outOBj);
        v.Field("sliders", sliders);
    }

    void UpdateShow(bool showEnter) {
        Engine::GameObject* enter = Find(enterObj);
        Engine::GameObject* leave = Find(outOBj);
        if (enter) enter->SetActive(showEnter);
        if (leave) leave->SetActive(!showEnter);
        Engine::GameObject* slider = Find(sliders);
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

    // Layout paths (design names).
    std::string enterObj = "Enter";
    std::string outOBj = "Leave";
    std::string sliders = "Slider";

  private:
    Engine::GameObject* Find(const std::string& path) const {
        Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
        if (!t)
            Engine::Log::Warning(
                Engine::Str("WardrobeTransitionCanvas: no object '", path, "' on the overlay"));
        return t ? t->gameObject() : nullptr;
    }
};

}  // namespace DrelkGame
