#pragma once
// Gives the image on its object the picture of the current language: "LocalizationImage/{name of
// the language}/{localizationKey}.png" under the data folder. A language without that picture
// keeps the one shown. Follows language changes (event 202) while it exists.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "shell/event/EventDelegate.h"

namespace DrelkGame {

class UIImageLocalization : public Engine::MonoBehaviour {
  public:
    // design names
    std::string localizationKey;
    bool isNeedNativeSize = false;
    float scaleFactor = 1.0f;

    static std::string PicturePath(const std::string& language, const std::string& key);

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void RefreshUI(const EventArgs& args);
    void LoadImage();
};

}  // namespace DrelkGame
