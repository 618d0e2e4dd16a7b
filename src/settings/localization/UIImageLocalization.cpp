/*
 * Shows the picture of the current language on an Image, once in Awake and again at each language
 * change. Both ways end in LoadImage, which asks for the language afresh, builds a relative path
 * and looks for the file before it asks for a sprite. An early return leaves the image untouched,
 * so the last picture stays.
 */
#include "settings/localization/UIImageLocalization.h"

#include <exception>
#include <filesystem>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "shell/event/EventManager.h"

namespace DrelkGame {

// "Thai" and "title" give "LocalizationImage/Thai/title.png", relative to the data folder.
std::string UIImageLocalization::PicturePath(const std::string& language, const std::string& key) {
    return "LocalizationImage/" + language + "/" + key + ".png";
}

void UIImageLocalization::Reflect(Engine::FieldVisitor& v) {
    v.Field("localizationKey", localizationKey);
    v.Field("isNeedNativeSize", isNeedNativeSize);
    v.Field("scaleFactor", scaleFactor);
}

void UIImageLocalization::Awake() {
    LoadImage();
    // The event only reports later changes, so the first picture depends on the direct call above.
    EventManager::Instance().AddEventListener(Constant::Event::LanguageChangeSuccess,
                                              EventDelegate(this, &UIImageLocalization::RefreshUI));
}

void UIImageLocalization::OnDestroy() {
    EventManager::Instance().RemoveEventListener(Constant::Event::LanguageChangeSuccess,
                                                 EventDelegate(this, &UIImageLocalization::RefreshUI));
}

void UIImageLocalization::RefreshUI(const EventArgs&) {
    LoadImage();
}

void UIImageLocalization::LoadImage() {
    try {
        auto* image = gameObject()->GetComponent<Engine::Image>();
        auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
        if (!image || !localization || localizationKey.empty()) return;
        // Names from the template only, and never a way out of the picture folder.
        if (localizationKey.find("..") != std::string::npos || localizationKey.find('/') != std::string::npos)
            return;
        const std::string path =
            PicturePath(std::string(Framework::LanguageName(localization->GetLanguage())), localizationKey);
        // The disk test needs the full path, while the resolver below gets the relative one behind
        // "image:".
        if (!std::filesystem::exists(std::filesystem::path(Engine::Application::dataPath()) / path)) return;
        std::shared_ptr<Engine::Sprite> sprite = Engine::UIAssetResolver::ResolveSprite("image:" + path);
        if (!sprite) return;
        image->SetSprite(sprite);
        if (isNeedNativeSize) {
            const Engine::Rect r = sprite->rect();
            // A 200 by 80 sprite with scaleFactor 0.5 gives a size of 100 by 40. Without a
            // RectTransform the sprite is still changed and only the sizing is skipped.
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform()))
                rect->SetSizeDelta({r.width * scaleFactor, r.height * scaleFactor});
        }
    } catch (const std::exception& e) {
        // The failure stops here because an exception leaving RefreshUI would end the notify, and
        // the handlers still waiting would miss the language change.
        Engine::Log::Warning(Engine::Str("UIImageLocalization: ", e.what()));
    }
}

}  // namespace DrelkGame
