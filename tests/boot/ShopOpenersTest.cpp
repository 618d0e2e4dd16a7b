/*
 * Wires the shop openers as start-up does, then calls each from a table of cases and reads the
 * ShopOpenParams recorded for the opened form. A row fixes the source number, the queue flag and
 * whether a close step was handed over. The form is closed between rows, so each one starts from a
 * closed shop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boot/entry/LevelDialogServicesSetup.h"
#include "boot/entry/ShellEntryComponents.h"
#include "makeover/wardrobe/DressItem.h"
#include "match/dialogs/LevelDialogServices.h"
#include "player/model/IShopState.h"
#include "shop/ShopOpenParams.h"
#include "shop/ShopState.h"
#include "story/StorySelectionUI.h"
#include "story/dialogs/BuyNewStoryDialog.h"
#include "support/PlayerUiFixture.h"

using namespace DrelkGame;

namespace {

class ShopOpenersTest : public PlayerUiTest {
  protected:
    // The openers are static or shared and outlive the fixture, so they are cleared here before
    // the base tears down, or a later test would find them still wired.
    void TearDown() override {
        StorySelectionUI::OpenShop = nullptr;
        BuyNewStoryDialog::OpenShop = nullptr;
        DressItem::OpenShop = nullptr;
        LevelDialogServices::Get() = {};
        IShopState::Register(nullptr);
        PlayerUiTest::TearDown();
    }
};

// The screens short of diamonds or coins that the start-up wires open the shop with their source,
// their own step for when it closes and their success-dialog flag.
TEST_F(ShopOpenersTest, EveryWiredOpenerReachesTheShopWithItsValues) {
    RegisterShellEntryComponents();
    ConnectLevelDialogServices();
    ShopState::Register();
    int steps = 0;
    auto step = [&steps] { ++steps; };
    struct Case {
        const char* opener;
        std::function<void()> open;
        int source;
        bool hasStep;
        bool enterQueue;
    };
    const std::vector<Case> cases = {
        {"story choice", [] { StorySelectionUI::OpenShop(StorySelectionUI::kShopSource); }, 107, false, true},
        {"new story", [&] { BuyNewStoryDialog::OpenShop(BuyNewStoryDialog::ShopSource, false, step); }, 101,
         true, false},
        {"add steps", [&] { LevelDialogServices::Get().openShop(7, false, step); }, 7, true, false},
        {"lives dialog", [] { IShopState::Current()->OpenShop(2); }, 2, false, true},
        {"wardrobe item", [&] { DressItem::OpenShop(DressItem::kShopSource, step); }, 110, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        playerui::Opened().clear();
        // The wrapper ends the test if the opener itself raises a fatal failure, before an empty
        // record is indexed below.
        ASSERT_NO_FATAL_FAILURE(c.open());
        Frames(2);
        ASSERT_EQ(OpenedIds(), std::vector<int>{kShop});
        // The cast throws if the form was opened with data of another type.
        const auto& params = std::any_cast<const ShopOpenParams&>(playerui::Opened()[0].second);
        EXPECT_EQ(params.source_type, c.source);
        EXPECT_EQ(params.PurchaseSuccessDialogEnterMutexQueue, c.enterQueue);
        ASSERT_EQ(static_cast<bool>(params.closeAction), c.hasStep);
        if (c.hasStep) {
            // The counter is shared by the rows, so only its growth by one counts.
            const int before = steps;
            params.closeAction();
            EXPECT_EQ(steps, before + 1);
        }
        UIExtension::CloseUIForm(ui, kShop);
        Frames(2);
    }
}

}  // namespace
