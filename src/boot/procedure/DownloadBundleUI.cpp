/*
 * Shows the progress of a resource update as a bar and a line of text. Reflect exchanges the paths
 * of the parts, and Awake resolves them once into pointers that the other methods use, so the
 * paths must be filled before Awake. A part that was not found stays null, and each method skips
 * it.
 */
#include "boot/procedure/DownloadBundleUI.h"

#include <algorithm>

#include "boot/entry/GameEntry.h"
#include "boot/launch/SplashLaunchTexts.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {

namespace {
// An empty path counts as a missing part and is never passed to Find.
Engine::GameObject* Child(Engine::Transform* root, const std::string& path) {
    Engine::Transform* t = root && !path.empty() ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void DownloadBundleUI::Reflect(Engine::FieldVisitor& v) {
    v.Field("process", m_ProcessPath);
    v.Field("loadingText", m_TextPath);
    v.Field("bottomProgress", m_BottomPath);
    v.Field("bgView", m_BgPath);
}

void DownloadBundleUI::Awake() {
    // At once: the resource update makes the panel and shows it in the same frame.
    if (!s_Instance) s_Instance = this;
    Engine::GameObject* slider = Child(transform(), m_ProcessPath);
    Engine::GameObject* text = Child(transform(), m_TextPath);
    m_Process = slider ? slider->GetComponent<Engine::Slider>() : nullptr;
    loadingText = text ? text->GetComponent<Engine::Text>() : nullptr;
    BottomProgress = Child(transform(), m_BottomPath);
    BgView = Child(transform(), m_BgPath);
}

// Show and Hide switch only the two parts, not the panel's own object.
void DownloadBundleUI::Show() {
    if (BottomProgress) BottomProgress->SetActive(true);
    if (BgView) BgView->SetActive(true);
}

void DownloadBundleUI::Hide() {
    if (BottomProgress) BottomProgress->SetActive(false);
    if (BgView) BgView->SetActive(false);
}

void DownloadBundleUI::UpdateProgress(float progress) {
    // Only the upper end is limited here: 1.2 becomes 1.0, while a negative value goes on to the
    // slider.
    float value = std::min(progress, 1.0f);
    if (m_Process) {
        m_Process->SetValue(value);
        // Reads the value back so that the text agrees with what the slider really holds.
        value = m_Process->value();
    }
    // The cast cuts off the fraction, so 0.756 shows as 75.
    if (loadingText) loadingText->SetText(ProgressLine(static_cast<int>(value * 100.0f)));
}

// Prefers the dictionary's line, with the number as its argument, and otherwise builds one from
// the launch texts.
std::string DownloadBundleUI::ProgressLine(int percent) {
    const std::string number = std::to_string(percent);
    Framework::LocalizationComponent* localization = GameEntry::Localization();
    if (localization && localization->HasRawString(kProgressKey))
        return localization->GetString(kProgressKey, number);
    // A resource update runs before the preload reads the dictionary: the launch page's own word
    // for the player's language then.
    static const LocationStrsMap launchTexts = SplashLaunchTexts::Build();
    const auto& loading = launchTexts.at("loadingText");
    // Without a localization component the language is English, and a language outside the table
    // falls back to English below.
    auto it = loading.find(localization ? localization->GetLanguage() : Framework::Language::English);
    if (it == loading.end()) it = loading.find(Framework::Language::English);
    // In English, 42 gives "Loading...(42%)".
    return it->second + "(" + number + "%)";
}

// Reports the slider's value, so without a slider it stays 0 even while the text advances.
float DownloadBundleUI::Progress() const {
    return m_Process ? m_Process->value() : 0.0f;
}

std::string DownloadBundleUI::ProgressText() const {
    return loadingText ? loadingText->text() : std::string();
}

Engine::Coroutine DownloadBundleUI::setUpLocalization() {
    // Texts changed during this frame are in place by its end; the fitters are then rebuilt first
    // and the canvases updated last, with the new sizes.
    co_await Engine::EndOfFrame();
    for (Engine::ContentSizeFitter* fitter : GetComponentsInChildren<Engine::ContentSizeFitter>(true))
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(fitter->gameObject()->rectTransform());
    Engine::Canvas::ForceUpdateCanvases();
}

}  // namespace DrelkGame
