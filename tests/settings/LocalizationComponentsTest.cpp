/*
 * Checks that components on UI objects follow the current language: texts filled from keys, banner
 * pictures, label fonts and the layout of the trailer title. The fixture loads three English
 * texts, builds sprites from their keys instead of from image data, and points the data path at a
 * temporary folder with pictures for English and Korean only. Tests change the language either
 * directly, before a component is made, or through Switch, which also raises the change event for
 * components that already exist. A component added in a test is mostly given one frame to apply
 * itself before it is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/localization/LocalizationComponent.h"
#include "settings/localization/LocalizationForUndeal.h"
#include "settings/localization/LocalizationText.h"
#include "settings/localization/SupportedLanguages.h"
#include "settings/localization/TrailerTitle.h"
#include "settings/localization/UIImageLocalization.h"
#include "settings/localization/UITTFLocalization.h"
#include "shell/event/EventManager.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;
using Framework::Language;

namespace {

class LocalizationComponentsTest : public PlayerTest {
  protected:
    void AfterStart() override {
        loc = Framework::Components::Get<Framework::LocalizationComponent>();
        ASSERT_NE(loc, nullptr);
        // Fixed to English so that the checks do not depend on the language the game started in.
        loc->SetLanguage(Language::English);
        for (auto [key, value] :
             {std::pair{"1", "Win {num} coins, {num} today"}, std::pair{"2", "a b"}, std::pair{"3", "Hello"}})
            loc->Manager().AddRawString(key, value);
    }
    void SetUp() override {
        PlayerTest::SetUp();
        // A picture's size is its file's: 400 x 200 for the test's English banner.
        Engine::UIAssetResolver::SetSpriteResolver([](const std::string& key) {
            // The sprite carries its key as its name, which is how the tests tell which picture
            // was chosen. Pictures of other languages are 64 x 64.
            const bool wide = key.find("English") != std::string::npos;
            auto sprite =
                Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(wide ? 400 : 64, wide ? 200 : 64),
                                       Engine::Rect(0, 0, wide ? 400.0f : 64.0f, wide ? 200.0f : 64.0f));
            sprite->SetName(key);
            return sprite;
        });
        previousData = Engine::Application::dataPath();
        data = TestSupport::FreshTestFolder("drelk-locimage");
        std::filesystem::create_directories(data / "LocalizationImage/English");
        std::filesystem::create_directories(data / "LocalizationImage/Korean");
        // The content is no real image. The files only have to exist, since the resolver above
        // makes the sprites.
        for (const char* f : {"LocalizationImage/English/banner.png", "LocalizationImage/Korean/banner.png"})
            std::ofstream(data / f) << "png";
        Engine::Application::SetDataPath(data.string());
    }
    void TearDown() override {
        // The path is put back before the folder is deleted, so it does not point at a folder that
        // is gone.
        Engine::Application::SetDataPath(previousData);
        Engine::UIAssetResolver::SetSpriteResolver(nullptr);
        std::filesystem::remove_all(data);
        PlayerTest::TearDown();
    }
    void Switch(Language language) {
        // The language is set before the event goes out, so a listener that asks for it while
        // being notified gets the new one.
        loc->SetLanguage(language);
        EventManager::Instance().NotifyEvent(Constant::Event::LanguageChangeSuccess, {});
    }
    // Borrowed from the component registry when the game has started; the fixture does not own it.
    Framework::LocalizationComponent* loc = nullptr;
    std::filesystem::path data;
    std::string previousData;
};

TEST_F(LocalizationComponentsTest, TextsFollowTheirKeysAndReplacementsChainInOrder) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("Label");
    auto* text = go->AddComponent<LocalizationText>();
    text->SetText("typed");
    EXPECT_EQ(text->LocalizedText(), "typed") << "no key: what it was given";
    text->KeyString = "3";
    EXPECT_EQ(text->LocalizedText(), "Hello");
    text->SetText("typed again");
    EXPECT_EQ(text->LocalizedText(), "Hello") << "the dictionary wins at the next read";
    text->KeyString = "404";
    EXPECT_EQ(text->LocalizedText(), "<NoKey>404");
    // The key is still "404", but with localizing off the given text is shown, not the missing-key
    // mark.
    text->IsOpenLocalize = false;
    text->SetText("off");
    EXPECT_EQ(text->LocalizedText(), "off");

    // Replacements run in list order, each on the result of the one before: "a b" becomes "b b"
    // and then "c c". Every match is replaced, as both {num} show. An empty replacement deletes
    // its match and leaves " b". An empty search text, like an empty key, leaves the label's own
    // text in place.
    struct Case {
        const char* key;
        std::vector<LocalizationForUndeal::StrReplace> replaces;
        const char* shown;
    } cases[] = {{"1", {{"{num}", "30"}}, "Win 30 coins, 30 today"},
                 {"2", {{"a", "b"}, {"b", "c"}}, "c c"},
                 {"2", {{"a", ""}}, " b"},
                 {"2", {{"", "x"}}, "kept"},
                 {"", {}, "kept"}};
    for (const Case& c : cases) {
        Engine::GameObject* holder = Engine::GameObject::CreateUI("Undeal");
        auto* label = holder->AddComponent<Engine::Text>();
        label->SetText("kept");
        auto* undeal = holder->AddComponent<LocalizationForUndeal>();
        undeal->replaceList = c.replaces;
        undeal->localizationKey = c.key;
        // Key and replacements are set after the component is added, so the text is checked only
        // once a frame has run.
        Frames(1);
        EXPECT_EQ(label->text(), c.shown) << c.key;
    }

    // A template switched on mid-frame (a dialog opened by a coroutine) is drawn before its Start:
    // it shows the key's text, not the template's English, from that first drawing.
    Engine::GameObject* title = Engine::GameObject::CreateUI("Title");
    // Switched off before the components are added, so that SetActive(true) below is their first
    // activation.
    title->SetActive(false);
    title->AddComponent<Engine::Text>()->SetText("Lucky Chest!");
    title->AddComponent<LocalizationForUndeal>()->localizationKey = "3";
    // The fixture has already filled key 3, so the old text is removed before the new one is
    // added.
    loc->Manager().RemoveRawString("3");
    loc->Manager().AddRawString("3", "Сундук удачи!");
    title->SetActive(true);
    // No frame runs after the switch-on, so the text must already have been set during activation.
    EXPECT_EQ(title->GetComponent<Engine::Text>()->text(), "Сундук удачи!");
}

TEST_F(LocalizationComponentsTest, PicturesAndFontsFollowTheLanguage) {
    Engine::GameObject* go = Engine::GameObject::CreateUI("Banner");
    auto* image = go->AddComponent<Engine::Image>();
    auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
    // A size unlike any expected one, so the check below proves that the rectangle was resized.
    rect->SetSizeDelta({10, 10});
    auto* pictures = go->AddComponent<UIImageLocalization>();
    pictures->localizationKey = "banner";
    pictures->isNeedNativeSize = true;
    pictures->scaleFactor = 0.5f;
    pictures->LoadImage();
    ASSERT_TRUE(image->sprite());
    EXPECT_NE(image->sprite()->name().find("English/banner"), std::string::npos);
    // 400 x 200 times 0.5 gives 200 x 100.
    EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(200, 100)) << "the picture's size times the factor";
    Switch(Language::Thai);
    EXPECT_NE(image->sprite()->name().find("English/banner"), std::string::npos) << "no Thai picture: kept";
    Switch(Language::Korean);
    EXPECT_NE(image->sprite()->name().find("Korean/banner"), std::string::npos);

    // Back to English before the label is made, so that it starts out with its own font.
    Switch(Language::English);
    Engine::GameObject* labelGo = Engine::GameObject::CreateUI("Label");
    auto* label = labelGo->AddComponent<Engine::Text>();
    label->SetFontName("Main");
    labelGo->AddComponent<UITTFLocalization>();
    Frames(1);
    // Languages without a font of their own must bring back "Main", even straight after Korean or
    // Japanese. The component therefore has to remember the label's first font, not the one last
    // shown.
    const std::pair<Language, std::string> steps[] = {{Language::Korean, SupportedLanguages::kr},
                                                      {Language::ChineseSimplified, "Main"},
                                                      {Language::Thai, SupportedLanguages::thai},
                                                      {Language::Japanese, SupportedLanguages::jap},
                                                      {Language::English, "Main"}};
    for (const auto& [language, font] : steps) {
        Switch(language);
        EXPECT_EQ(label->fontName(), font) << Framework::LanguageName(language);
    }
    // An object without a Text has nothing to change; the component must simply get through its
    // first frame.
    Engine::GameObject::CreateUI("NoText")->AddComponent<UITTFLocalization>();
    Frames(1);
}

TEST_F(LocalizationComponentsTest, TheTrailerTitleTakesTheFirstEntryOfItsLanguage) {
    loc->SetLanguage(Language::Korean);
    Engine::GameObject* title = Engine::GameObject::CreateUI("Title");
    Engine::GameObject* fx = Engine::GameObject::CreateUI("Fx", title->transform());
    Engine::GameObject* left = Engine::GameObject::CreateUI("Left", title->transform());
    Engine::GameObject* right = Engine::GameObject::CreateUI("Right", title->transform());
    // The right spot gets no list of positions below, so it must still be at (7, 7) at the end.
    dynamic_cast<Engine::RectTransform*>(right->transform())->SetAnchoredPosition({7, 7});
    auto* trailer = title->AddComponent<TrailerTitle>();
    // The targets are given by name and match the children created above.
    trailer->HighLightFx = "Fx";
    trailer->LeftLightSpot = "Left";
    trailer->RightLightSpot = "Right";
    const auto korean = uint8_t(Language::Korean);
    // The English entry is passed over, and of the two Korean ones the first wins: the scale is
    // (2, 3, 1), not (5, 5, 5).
    trailer->HighLightScaleWithLanguage = {
        {uint8_t(Language::English), {9, 9, 9}}, {korean, {2, 3, 1}}, {korean, {5, 5, 5}}};
    // An anchored position has two coordinates, so the 99 is dropped and the spot lands at (-40,
    // 12).
    trailer->LeftLightSpotPosWithLanguage = {{korean, {-40, 12, 99}}};
    Frames(1);
    EXPECT_EQ(fx->transform()->localScale(), Engine::Vector3(2, 3, 1));
    EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(left->transform())->anchoredPosition(),
              Engine::Vector2(-40, 12));
    EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(right->transform())->anchoredPosition(),
              Engine::Vector2(7, 7));
}

}  // namespace
