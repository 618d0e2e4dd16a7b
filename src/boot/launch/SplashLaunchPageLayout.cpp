// The launch page's texts in the current language and the layout of its policy sentence.
#include "boot/launch/SplashLaunchPage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

// Fills the texts that stand outside the policy sentence; its five pieces are left to
// setUpLocalization. The layout is rebuilt afterwards because new texts change the sizes it works
// from.
void SplashLaunchPage::Start() {
    ApplyText(loadingText.get(), "loadingText");
    ApplyText(playText.get(), "playText");
    ApplyText(feedBack.get(), "feedback");
    ApplyText(m_textShenming.get(), "statement");
    const std::pair<Engine::GameObject*, const char*> signIns[] = {
        {fbLoginButton.get(), "socialSignIn"},
        {fbLoginButtonForAndroid.get(), "socialSignIn"},
        {appleLoginButton.get(), "accountSignIn"}};
    // A sign-in button carries its text on the child named "Label"; a missing button or child is
    // skipped.
    for (const auto& [button, key] : signIns)
        if (Engine::Transform* label = button ? button->transform()->Find("Label") : nullptr)
            ApplyText(label->gameObject()->GetComponent<Engine::Text>(), key);
    StartCoroutine(RebuildLayout());
}

// Counts from 1, like the keys "policyText_1" to "policyText_5"; 0, 6 or any other number gives
// null.
Engine::Text* SplashLaunchPage::PolicyText(int index) const {
    switch (index) {
        case 1:
            return plTxt1.get();
        case 2:
            return plTxt2.get();
        case 3:
            return plTxt3.get();
        case 4:
            return plTxt4.get();
        case 5:
            return plTxt5.get();
        default:
            return nullptr;
    }
}

// Tries three sources in turn: the canvas found from the UI component's instance root, the root
// canvas of the page's cached canvas, and the page's own rectangle. Without a rectangle the width
// is 0, and UpdatePolicyWrap then splits a sentence of any positive width.
float SplashLaunchPage::MainCanvasWidth() const {
    Engine::Canvas* canvas = nullptr;
    if (auto* ui = UIExtension::UI())
        if (Engine::Transform* root = ui->InstanceRoot())
            canvas = root->gameObject()->GetComponentInParent<Engine::Canvas>();
    if (!canvas && m_CachedCanvas) canvas = m_CachedCanvas->rootCanvas();
    Engine::RectTransform* rect = canvas ? canvas->gameObject()->rectTransform() : rectTransform();
    return rect ? rect->rect().width : 0.0f;
}

void SplashLaunchPage::UpdatePolicyWrap() {
    if (!policyTxtContainer || !policyTxtContainer2) return;
    // On a canvas 1080 wide a sentence of 1080 stays on one line and one of 1200 is split. This
    // method never moves pieces back, and its parent check lets it run again without moving them
    // twice.
    if (policyTxtContainer->sizeDelta().x <= MainCanvasWidth()) return;
    // The links and " and" go to the second line; the closing "Click TAP TO START" follows them
    // there, so the two lines read in the sentence's order.
    for (Engine::Text* piece : {plTxt2.get(), plTxt3.get(), plTxt4.get(), plTxt5.get()})
        if (piece && piece->transform()->parent() != policyTxtContainer2.get())
            piece->transform()->SetParent(policyTxtContainer2.get(), true);
}

// Looks up by key, then by language. Without a localization component or an entry for the key the
// text also stays as it is. The lookups use find because operator[] would insert and cannot be
// called on a const map.
void SplashLaunchPage::ApplyText(Engine::Text* text, const std::string& key) const {
    if (!text) return;
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    if (!localization) return;
    auto entry = locationStrsMap.find(key);
    if (entry == locationStrsMap.end()) return;
    auto it = entry->second.find(localization->GetLanguage());
    // A language outside the table leaves the template's text.
    if (it != entry->second.end()) text->SetText(it->second);
}

// Start sets the loading and play texts too; the order of the two methods does not matter, since
// both read the same table.
void SplashLaunchPage::setUpLocalization() {
    ApplyText(plTxt1.get(), "policyText_1");
    ApplyText(plTxt2.get(), "policyText_2");
    ApplyText(plTxt3.get(), "policyText_3");
    ApplyText(plTxt4.get(), "policyText_4");
    ApplyText(plTxt5.get(), "policyText_5");
    ApplyText(loadingText.get(), "loadingText");
    ApplyText(playText.get(), "playText");
    StartCoroutine(RebuildLayout());
}

Engine::Coroutine SplashLaunchPage::RebuildLayout() {
    // Waiting for the end of the frame lets the callers finish setting their texts, so one pass
    // measures them all.
    co_await Engine::EndOfFrame();
    for (Engine::ContentSizeFitter* fitter : GetComponentsInChildren<Engine::ContentSizeFitter>(true))
        if (Engine::RectTransform* rect = fitter->gameObject()->rectTransform())
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    Engine::Canvas::ForceUpdateCanvases();
}

}  // namespace DrelkGame
