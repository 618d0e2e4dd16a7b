// The tile game's screen layer on a small hand-made HUD: the level label and its difficulty tip,
// which button a booster type finds, the mask and the booster fly-in's timeline.
#include <gtest/gtest.h>

#include <memory>

#include "ads/GiftArea.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "match/board/BoosterBtn.h"
#include "match/dialogs/LevelDialogServices.h"
#include "match/ui/TileGameUi.h"
#include "player/item/BoosterStore.h"
#include "support/FakeRewardedAds.h"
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

// Fixture that builds a small HUD by hand, with object names that the tests use as lookup paths.
// The screen component goes on last, once its labels, mask, buttons and fly-in slots exist.
class TileGameUiTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::Application::SetDataPath(DRELK_DATA);
        Engine::GameObject* canvas = MakeCanvas();
        hud = Engine::GameObject::CreateUI("Hud", canvas->transform());
        // Both labels need a Text and an Outline, since the position test reads the string and the
        // outline colour of each.
        for (const char* name : {"LevelText", "HardText"}) {
            Engine::GameObject* go = Engine::GameObject::CreateUI(name, hud->transform());
            go->AddComponent<Engine::Text>();
            go->AddComponent<Engine::Outline>();
        }
        Engine::GameObject* mask = Engine::GameObject::CreateUI("Mask", hud->transform());
        mask->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0});
        Engine::GameObject* bottom = Engine::GameObject::CreateUI("BottomBtns", hud->transform());
        // Gloves is created before Magnet, which makes it the first button, the one a type without
        // a button falls back to.
        gloves = BoosterBtn::Create(bottom->transform(), BoosterType::Gloves, 100);
        magnet = BoosterBtn::Create(bottom->transform(), BoosterType::Magnet, 100);
        // Magnet gets a place of its own, so the fly-in's landing check measures a real journey.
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
        // The flag is static and outlives the fixture, so it is put back for the tests that
        // follow.
        DrelkGame::TestModeFlag::SetTestMode(false);
        UiTest::TearDown();
    }
    // The path is relative to the HUD and must name an existing object, because the result of Find
    // is used directly. Inactive objects are found too, as the activeSelf checks rely on.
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
    // Position 0 comes last on purpose: the tip has been shown for 1 and 2 by then, so the case
    // proves that it gets hidden again.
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
        // The case without a tip carries a null text, which must not reach the string comparison
        // below.
        if (!c.tip) continue;
        EXPECT_EQ(At("HardText")->GetComponent<Engine::Text>()->text(), c.text);
        EXPECT_EQ(At("HardText")->GetComponent<Engine::Outline>()->effectColor(), ui->outlineColor[c.pos]);
    }
    EXPECT_FALSE(At("TestButton")->activeSelf());  // outside the test mode
}

TEST_F(TileGameUiTest, ABoosterTypeFindsItsButtonOrTheFirst) {
    EXPECT_EQ(ui->GetBottomBooster(BoosterType::Magnet), magnet);
    // No Fan button was built, so the lookup answers with the first one.
    EXPECT_EQ(ui->GetBottomBooster(BoosterType::Fan), gloves);
    ui->ShowMask(true);
    EXPECT_FLOAT_EQ(MaskAlpha(), 0.8f);
    ui->ShowMask(false);
    EXPECT_FLOAT_EQ(MaskAlpha(), 0.0f);
}

TEST_F(TileGameUiTest, TheFlyInDarkensFliesToTheButtonAndReportsAt1Point8Seconds) {
    // An empty list runs the same timeline: slot 0 is hidden during the flight, yet the callback
    // still fires and the slot is active again at the end.
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty);
        int done = 0;
        // Taken before the flight moves the slot, to compare with where the next flight begins.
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
        // 1.05 s and 0.8 s make 1.85 s, just past the 1.8 s at which the callback is due.
        Seconds(0.8);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(At("FlyIn/Slot0/Trail")->activeSelf());
        EXPECT_TRUE(At("FlyIn/Slot0")->activeSelf());
        if (!empty) {
            // Compared in world space, because slot and button hang under different parents.
            EXPECT_LT(
                (At("FlyIn/Slot0")->transform()->position() - magnet->transform()->position()).magnitude(),
                0.5f);
            EXPECT_NEAR(At("FlyIn/Slot0")->transform()->localScale().x, 1.0f, 1e-4f);
        }
        // The next fly-in starts from the slots' rest places again.
        ui->ShowAnimation({}, nullptr);
        EXPECT_LT((At("FlyIn/Slot0")->transform()->position() - start).magnitude(), 0.5f);
        // Lets this second flight run out, so the next pass of the loop doesn't start in the
        // middle of it.
        Seconds(2);
    }
}

// The balloon gift on a HUD whose booster stock lives in a folder of the test's own; its ad is
// watched when the test says so.
class TileGameUiBalloonTest : public TileGameUiTest {
  protected:
    void SetUp() override {
        TileGameUiTest::SetUp();
        dir = TestSupport::FreshTestFolder("drelk-balloon");
        ASSERT_TRUE(Engine::Preferences::Open(dir.string()));
        Engine::Preferences::DeleteAll();
        // The installed pointer refers to a member of this fixture, so TearDown has to take it out
        // before the fixture dies.
        DrelkGame::IRewardedAds::Install(&ads);
        Engine::GameObject* view = Engine::GameObject::CreateUI("BallonView", hud->transform());
        Engine::GameObject* balloon = Engine::GameObject::CreateUI("Balloon", view->transform());
        Engine::GameObject::CreateUI("Box", balloon->transform());
        gift = view->AddComponent<GiftArea>();
        // Only the magnet can take effect besides the fan, which always can.
        gift->boosterCanEffect = [](BoosterType b) { return b == BoosterType::Magnet; };
        // Both possible gifts start at 2, so the expected counts hold whichever one the balloon
        // picks.
        BoosterStore::SetStock(BoosterType::Magnet, 2);
        BoosterStore::SetStock(BoosterType::Fan, 2);
        // The stock was written straight to the store after the screen was built, so the buttons'
        // amounts are refreshed by hand.
        ui->UpdateBottomBooster();
    }
    void TearDown() override {
        DrelkGame::IRewardedAds::Install(nullptr);
        TileGameUiTest::TearDown();
        // Preferences stay open until the base teardown is done, and are closed before their
        // folder is deleted.
        Engine::Preferences::Close();
        std::filesystem::remove_all(dir);
    }
    // Reads the number on the button, while Stock() reads the store; the two can differ until the
    // buttons are refreshed.
    std::string MagnetShows() const { return magnet->amountText->text(); }
    // Calls the click handler directly, without pointer input. The button sits on the balloon, not
    // on its Box child.
    void TapBox() { At("BallonView/Balloon")->GetComponent<Engine::Button>()->onClick()(); }
    // Follows the latest pick and needs a living gift.
    int Stock() const { return BoosterStore::GetStock(gift->pickedBooster()); }
    std::filesystem::path dir;
    GiftArea* gift = nullptr;
    FakeRewardedAds ads;
};

TEST_F(TileGameUiBalloonTest, TheGiftIsPaidForItsAdOnly) {
    EXPECT_EQ(MagnetShows(), "2");
    ui->ShowBallon();
    EXPECT_TRUE(gift->isFlying());
    const BoosterType picked = gift->pickedBooster();
    EXPECT_TRUE(picked == BoosterType::Magnet || picked == BoosterType::Fan);
    // Runs 0.2 s beyond the flight time, so the end of the flight has surely been processed.
    Seconds(GiftArea::FlightSeconds + 0.2);
    EXPECT_FALSE(gift->isFlying()) << "an untapped flight ends";
    EXPECT_EQ(Stock(), 2) << "nothing without the ad";
    ui->ShowBallon();
    Seconds(3);
    TapBox();
    // The tap itself ends the flight, before the ad has paid.
    EXPECT_FALSE(gift->isFlying());
    EXPECT_EQ(ads.last, GiftArea::Placement);
    EXPECT_EQ(Stock(), 2) << "nothing before the ad pays";
    ads.Pay();
    EXPECT_EQ(Stock(), 3);
}

TEST_F(TileGameUiBalloonTest, AGiftThatLandsAfterTheScreenOrItsButtonsAreGoneTouchesNothing) {
    // The screen's component goes while the ad shows: the booster is still paid, nothing breaks.
    ui->ShowBallon();
    TapBox();
    // The ad is still pending here, so its reward arrives with no screen component left. The gift
    // survives, and the stock goes from 2 to 3.
    Engine::Object::DestroyImmediate(ui);
    ads.Pay();
    EXPECT_EQ(Stock(), 3);
    // With the screen gone nothing refreshes the label, so it keeps the old amount.
    EXPECT_EQ(MagnetShows(), "2");
    // The balloon itself goes (the level is left): its ad pays nothing.
    ui = hud->AddComponent<TileGameUi>();
    ui->ShowBallon();
    TapBox();
    // Copied now because the gift is destroyed with its view below, after which Stock() could not
    // be used.
    const BoosterType picked = gift->pickedBooster();
    const int before = BoosterStore::GetStock(picked);
    Engine::Object::DestroyImmediate(At("BallonView"));
    ads.Pay();
    EXPECT_EQ(BoosterStore::GetStock(picked), before);
    // A screen without a balloon plays none.
    ui->ShowBallon();
    // Gives anything the call might have started time to run.
    Seconds(1);
}

}  // namespace
