#pragma once
// The toast (form 10009): one text in a box that fits it, shown for two seconds. Opened with the
// text (a std::string) as its open data, through UIManager::Toast.
//
// Template fields are paths below the form's root.
#include <string>

#include "engine/math/Vector.h"
#include "shell/ui/UGuiForm.h"

namespace DrelkGame {

class GlobalToast : public UGuiForm {
  public:
    static constexpr float ShowSeconds = 2.0f;
    static constexpr float OneLineWidth = 10000000.0f;

    // design names
    Engine::Vector2 maxSize{300, 470};
    Engine::Vector2 minSize{80, 35};
    std::string MaskTransform = "Mask";
    std::string MaskLayout = "Mask";
    std::string txt = "Mask/Text";

    void Reflect(Engine::FieldVisitor& v) override;
    void dismiss();  // design name

  protected:
    void OnOpen(const std::any& userData) override;
};

}  // namespace DrelkGame
