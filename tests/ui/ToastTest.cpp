// The toast form sized to its text and gone after two seconds, and the toast and the reward
// flights as a player sees them: a screenshot of the shipped templates in flight.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "UiFormFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/layout/GlobalToast.h"

namespace {

class ToastTest : public UiFormTest {
  protected:
    DrelkGame::GlobalToast* Toast(const std::string& text) {
        DrelkGame::UIManager::Toast(text);
        Frames(2);
        return dynamic_cast<DrelkGame::GlobalToast*>(Form(ToastId));
    }
    Engine::Vector2 BoxSize(DrelkGame::GlobalToast* toast) const {
        return toast->transform()->Find(toast->MaskTransform)->gameObject()->rectTransform()->sizeDelta();
    }
};

// Padding of the shipped toast box: 30 + 30 across, 18 + 18 down.
constexpr float PadX = 60, PadY = 36;

TEST_F(ToastTest, TheBoxFitsTheTextWithinItsLimits) {
    struct Case {
        std::string text;
        float minWidth, maxWidth, minHeight, maxHeight;
    } cases[] = {
        {"Hi", 80, 80, 35, 40},              // one short word: the narrowest box
        {"No lives left", 81, 300, 35, 40},  // one line
        {std::string(40, 'w') + " " + std::string(40, 'w'), 300, 300, 61, 470},  // wraps at 300
        {std::string(3000, 'x'), 300, 300, 470, 470},  // too tall: best fit, the box stays 470
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 30));
        DrelkGame::GlobalToast* toast = Toast(c.text);
        ASSERT_NE(toast, nullptr);
        const Engine::Vector2 box = BoxSize(toast);
        EXPECT_GE(box.x - PadX, c.minWidth - 0.01f);
        EXPECT_LE(box.x - PadX, c.maxWidth + 0.01f);
        EXPECT_GE(box.y - PadY, c.minHeight - 0.01f);
        EXPECT_LE(box.y - PadY, c.maxHeight + 0.01f);
        auto* text = toast->transform()->Find(toast->txt)->gameObject()->GetComponent<Engine::Text>();
        EXPECT_EQ(text->text(), c.text);
        Seconds(2.1);
        EXPECT_EQ(Form(ToastId), nullptr);
    }
}

TEST_F(ToastTest, ToastAndFlightsInAScreenshot) {
    Engine::Display::Open(true, 540, 1080);
    ASSERT_TRUE(Engine::Display::isOpen());
    Engine::Display::SetClearColor({236, 222, 250, 255});
    // A screen to fly over: a top bar with a coin cell and a diamond cell, a reward button below.
    Engine::GameObject* page = Engine::GameObject::CreateUI("Page");
    auto* pageCanvas = page->AddComponent<Engine::Canvas>();
    pageCanvas->SetSortingOrder(100);
    // Scaled as the game's form groups scale: the reference screen fitted to the width.
    auto* scaler = page->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1125.0f, 2436.0f});
    scaler->SetMatchWidthOrHeight(0.0f);
    scaler->Handle();
    auto place = [&](const char* name, float x, float y, float w, float h, Engine::Color color) {
        Engine::GameObject* go = Engine::GameObject::CreateUI(name, page->transform());
        auto* rt = go->rectTransform();
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        go->AddComponent<Engine::Image>()->SetColor(color);
        return go;
    };
    place("TopBar", 0, 1000, 1080, 160, {0.45f, 0.3f, 0.6f, 1});
    Engine::GameObject* coinCell = place("CoinCell", -300, 1000, 80, 80, {1, 0.85f, 0.3f, 1});
    Engine::GameObject* diamondCell = place("DiamondCell", 300, 1000, 80, 80, {0.5f, 0.85f, 1, 1});
    Engine::GameObject* button = place("RewardButton", 0, -500, 420, 140, {0.3f, 0.75f, 0.4f, 1});

    // The layer as the game makes it: under the UI root, which scales nothing by itself.
    DrelkGame::TrailPlayUI* layer = DrelkGame::TrailPlayUI::CreateLayer();
    ASSERT_NE(layer, nullptr);
    int landed = 0;
    layer->ShowCoin(
        button, coinCell, false, [&] { ++landed; }, false);
    layer->ShowDiamond(
        button, diamondCell, false, [&] { ++landed; }, false);
    layer->ShowLife(button, coinCell, 1.0f, [&] { ++landed; });
    DrelkGame::UIManager::Toast("Not enough diamonds");
    Seconds(0.9);

    const std::string dir = std::filesystem::temp_directory_path() / "drelk-ui-shots";
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/flights-and-toast.png";
    ASSERT_TRUE(Engine::Display::SaveScreenshot(path));
    auto shot = Engine::Display::ReadPixels();
    ASSERT_NE(shot, nullptr);
    // Gold and blue icons in the air between the button and the bar (not the flat cells).
    int gold = 0, blue = 0, dark = 0;
    for (int y = 0; y < shot->height(); ++y)
        for (int x = 0; x < shot->width(); ++x) {
            const Engine::Color32 p = shot->GetPixel(x, y);
            const bool inCells = y > 1080 - 160 && y < 1080;
            if (inCells) continue;
            if (p.r > 200 && p.g > 140 && p.g < 215 && p.b < 90) ++gold;
            if (p.b > 200 && p.g > 150 && p.r < 170) ++blue;
            if (p.r < 70 && p.g < 70 && p.b < 80) ++dark;  // the toast's box
        }
    EXPECT_GT(gold, 150) << path;
    EXPECT_GT(blue, 150) << path;
    // At the forms' scale (0.48 here): about 2600 gold pixels; unscaled they cover about 7400.
    EXPECT_LT(gold, 5000) << path;
    EXPECT_LT(blue, 5000) << path;
    EXPECT_GT(dark, 1500) << path;
    Seconds(2.5);
    EXPECT_EQ(landed, 3);
    Engine::Display::Close();
}

}  // namespace

#include "framework/setting/SettingComponent.h"
#include "shell/constant/Constant.h"
#include "ui/input/VibrateManager.h"

namespace {

// The settings' vibration switch, the one key every vibration checks.
TEST_F(ToastTest, VibrationsStaySilentWhileTheSettingsSwitchIsOff) {
    using DrelkGame::VibrateManager;
    int pulses = 0;
    VibrateManager::SetVibrator([&](int64_t, int32_t) { ++pulses; });
    auto* settings = Framework::Components::Get<Framework::SettingComponent>();
    ASSERT_NE(settings, nullptr);
    settings->SetBool(DrelkGame::Constant::Setting::VibrateMuted, true);
    VibrateManager* v = VibrateManager::Instance();
    v->PlayVibrate(1.3f);
    Seconds(2.0);
    v->ViberateWeaklyOnce();
    v->ViberateStronglyOnce();
    EXPECT_EQ(pulses, 0);
    settings->SetBool(DrelkGame::Constant::Setting::VibrateMuted, false);
    v->ViberateStronglyOnce();
    EXPECT_EQ(pulses, 1);
    VibrateManager::SetVibrator(nullptr);
}

}  // namespace
