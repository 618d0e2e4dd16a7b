#pragma once
// The language panel of the settings dialog: one button per offered language, each labelled with
// the language's own name (Japanese, Korean and Thai in their own fonts), the current one marked.
// A click switches the game: the new dictionary is read whole first; only when it reads is the
// language made current and saved in "Setting.Language", event 202 raised, every form closed and
// the home scene loaded again. A dictionary that does not read keeps the old language and texts.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/Language.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class SettingLanguageDialog : public Engine::MonoBehaviour {
  public:
    // design names
    static constexpr const char* parent = "Grid";
    static constexpr const char* ButtonItem = "Grid/ButtonItem";
    static constexpr const char* panel = "Grid";
    std::string selectSp = "atlas/LevelDialogs:btn_green";
    std::string normalSp = "atlas/LevelDialogs:btn_blue";
    Engine::Color selectOulineColor{0.10f, 0.38f, 0.12f, 1.0f};
    Engine::Color normaOulineColor{0.10f, 0.22f, 0.45f, 1.0f};

    void Start() override;
    void OnDestroy() override;

    void SetLocalLanguage(int index);  // design name
    const std::vector<Engine::Ref<Engine::GameObject>>& Buttons() const { return buttons; }
    int SelectedIndex() const { return m_Selected; }

    // The index of "Setting.Language" among the offered languages; 0 (English) when none.
    static int GetSavedLanguageIndex();
    static std::string GetLanguageName(Framework::Language language);

  private:
    void SelectButton(int index, bool apply);
    void ApplyLanguage(Framework::Language language);
    void OnLoadDictionarySuccess(const std::string& dictionaryName);
    void OnLoadDictionaryFailure(const std::string& dictionaryName, const std::string& error);

    std::vector<Engine::Ref<Engine::GameObject>> buttons;  // design name
    int m_Selected = -1;
    Framework::Language m_Applying = Framework::Language::Unspecified;
    Framework::Language m_Previous = Framework::Language::Unspecified;
    Framework::EventComponent::Token m_SuccessToken{};
    Framework::EventComponent::Token m_FailureToken{};
    bool m_Subscribed = false;
};

}  // namespace DrelkGame
