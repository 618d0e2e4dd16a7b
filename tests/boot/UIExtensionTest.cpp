/*
 * Exercises the UIExtension helpers on live objects: timed fades and slider moves, scroll
 * snapping, the depth-first child walk, asset lookup and the choice between a form and the phone's
 * own dialog. Coroutines are started on an opened form and advance as the test runs frames. The
 * native dialog path needs a running procedure that asks for it, so a second fixture installs one
 * before the scene starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/entry/GameEntry.h"
#include "boot/procedure/ProcedureBase.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/ShellUiFixture.h"
#include "shell/ui/DialogParams.h"

using namespace shelltest;
using DrelkGame::UIExtension;

namespace {

// A procedure that, like the preload, still uses the phone's own dialogs.
class NativeDialogProcedure : public DrelkGame::ProcedureBase {
  public:
    bool UseNativeDialog() const override { return true; }
};

class UIExtensionTest : public ShellUiTest {
  protected:
    // Builds a 100 by 100 UI object under the given parent. A null parent makes it a root.
    Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent,
                                Engine::Vector2 position = {}) {
        auto* go = Engine::GameObject::CreateUI(name, parent);
        go->rectTransform()->SetAnchoredPosition(position);
        go->rectTransform()->SetSizeDelta({100, 100});
        return go->rectTransform();
    }
};

TEST_F(UIExtensionTest, FadeAndSmoothReachTheirTargetOverTheDuration) {
    OpenNow(Ids::Page);
    DrelkGame::UGuiForm* form = Form(Ids::Page);
    auto* group = form->CachedCanvasGroup();
    auto* slider = Rect("Slider", form->transform())->gameObject()->AddComponent<Engine::Slider>();

    group->SetAlpha(1.0f);
    form->StartCoroutine(UIExtension::FadeToAlpha(group, 0.25f, 0.0f));
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);  // no duration: at once

    // Starts from the 0.25 left by the instant fade, so alpha has to climb by 0.5 while the slider
    // covers its full range in the same time.
    form->StartCoroutine(UIExtension::FadeToAlpha(group, 0.75f, 0.3f));
    slider->SetValue(0.0f);
    form->StartCoroutine(UIExtension::SmoothValue(slider, 1.0f, 0.3f));
    Frames(6);
    // Both must be under way but not finished. The wide bounds avoid tying the test to an exact
    // value for each frame.
    EXPECT_GT(group->alpha(), 0.35f);
    EXPECT_LT(group->alpha(), 0.7f);
    EXPECT_GT(slider->value(), 0.2f);
    EXPECT_LT(slider->value(), 0.9f);
    // After 16 frames in all the duration has passed, and the targets must be met exactly, without
    // overshoot.
    Frames(10);
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(UIExtensionTest, SnapBringsTheChildToTheViewOnItsScrollAxis) {
    auto* canvas = Engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::RectTransform* view = Rect("View", canvas->transform());
    Engine::RectTransform* content = Rect("Content", view, {30, 0});
    // The child sits 500 below its content, so the content has to rise by 500 to bring it to the
    // view.
    Engine::RectTransform* child = Rect("Child", content, {40, -500});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);

    Engine::Vector2 target = UIExtension::SnapToPosition(scroll, child);
    EXPECT_NEAR(target.x, 30.0f, 1e-3f);  // not a scroll axis: stays
    EXPECT_NEAR(target.y, 500.0f, 1e-3f);
    UIExtension::SnapTo(scroll, child);
    EXPECT_NEAR(content->anchoredPosition().y, 500.0f, 1e-3f);

    // False moves x and leaves y at 500. Horizontal scrolling is off here, so this call does not
    // depend on the enabled axes.
    UIExtension::SnapToFixedPosition(scroll, -20.0f, false);
    EXPECT_NEAR(content->anchoredPosition().x, -20.0f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y, 500.0f, 1e-3f);

    // Without a view or content nothing moves.
    UIExtension::SnapToFixedPosition(nullptr, 5.0f, true);
    // This scroll rect is never given content, so both calls must return without touching
    // anything.
    auto* bare = Rect("Bare", canvas->transform())->gameObject()->AddComponent<Engine::ScrollRect>();
    UIExtension::SnapToFixedPosition(bare, 5.0f, true);
    UIExtension::SnapTo(bare, child);
    EXPECT_NEAR(content->anchoredPosition().x, -20.0f, 1e-3f);
}

TEST_F(UIExtensionTest, DoWithChildrenWalksDepthFirst) {
    auto* root = Rect("Root", nullptr);
    auto* a = Rect("A", root);
    // A1 gets its text before A does, so the expected order can only come from the walk, parent
    // before child, and not from the order of creation. Root has no text and is not reported.
    Rect("A1", a)->gameObject()->AddComponent<Engine::Text>();
    a->gameObject()->AddComponent<Engine::Text>();
    Rect("B", root)->gameObject()->AddComponent<Engine::Text>();
    std::vector<std::string> seen;
    UIExtension::DoWithChildren<Engine::Text>(
        root, [&](Engine::Text* t) { seen.push_back(t->gameObject()->name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "A1", "B"}));
}

TEST_F(UIExtensionTest, SyncLoadNeedsAResourceComponentAndAListedId) {
    // Page is a listed id, so the null result here comes from the missing resource component.
    EXPECT_EQ(UIExtension::LoadAssetSync<Engine::Template>(nullptr, Ids::Page), nullptr);
    EXPECT_EQ(UIExtension::LoadAssetSync<Engine::Sprite>(nullptr, Ids::Missing), nullptr);
    EXPECT_EQ(UIExtension::GetAssetPath(Ids::Page), "test/10000.json");
    EXPECT_EQ(UIExtension::GetAssetPath(12345), std::nullopt);
}

TEST_F(UIExtensionTest, NativeDialogRunsTheConfirmWithItsUserData) {
    std::vector<std::string> got;
    DrelkGame::DialogParams params;
    params.UserData = "payload";
    // The cast throws unless the user data arrives as a std::string.
    params.OnClickConfirm = [&](const std::any& d) { got.push_back(std::any_cast<std::string>(d)); };
    UIExtension::OpenDialog(ui, params);  // no procedure that uses native dialogs
    EXPECT_TRUE(got.empty());
    UIExtension::OpenNativeDialog(params);
    EXPECT_EQ(got, std::vector<std::string>{"payload"});
}

class UIExtensionNativeDialogTest : public ShellUiTest {
  protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which builds the scene with it.
        addProcedures = [](Framework::ProcedureComponent& p) {
            p.AddProcedure<NativeDialogProcedure>();
            p.SetEntranceProcedure<NativeDialogProcedure>();
            DrelkGame::GameEntry::SetProcedure(&p);
        };
        ShellUiTest::SetUp();
    }
    void TearDown() override {
        // The procedures leave while the scene still stands.
        Engine::Object::DestroyImmediate(ui->gameObject());
        // GameEntry was given a plain pointer in SetUp, so it is cleared before the next test can
        // use it.
        DrelkGame::GameEntry::SetProcedure(nullptr);
        ShellUiTest::TearDown();
    }
};

TEST_F(UIExtensionNativeDialogTest, NativeDialogProceduresRunTheConfirm) {
    // One frame lets the entrance procedure become the current one.
    Frames(1);
    ASSERT_NE(DrelkGame::ProcedureBase::Current(), nullptr);
    int runs = 0;
    DrelkGame::DialogParams params;
    params.OnClickConfirm = [&](const std::any&) { ++runs; };
    UIExtension::OpenDialog(ui, params);
    EXPECT_EQ(runs, 1);
    DrelkGame::DialogParams empty;
    // The confirm is unset here, and calling an empty std::function would throw, so getting past
    // this line is the check.
    UIExtension::OpenDialog(ui, empty);  // nothing to run
}

}  // namespace
