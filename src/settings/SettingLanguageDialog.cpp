/*
 * Builds the language buttons from a template and carries a click through to a loaded dictionary.
 * SelectButton marks the choice and hands it to SetLocalLanguage, which parks it as the
 * localization component's temporary language, starts the screen transition and, after a short
 * wait, lets ApplyLanguage request the dictionary. The answer comes back as a framework event, so
 * Start has to subscribe before a load can be heard. m_Applying links request and answer: it is
 * set before the load and reset to Unspecified by whichever handler finishes the switch.
 */
#include "settings/SettingLanguageDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/event/LoadEventArgs.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "settings/LocalizationExtension.h"
#include "settings/localization/SupportedLanguages.h"
#include "shell/event/EventManager.h"
#include "shell/transition/ISceneSwitcher.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "tracking/GameEventTracker.h"
#include "ui/effects/Outline8.h"

namespace DrelkGame {

namespace {

// The value stored under this key is the language's name, not its index, so reordering the offered
// languages does not change what a saved choice means.
constexpr const char* kLanguageSetting = "Setting.Language";

// The action is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle once the wait suspends.
Engine::Coroutine AfterDelay(float seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds(seconds);
    action();
}

}  // namespace

// This text is also what gets saved, so ParseLanguage has to be able to read it back.
std::string SettingLanguageDialog::GetLanguageName(Framework::Language language) {
    return std::string(Framework::LanguageName(language));
}

// Falls back to 0 at each step: no setting component, nothing saved, text that does not parse, or
// a language that parses but is no longer among the offered ones. The result can therefore be used
// as a button index without another check.
int SettingLanguageDialog::GetSavedLanguageIndex() {
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    if (!settings || !settings->HasSetting(kLanguageSetting)) return 0;
    auto parsed = Framework::ParseLanguage(settings->GetString(kLanguageSetting));
    if (!parsed) return 0;
    return SupportedLanguages::IndexOf(*parsed).value_or(0);
}

void SettingLanguageDialog::Start() {
    Engine::Transform* container = transform()->Find(parent);
    Engine::Transform* item = transform()->Find(ButtonItem);
    // Leaving here also skips the subscription, so m_Subscribed stays false and OnDestroy has
    // nothing to undo.
    if (!container || !item) {
        Engine::Log::Error("SettingLanguageDialog: the panel has no Grid/ButtonItem; no language buttons");
        return;
    }
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    const auto& all = SupportedLanguages::All();
    for (int i = 0; i < SupportedLanguages::Count; ++i) {
        Engine::GameObject* copy = Engine::Instantiate(item->gameObject(), container);
        copy->transform()->SetLocalPosition({0, 0, 0});
        copy->transform()->SetLocalScale({1, 1, 1});
        // The name carries the index to the click handler, which reads it back with std::stoi: the
        // third copy is "2" and selects language 2. Text that is not a number would make std::stoi
        // throw.
        copy->SetName(std::to_string(i));
        copy->SetActive(true);
        if (Engine::Transform* label = copy->transform()->Find("Text")) {
            if (auto* text = label->gameObject()->GetComponent<Engine::Text>()) {
                const SupportedLanguage& lang = all[size_t(i)];
                // The first character is read, so font must not be null; an empty font name keeps
                // the font of the template.
                if (*lang.font) text->SetFontName(lang.font);
                text->SetText(localization ? localization->GetString(lang.nameKey) : lang.nameKey);
            }
        }
        // Added in loop order, so a position in buttons equals the language index and the object's
        // name. SelectButton relies on that match.
        buttons.emplace_back(copy);
        if (auto* button = copy->GetComponent<Engine::Button>()) {
            // Both refs are tested when the click arrives, so a click that outlives the panel or
            // its button does nothing.
            Engine::Ref<SettingLanguageDialog> self(this);
            Engine::Ref<Engine::GameObject> target(copy);
            button->onClick().Add([self, target] {
                if (self && target) self->SelectButton(std::stoi(target->name()), true);
            });
        }
    }
    // The template sits inside the grid and would show as an extra button; it is hidden only after
    // the last copy has been made.
    item->gameObject()->SetActive(false);
    // Passing false only marks the saved language; true would start a language switch whenever the
    // panel is built.
    SelectButton(GetSavedLanguageIndex(), false);
    if (auto* events = Framework::Components::Get<Framework::EventComponent>()) {
        Engine::Ref<SettingLanguageDialog> self(this);
        m_SuccessToken = events->Subscribe<Framework::LoadDictionarySuccessEventArgs>(
            [self](const void*, const Framework::LoadDictionarySuccessEventArgs& e) {
                // Dictionary events reach every subscriber. ApplyLanguage passes this panel as
                // user data, and the comparison drops loads requested by others.
                if (self && Framework::UserDataIs<SettingLanguageDialog>(e.UserData, self.get()))
                    self->OnLoadDictionarySuccess(e.Name);
            });
        m_FailureToken = events->Subscribe<Framework::LoadDictionaryFailureEventArgs>(
            [self](const void*, const Framework::LoadDictionaryFailureEventArgs& e) {
                if (self && Framework::UserDataIs<SettingLanguageDialog>(e.UserData, self.get()))
                    self->OnLoadDictionaryFailure(e.Name, e.ErrorMessage);
            });
        m_Subscribed = true;
    }
}

// The flag keeps unset tokens from being unsubscribed when Start left early or found no event
// component.
void SettingLanguageDialog::OnDestroy() {
    if (!m_Subscribed) return;
    if (auto* events = Framework::Components::Get<Framework::EventComponent>()) {
        events->Unsubscribe(Framework::LoadDictionarySuccessEventArgs::EventId, m_SuccessToken);
        events->Unsubscribe(Framework::LoadDictionaryFailureEventArgs::EventId, m_FailureToken);
    }
    m_Subscribed = false;
}

// Repaints every button, so the earlier mark is cleared without being remembered. For index 2,
// buttons 0 and 1 turn normal, 2 is marked and, with apply, starts the switch, then the rest turn
// normal. An index that matches no button leaves m_Selected unchanged and applies nothing.
void SettingLanguageDialog::SelectButton(int index, bool apply) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        Engine::GameObject* button = buttons[i].get();
        if (!button) continue;
        const bool selected = int(i) == index;
        if (Engine::Transform* label = button->transform()->Find("Text"))
            if (auto* outline = label->gameObject()->GetComponent<Outline8>())
                outline->SetEffectColor(selected ? selectOulineColor : normaOulineColor);
        if (auto* image = button->GetComponent<Engine::Image>())
            image->SetSprite(Engine::UIAssetResolver::ResolveSprite(selected ? selectSp : normalSp));
        if (selected) {
            m_Selected = index;
            if (apply) SetLocalLanguage(index);
        }
    }
}

void SettingLanguageDialog::SetLocalLanguage(int index) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    if (!localization) return;
    if (index >= 0 && index < SupportedLanguages::Count)
        localization->SetLanguageTemp(SupportedLanguages::All()[size_t(index)].language);
    Engine::Ref<SettingLanguageDialog> self(this);
    // The choice is read from LanguageTemp when the wait ends, not captured at the click, so a
    // second click within 0.2 s replaces it for both waits. The panel may be gone by then, hence
    // the test of self.
    StartCoroutine(AfterDelay(0.2f, [self] {
        if (!self) return;
        if (Engine::Transform* p = self->transform()->Find(panel)) p->gameObject()->SetActive(false);
        auto* loc = Framework::Components::Get<Framework::LocalizationComponent>();
        if (loc) self->ApplyLanguage(loc->LanguageTemp());
    }));
    // Looks the form up by type and captures nothing, so it does not depend on this panel still
    // existing. The HasUIForm test covers a form that OnLoadDictionarySuccess has already closed.
    SceneTransition::Instance()->PerformTransition("", 1.0f, [](const std::string&) {
        auto* ui = UIExtension::UI();
        if (ui && UIExtension::HasUIForm(ui, UIFormType::SettingUI))
            UIExtension::CloseUIForm(ui, UIFormType::SettingUI);
    });
}

void SettingLanguageDialog::ApplyLanguage(Framework::Language language) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    if (!localization) return;
    if (!SupportedLanguages::IsSupported(language)) {
        Engine::Log::Error(Engine::Str("SettingLanguageDialog: ", GetLanguageName(language),
                                       " is not offered; the language stays ",
                                       GetLanguageName(localization->GetLanguage())));
        return;
    }
    // Both fields are set before the load is requested: the success handler ignores an answer
    // while m_Applying is Unspecified, and SetLanguage will overwrite the old language that the
    // tracking below reports.
    m_Previous = localization->GetLanguage();
    m_Applying = language;
    // The dictionary is read whole into a table of its own and swapped in on success (the reader),
    // so the language and its setting change only once the texts are there.
    LocalizationExtension::LoadDictionary(*localization, SupportedLanguages::DictionaryName(language), false,
                                          std::any(this));
    // Tracked on the request, so a switch whose dictionary fails to load is counted too. The
    // second call sends the language being left, not the chosen one.
    GameEventTracker::TrackLanguageRecord("setting");
    GameEventTracker::TrackLanguageSetting("click", GetLanguageName(m_Previous));
}

void SettingLanguageDialog::OnLoadDictionarySuccess(const std::string&) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    // Unspecified means no switch is pending, for example when two loads were requested and the
    // first answer has already completed the switch.
    if (!localization || m_Applying == Framework::Language::Unspecified) return;
    localization->SetLanguage(m_Applying);
    if (auto* settings = Framework::Components::Get<Framework::SettingComponent>()) {
        settings->SetString(kLanguageSetting, GetLanguageName(m_Applying));
        // A failed save is only logged; the new language still applies for this run.
        if (!settings->Save()) Engine::Log::Error("SettingLanguageDialog: the language choice was not saved");
    }
    m_Applying = Framework::Language::Unspecified;
    // Raised after SetLanguage, so listeners that look texts up again get the new ones.
    EventManager::Instance().NotifyEvent(Constant::Event::LanguageChangeSuccess, {});
    // Closed forms wait in the pool with the old texts they set up once; build every one anew.
    if (auto* ui = UIExtension::UI()) {
        ui->CloseAllLoadedUIForms();
        ui->InstancePool().ReleaseAllUnused();
    }
    if (ISceneSwitcher* switcher = ISceneSwitcher::Current())
        switcher->SwitchScene("Scene.DressUpScene", true, false, false, "Scene.DressUpScene", -1);
}

// Undoes what the click changed on screen. Clearing m_Applying makes a later success event without
// a new request a no-op.
void SettingLanguageDialog::OnLoadDictionaryFailure(const std::string& dictionaryName,
                                                    const std::string& error) {
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    Engine::Log::Error(Engine::Str(
        "SettingLanguageDialog: ", dictionaryName, " did not load (", error, "); the language stays ",
        localization ? GetLanguageName(localization->GetLanguage()) : "as it was"));
    m_Applying = Framework::Language::Unspecified;
    // The buttons were hidden for the switch; the pooled panel shows them again, on the language kept.
    if (Engine::Transform* p = transform()->Find(panel)) p->gameObject()->SetActive(true);
    // The clicked button is still marked at this point, so the mark moves back to the language in
    // use; false keeps this from starting another load.
    if (localization)
        SelectButton(SupportedLanguages::IndexOf(localization->GetLanguage()).value_or(0), false);
}

}  // namespace DrelkGame
