// The currency bar on its shipped template: the open data's kind picks the coin cell, the diamond
// cell or neither, and the shown balance follows the player's.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "home/ShippedDialogFixture.h"
#include "home/SimpleValueAreaUI.h"
#include "shell/ui/ValueAreaParams.h"
#include "shop/CurrencyCells.h"

using namespace DrelkGame;

namespace {

class SimpleValueAreaUITest : public ShippedDialogTest {
  protected:
    static constexpr int kId = 10128;
    SimpleValueAreaUITest() : ShippedDialogTest(kId, "SimpleValueAreaUI") {}
    void SetUp() override {
        ShippedDialogTest::SetUp();
        Engine::ComponentRegistry::Register<SimpleValueAreaUI>("SimpleValueAreaUI");
        RegisterCurrencyCells();  // the bar's cells
    }
    bool Shown(const char* path) { return Form(kId)->transform()->Find(path)->gameObject()->activeSelf(); }
};

TEST_F(SimpleValueAreaUITest, TheKindPicksTheCell) {
    struct Case {
        int kind;
        bool coin, diamond;
    };
    Model().CoinCount = 321;
    for (const Case& c : {Case{2, true, false}, Case{1, false, true}, Case{0, false, false}}) {
        SCOPED_TRACE(c.kind);
        UIExtension::OpenUIForm(ui, kId, std::any(ValueAreaParams{static_cast<ValueAreaKind>(c.kind)}));
        Frames(2);
        ASSERT_NE(Form(kId), nullptr);
        EXPECT_EQ(Shown("Bar/Coin"), c.coin);
        EXPECT_EQ(Shown("Bar/Diamond"), c.diamond);
        EXPECT_EQ(
            Form(kId)->transform()->Find("Bar/Coin/Text")->gameObject()->GetComponent<Engine::Text>()->text(),
            "321");
        UIExtension::CloseUIForm(ui, kId);
        Frames(30);
    }
}

}  // namespace
