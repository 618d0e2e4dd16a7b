// The next story tips dialog on its shipped template: it shows what its opener gives (the button
// only with a label, the body only with text, one of two pictures) and each button runs its own
// action once, after the dialog has closed.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/ShippedDialogFixture.h"
#include "home/rewards/NextStoryTipsDialog.h"

using namespace DrelkGame;

namespace {

class NextStoryTipsDialogTest : public ShippedDialogTest {
  protected:
    static constexpr int kId = 10047;

    NextStoryTipsDialogTest() : ShippedDialogTest(kId, "ToBeContinueDialog") {}
    void SetUp() override {
        ShippedDialogTest::SetUp();
        // Registered before any test opens the form, because Open() casts the form to this class
        // and returns null when it is something else.
        Engine::ComponentRegistry::Register<NextStoryTipsDialog>("NextStoryTipsDialog");
    }
    // Takes the data by value, so the two counting actions set here do not reach the caller's copy
    // and the same `data` can be opened again. Two frames pass before the form is looked up.
    NextStoryTipsDialog* Open(MessageDialogData data) {
        data.ConfirmAction = [this] { ++confirmed; };
        data.CloseAction = [this] { ++closed; };
        UIExtension::OpenUIForm(ui, kId, std::make_shared<MessageDialogData>(std::move(data)));
        Frames(2);
        return dynamic_cast<NextStoryTipsDialog*>(Form(kId));
    }
    // Reads the object's own active flag, not its parents', and needs `path` to exist below the
    // dialog.
    static bool Shown(NextStoryTipsDialog* d, const std::string& path) {
        return d->transform()->Find(path)->gameObject()->activeSelf();
    }
    int confirmed = 0, closed = 0;
};

TEST_F(NextStoryTipsDialogTest, ShowsWhatItsOpenerGives) {
    struct Case {
        const char* what;
        std::string content, button;
        bool vip, firstPicture;
    };
    for (const Case& c : {Case{"the update variant", "New chapters are out", "Update", true, true},
                          Case{"coming soon: no button, no body", "", "", false, false}}) {
        SCOPED_TRACE(c.what);
        MessageDialogData data;
        data.Title = "More story";
        data.Content = c.content;
        data.ButtonText = c.button;
        data.ShowVipIcon = c.vip;
        data.UseFirstPicture = c.firstPicture;
        NextStoryTipsDialog* d = Open(data);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->transform()->Find(d->TitleTxt)->GetComponent<Engine::Text>()->text(), "More story");
        EXPECT_EQ(Shown(d, d->Content), !c.content.empty());
        EXPECT_EQ(Shown(d, "Panel/BtnConfirm"), !c.button.empty());
        EXPECT_EQ(Shown(d, d->VipIcon), c.vip);
        EXPECT_TRUE(Shown(d, d->ImgContent));
        const auto sprite = d->transform()->Find(d->ImgContent)->GetComponent<Engine::Image>()->sprite();
        ASSERT_TRUE(sprite);
        // Index 0 is the first picture and 1 the other, so the second row, whose flag is false,
        // must show contentSprites[1].
        EXPECT_EQ(sprite->name(), d->contentSprites[c.firstPicture ? 0 : 1]);
        // The form is closed before the next row opens it under the same id, so each row starts
        // from a new opening.
        d->Close(true);
        Frames(2);
    }
}

TEST_F(NextStoryTipsDialogTest, TheComingSoonCellTellsOfAnUpdateWhenNewChaptersAreOut) {
    for (bool out : {true, false}) {
        SCOPED_TRACE(out ? "new chapters in the store" : "coming soon");
        // This call opens the form without Open(), so the counting actions are not set and the
        // dialog has to be fetched by its id.
        NextStoryTipsDialog::ShowComingSoon(out);
        Frames(2);
        auto* d = dynamic_cast<NextStoryTipsDialog*>(Form(kId));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Shown(d, "Panel/BtnConfirm"), out) << "only the update leads to the store";
        EXPECT_NE(d->transform()->Find(d->TitleTxt)->GetComponent<Engine::Text>()->text(), "")
            << "a title in either case";
        const auto sprite = d->transform()->Find(d->ImgContent)->GetComponent<Engine::Image>()->sprite();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name(), d->contentSprites[out ? 0 : 1]);
        d->Close(true);
        Frames(2);
    }
}

TEST_F(NextStoryTipsDialogTest, EachButtonRunsItsOwnActionOnce) {
    MessageDialogData data;
    data.ButtonText = "Update";
    // The handler is called directly, without a tap. No frame runs before the check below, so the
    // form has to be gone by the time the handler returns.
    Open(data)->OnCloseBtnClick();
    EXPECT_EQ(Form(kId), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(confirmed, 0);
    // The counters carry on from the first opening: `closed` staying at 1 shows that confirming
    // does not run the close action as well.
    Open(data)->OnConfirmBtnCLick();
    EXPECT_EQ(Form(kId), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
