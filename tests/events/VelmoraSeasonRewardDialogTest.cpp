// The season reward display on its shipped template: its rewards, the pass offer while the pass is
// not bought (and gone once it is), the offer row's spacing and alignment, the background effects,
// and the get button's close with and without the exit flights.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventComponents.h"
#include "events/EventUi.h"
#include "events/season/VelmoraSeasonManager.h"
#include "events/season/VelmoraSeasonRewardDialog.h"
#include "foundations/constant/Constant.h"
#include "player/tables/DRPassReward.h"
#include "shell/event/EventManager.h"
#include "support/ShippedDialogFixture.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"
#include "ui/effects/TrailPlayUI.h"

using namespace DrelkGame;

namespace {

// Opens the dialog by the route the game uses, through UIManager's pop call, so each test covers
// the registered opener as well as the dialog. The helpers look the form up anew on each call,
// because a test may close one dialog and open the next.
class VelmoraSeasonRewardDialogTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = 10110;
    using Dialog = VelmoraSeasonRewardDialog;

    VelmoraSeasonRewardDialogTest() : ShippedDialogTest(kId, "VelmoraSeasonRewardDialog") {}
    // Both registrations run before the base set-up, so the component types are already known when
    // the base class starts its work.
    void SetUp() override {
        RegisterUiComponents();
        RegisterEventComponents();
        ShippedDialogTest::SetUp();
    }
    // The opener list and the season manager outlive a test object, so both are dropped here.
    // Otherwise the manager on which one test bought the pass would be handed to the next.
    void TearDown() override {
        UIManager::SetRewardDialogs({});
        VelmoraSeasonManager::DestoryInstance();
        ShippedDialogTest::TearDown();
    }
    // The pass table is loaded before Init, which builds the season's rows from it. Only the third
    // opener slot is filled, the one these tests reach with FantasyPassType::V2.
    void AfterStart() override {
        ShippedDialogTest::AfterStart();
        LoadShippedTable<DRPassReward>("PassReward");
        UIManager::SetRewardDialogs({{}, {}, &Dialog::Open});
        VelmoraSeasonManager::Instance()->Init();
    }
    // The trail layer is made first, since the exit flights need somewhere to draw. The 0.6
    // seconds let the dialog finish opening before it is inspected. The result is null if the form
    // did not open, so callers assert on it before use.
    Dialog* Open(std::vector<OldItemData> items, std::vector<OldItemData> vip, int options = 0) {
        EXPECT_NE(TrailPlayUI::CreateLayer(), nullptr);
        UIManager::PopFantasyPassRewards(
            FantasyPassType::V2, "Rewards", std::move(items), "Pass", std::move(vip), [this] { ++closed; },
            "Sub", options);
        Seconds(0.6);
        return Shown();
    }
    // Null both when no form with this id is open and when the open one is of another type, so the
    // tests also use it to see that the dialog has closed.
    Dialog* Shown() const { return dynamic_cast<Dialog*>(Form(kId)); }
    Engine::GameObject* At(const std::string& path) const {
        return EventUi::Find(Shown()->transform(), path);
    }
    VelmoraSeasonVipRewardArea* Area() const {
        return At(Shown()->vipRewardArea)->GetComponent<VelmoraSeasonVipRewardArea>();
    }
    // Alternates coins (3) and diamonds (2) with growing amounts: Items(3) gives 10 coins, 20
    // diamonds and 30 coins. Every entry is therefore of a kind that can fly on exit.
    static std::vector<OldItemData> Items(int n) {
        std::vector<OldItemData> out;
        for (int i = 0; i < n; ++i) out.emplace_back(i % 2 == 0 ? 3 : 2, 10 * (i + 1));
        return out;
    }
    // Counts close actions over all the dialogs of one test and is never reset, so the expected
    // values add up from one opening to the next.
    int closed = 0;
};

TEST_F(VelmoraSeasonRewardDialogTest, ShowsItsRewardsAndOffersThePassUntilItIsBought) {
    Dialog* d = Open(Items(2), Items(3));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(EventUi::TextAt(d->transform(), d->title)->text(), "Rewards");
    EXPECT_EQ(EventUi::TextAt(d->transform(), d->subTitle)->text(), "Sub");
    EXPECT_EQ(d->ShownItemCells(), 2);
    EXPECT_EQ(EventUi::TextAt(d->transform(), d->purchaseBtnText)->text(), EventUi::Localized("30279"));
    EXPECT_TRUE(d->ShowsVipItems());
    EXPECT_TRUE(EventUi::Shown(d->transform(), d->blockWithoutVip));
    EXPECT_FALSE(EventUi::Shown(d->transform(), d->blockWithVip));
    // The reward cells have two marker positions, and the dialog moves the cells to the one that
    // fits the visible block. The same check after the purchase expects the other marker.
    EXPECT_EQ(At(d->itemCells)->rectTransform()->anchoredPosition(),
              At(d->posWithoutVip)->rectTransform()->anchoredPosition());
    EXPECT_EQ(Area()->ShownCells(), 3);

    VelmoraSeasonManager::Instance()->OnPurchasePassSuccess();
    // The dialog is already open when the pass is bought, so it has to learn of the change from
    // this event; one frame then lets it redraw.
    EventManager::Instance().NotifyEvent(Constant::Event::FantasyPassPurchasedStatusChanged, {});
    Frames(1);
    EXPECT_FALSE(d->ShowsVipItems());
    EXPECT_FALSE(EventUi::Shown(d->transform(), d->blockWithoutVip));
    EXPECT_TRUE(EventUi::Shown(d->transform(), d->blockWithVip));
    EXPECT_EQ(At(d->itemCells)->rectTransform()->anchoredPosition(),
              At(d->posWithVip)->rectTransform()->anchoredPosition());
}

TEST_F(VelmoraSeasonRewardDialogTest, WithoutPassRewardsNothingIsOffered) {
    Dialog* d = Open(Items(1), {});
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->ShowsVipItems());
    // This block stands for "no offer", not for "pass bought": the pass is not bought here, and
    // the empty list alone selects it.
    EXPECT_TRUE(EventUi::Shown(d->transform(), d->blockWithVip));
}

TEST_F(VelmoraSeasonRewardDialogTest, TheOfferRowSpacesAndAlignsByItsLength) {
    struct Case {
        int count;
        float spacing, anchorX;
    };
    // The gap narrows from 16 to 12 at four cells, and the row changes from centred to
    // left-aligned at six. Five and six differ only in alignment.
    for (const Case c : {Case{3, 16, 0.5f}, Case{4, 12, 0.5f}, Case{5, 12, 0.5f}, Case{6, 12, 0.0f}}) {
        SCOPED_TRACE(c.count);
        ASSERT_NE(Open(Items(1), Items(c.count)), nullptr);
        VelmoraSeasonVipRewardArea* area = Area();
        EXPECT_EQ(area->ShownCells(), c.count);
        const auto& cells = area->Cells();
        // The distance between neighbouring cells is one cell width plus the gap, so three cells
        // stand cellWidth + 16 apart.
        EXPECT_FLOAT_EQ(
            cells[1]->rectTransform()->anchoredPosition().x - cells[0]->rectTransform()->anchoredPosition().x,
            area->cellWidth + c.spacing);
        auto* row = EventUi::Find(area->transform(), area->layout)->rectTransform();
        EXPECT_FLOAT_EQ(row->anchorMin().x, c.anchorX);
        EXPECT_FLOAT_EQ(row->pivot().x, c.anchorX);
        // Anchor and pivot move together, so an x of 0 means centred on the parent for up to five
        // cells and flush with its left edge for six.
        EXPECT_NEAR(row->anchoredPosition().x, 0, 0.5f) << "from the start of the row";
        // Closes this case's dialog before the next one opens, so that Shown and Area find the new
        // one.
        Shown()->OnGetClick();
        Frames(1);
    }
}

TEST_F(VelmoraSeasonRewardDialogTest, BackgroundEffectsOnlyForOneOrTwoRewardsAndReturnedOnClose) {
    Dialog* d = Open(Items(2), {}, Dialog::ParticalBg);
    ASSERT_NE(d, nullptr);
    Frames(3);
    // One effect for each of the two rewards; the three rewards below get none although the option
    // is the same.
    EXPECT_EQ(d->ItemEffects(), 2u);
    d->OnGetClick();
    Frames(1);
    EXPECT_EQ(closed, 1);

    d = Open(Items(3), {}, Dialog::ParticalBg);
    ASSERT_NE(d, nullptr);
    Frames(3);
    EXPECT_EQ(d->ItemEffects(), 0u);
}

TEST_F(VelmoraSeasonRewardDialogTest, TheGetButtonClosesAtOnceOrAfterTheFlights) {
    Dialog* d = Open(Items(2), {});
    ASSERT_NE(d, nullptr);
    d->OnGetClick();
    // The second click comes before the frame in which the dialog closes, and must not run the
    // close action again.
    d->OnGetClick();
    Frames(1);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(closed, 1) << "the close action runs once";

    d = Open(Items(2), {}, Dialog::TrailAnimation);
    ASSERT_NE(d, nullptr);
    d->OnGetClick();
    Frames(1);
    // The panel is hidden at once while the form itself stays open for the flights, which end
    // between 1.0 and 1.4 seconds after this frame.
    EXPECT_FALSE(EventUi::Shown(d->transform(), d->panel));
    Seconds(1.0);
    EXPECT_NE(Shown(), nullptr) << "the coins and diamonds are still flying";
    Seconds(0.4);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(closed, 2);

    // Nothing that flies: closes at once.
    d = Open({OldItemData(1001, 1)}, {}, Dialog::TrailAnimation);
    ASSERT_NE(d, nullptr);
    d->OnGetClick();
    Frames(1);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(closed, 3);
}

}  // namespace
