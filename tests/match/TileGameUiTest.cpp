// The tile game's screen layer on a small hand-made HUD: the level label and its difficulty tip,
// which button a booster type finds, the mask and the booster fly-in's timeline.
#include <gtest/gtest.h>

#include <memory>

#include "ads/GiftArea.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "match/board/BoosterBtn.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/ui/TileGameUi.h"
#include "player/item/BoosterStore.h"
#include "support/TestFolder.h"
#include "support/UiTestFixture.h"
#include "tracking/TestModeFlag.h"
#include "ui/effects/AddSliverCoinAnim.h"

using DrelkGame::BoosterBtn;
using DrelkGame::BoosterStore;
using DrelkGame::BoosterType;
using DrelkGame::GiftArea;
using DrelkGame::MatchGame::UI::TileGameUi;

namespace {

class TileGameUiTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::Application::SetDataPath(DRELK_DATA);
        Engine::GameObject* canvas = MakeCanvas();
        hud = Engine::GameObject::CreateUI("Hud", canvas->transform());
        for (const char* name : {"LevelText", "HardText"}) {
            Engine::GameObject* go = Engine::GameObject::CreateUI(name, hud->transform());
            go->AddComponent<Engine::Text>();
            go->AddComponent<Engine::Outline>();
        }
        Engine::GameObject* mask = Engine::GameObject::CreateUI("Mask", hud->transform());
        mask->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0});
        Engine::GameObject* bottom = Engine::GameObject::CreateUI("BottomBtns", hud->transform());
        gloves = BoosterBtn::Create(bottom->transform(), BoosterType::Gloves, 100);
        magnet = BoosterBtn::Create(bottom->transform(), BoosterType::Magnet, 100);
        magnet->gameObject()->rectTransform()->SetAnchoredPosition({300, -800});
        Engine::GameObject* flyIn = Engine::GameObject::CreateUI("FlyIn", hud->transform());
        for (int k = 0; k < 3; ++k) {
            Engine::GameObject* slot =
                Engine::GameObject::CreateUI("Slot" + std::to_string(k), flyIn->transform());
            for (const char* part : {"Icon", "Light", "Trail"})
                Engine::GameObject::CreateUI(part, slot->transform())->AddComponent<Engine::Image>();
        }
        Engine::GameObject::CreateUI("TestButton", hud->transform());
        ui = hud->AddComponent<TileGameUi>();
        Frames(2);
    }
    void TearDown() override {
        DrelkGame::TestModeFlag::SetTestMode(false);
        UiTest::TearDown();
    }
    Engine::GameObject* At(const std::string& path) const {
        return hud->transform()->Find(path)->gameObject();
    }
    float MaskAlpha() const { return At("Mask")->GetComponent<Engine::Image>()->color().a; }
    void Seconds(double s) { Engine::Runtime::RunSeconds(s); }

    Engine::GameObject* hud = nullptr;
    TileGameUi* ui = nullptr;
    BoosterBtn *gloves = nullptr, *magnet = nullptr;
};

TEST_F(TileGameUiTest, TheLevelLabelTakesTheOutlineAndTipOfItsPosition) {
    ui->UpdateLevel(12);
    EXPECT_EQ(At("LevelText")->GetComponent<Engine::Text>()->text(), "20051 12");  // no dictionary loaded
    struct Case {
        int pos;
        bool tip;
        const char* text;
    } cases[] = {{1, true, "30072"}, {2, true, "30073"}, {0, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        ui->UpdateLevelPos(c.pos);
        EXPECT_EQ(At("LevelText")->GetComponent<Engine::Outline>()->effectColor(), ui->outlineColor[c.pos]);
        EXPECT_EQ(At("HardText")->activeSelf(), c.tip);
        if (!c.tip) continue;
        EXPECT_EQ(At("HardText")->GetComponent<Engine::Text>()->text(), c.text);
        EXPECT_EQ(At("HardText")->GetComponent<Engine::Outline>()->effectColor(), ui->outlineColor[c.pos]);
    }
    EXPECT_FALSE(At("TestButton")->activeSelf());  // outside the test mode
}

TEST_F(TileGameUiTest, ABoosterTypeFindsItsButtonOrTheFirst) {
    EXPECT_EQ(ui->GetBottomBooster(BoosterType::Magnet), magnet);
    EXPECT_EQ(ui->GetBottomBooster(BoosterType::Fan), gloves);
    ui->ShowMask(true);
    EXPECT_FLOAT_EQ(MaskAlpha(), 0.8f);
    ui->ShowMask(false);
    EXPECT_FLOAT_EQ(MaskAlpha(), 0.0f);
}

TEST_F(TileGameUiTest, TheFlyInDarkensFliesToTheButtonAndReportsAt1Point8Seconds) {
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty);
        int done = 0;
        const Engine::Vector3 start = At("FlyIn/Slot0")->transform()->position();
        ui->ShowAnimation(
            empty ? std::vector<BoosterType>{} : std::vector<BoosterType>{BoosterType::Magnet},
            [&] { ++done; }, 0.5f);
        EXPECT_FLOAT_EQ(MaskAlpha(), 0.9f);
        EXPECT_EQ(At("FlyIn/Slot0")->activeSelf(), !empty);
        Seconds(1.05);
        EXPECT_FLOAT_EQ(MaskAlpha(), 0.0f);  // lights off, trails on, mask clear
        EXPECT_FALSE(At("FlyIn/Slot0/Light")->activeSelf());
        EXPECT_TRUE(At("FlyIn/Slot0/Trail")->activeSelf());
        EXPECT_EQ(done, 0);
        Seconds(0.8);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(At("FlyIn/Slot0/Trail")->activeSelf());
        EXPECT_TRUE(At("FlyIn/Slot0")->activeSelf());
        if (!empty) {
            EXPECT_LT(
                (At("FlyIn/Slot0")->transform()->position() - magnet->transform()->position()).magnitude(),
                0.5f);
            EXPECT_NEAR(At("FlyIn/Slot0")->transform()->localScale().x, 1.0f, 1e-4f);
        }
        // The next fly-in starts from the slots' rest places again.
        ui->ShowAnimation({}, nullptr);
        EXPECT_LT((At("FlyIn/Slot0")->transform()->position() - start).magnitude(), 0.5f);
        Seconds(2);
    }
}

// The balloon gift on a HUD whose booster stock lives in a folder of the test's own.
class TileGameUiBalloonTest : public TileGameUiTest {
  protected:
    void SetUp() override {
        TileGameUiTest::SetUp();
        dir = TestSupport::FreshTestFolder("drelk-balloon");
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        Engine::Preferences::DeleteAll();
        Engine::GameObject* view = Engine::GameObject::CreateUI("BallonView", hud->transform());
        Engine::GameObject* balloon = Engine::GameObject::CreateUI("Balloon", view->transform());
        Engine::GameObject::CreateUI("Box", balloon->transform());
        gift = view->AddComponent<GiftArea>();
        gift->boosterType = BoosterType::Magnet;
        BoosterStore::SetStock(BoosterType::Magnet, 2);
        ui->UpdateBottomBooster();
    }
    void TearDown() override {
        TileGameUiTest::TearDown();
        Engine::Preferences::Close();
        std::filesystem::remove_all(dir);
    }
    std::string MagnetShows() const { return magnet->amountText->text(); }
    static constexpr double kWhole = GiftArea::kRiseSeconds + GiftArea::kPopSeconds + 0.1;
    std::filesystem::path dir;
    GiftArea* gift = nullptr;
};

TEST_F(TileGameUiBalloonTest, TheGiftLandsOnItsButton) {
    EXPECT_EQ(MagnetShows(), "2");
    ui->ShowBallon();
    EXPECT_TRUE(At("BallonView/Balloon")->activeSelf());
    EXPECT_FALSE(gift->PlayAnimation(nullptr));  // one box at a time
    Seconds(kWhole - 0.2);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Magnet), 2);  // still on its way up
    Seconds(0.2);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Magnet), 3);
    EXPECT_EQ(MagnetShows(), "3");
    EXPECT_FALSE(At("BallonView/Balloon")->activeSelf());
    EXPECT_FALSE(gift->isPlaying());
}

TEST_F(TileGameUiBalloonTest, AGiftThatLandsAfterTheScreenOrItsButtonsAreGoneTouchesNothing) {
    // The screen's component goes while the balloon rises: the buttons stay as they were.
    ui->ShowBallon();
    Engine::Object::DestroyImmediate(ui);
    Seconds(kWhole);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Magnet), 3);
    EXPECT_EQ(MagnetShows(), "2");
    // A new screen whose buttons go while the balloon rises.
    ui = hud->AddComponent<TileGameUi>();
    ui->ShowBallon();
    Engine::Object::DestroyImmediate(At("BottomBtns"));
    Seconds(kWhole);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Magnet), 4);
    // A screen without a balloon plays none.
    Engine::Object::DestroyImmediate(At("BallonView"));
    ui->ShowBallon();
    Seconds(kWhole);
    EXPECT_EQ(BoosterStore::GetStock(BoosterType::Magnet), 4);
}

}  // namespace
