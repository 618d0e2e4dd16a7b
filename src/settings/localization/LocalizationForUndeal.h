#pragma once
// Sets a key's text, with its placeholders replaced in order, into the text on its own object,
// when it wakes (so the first drawing shows it), at start and again at every language change (event 202).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MonoBehaviour.h"
#include "shell/event/EventDelegate.h"

namespace Engine {
class Text;
}

namespace DrelkGame {

class LocalizationForUndeal : public Engine::MonoBehaviour {
  public:
    struct StrReplace {
        std::string holder;
        std::string placement;
    };

    // design names
    std::string localizationKey;
    std::vector<StrReplace> replaceList;
    bool isListening = false;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetLocalizationKey(const std::string& key);  // design name: LocalizationKey
    void Refresh();
    // None when there is no dictionary, no key or a replacement with an empty holder.
    std::optional<std::string> GetReplacedString() const;
    void OnLanguageChanged(const EventArgs& args);

  private:
    Engine::Text* uiText = nullptr;    // design name
    Engine::Text* meshText = nullptr;  // design name
    nlohmann::json m_ReplaceJson;
};

}  // namespace DrelkGame
