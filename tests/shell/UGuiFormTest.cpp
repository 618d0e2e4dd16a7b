/*
 * Opens real forms from JSON templates and checks what the shell's form layer makes of them:
 * sorting orders, fades, owned event handlers, show time, dialog scale-in, and the scales picked
 * for a screen shape. A case puts its own layout into `templates`, or changes `rows` and calls
 * LoadRows, before it opens the form. It then moves time on by frames of 0.02 s and reads the live
 * components. Closed forms are kept and reused by the next open, so several cases read or set an
 * instance after its close. The log, the sounds and the event manager show what happened on the
 * way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/ShellUiFixture.h"
#include "shell/constant/Constant.h"
#include "shell/ui/DialogScaleAdapter.h"
#include "shell/ui/IFormDepthRefresh.h"
#include "shell/ui/PauseGameBaseDialog.h"
#include "shell/ui/UIAdapter.h"

using namespace shelltest;
using DrelkGame::UIExtension;

namespace {

// Counts the Refresh calls and keeps the sorting order the nearest canvas had at the last one.
// This shows not only that the form told its children about a new depth, but also that the
// canvases were already sorted when it did. It has to sit on or below a canvas, because Refresh
// uses the looked-up canvas directly.
class DepthProbe : public Engine::MonoBehaviour, public DrelkGame::IFormDepthRefresh {
  public:
    int refreshes = 0;
    // No canvas in these tests sorts at -1, so any other value must come from a Refresh.
    int parentOrder = -1;
    void Refresh() override {
        ++refreshes;
        // The lookup starts at the probe's own object: in the sorting test the answer is the
        // child's own canvas at 20307, not the form's at 20305.
        parentOrder = gameObject()->GetComponentInParent<Engine::Canvas>()->sortingOrder();
    }
};

// The settings dialog's base, as the settings dialog derives from it.
class TestPauseDialog : public DrelkGame::PauseGameBaseDialog {
  public:
    // Must stay 0 when the dialog is closed before its scale-in ends.
    int afterScaleCalls = 0;

  protected:
    // Counts without calling the base version, so nothing the base does after the animation plays
    // a part in the test.
    void AfterScaleAnimation(const std::any&) override { ++afterScaleCalls; }
};

// Puts the two test components into the registry under the names that templates and form rows use,
// and undoes that and any screen size a case has set.
class UGuiFormTest : public ShellUiTest {
  protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        Engine::ComponentRegistry::Register<DepthProbe>("DepthProbe");
        Engine::ComponentRegistry::Register<TestPauseDialog>("TestPauseDialog");
    }
    void TearDown() override {
        // The base tears down first, so the two types are still registered while it runs.
        ShellUiTest::TearDown();
        Engine::ComponentRegistry::Unregister("DepthProbe");
        Engine::ComponentRegistry::Unregister("TestPauseDialog");
        // The screen size is static and would carry over into the next test. The division is
        // between integers, which gives 562 by 1218.
        Engine::Screen::SetSize(1125 / 2, 2436 / 2);
    }
};

// A form's depth is the group's 20000, plus 100 for each place in the group, plus the order in its
// template: 20000 + 3 * 100 + 5 = 20305. Child canvases keep their own template order on the same
// base, so 7 becomes 20307 and 4 becomes 20304.
TEST_F(UGuiFormTest, CanvasesSortByGroupFormAndTemplate) {
    templates["test/10102.json"] = R"({"name": "Sorted", "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas", "sortingOrder": 5}, {"type": "TestDialog"}],
        "children": [
          {"name": "Child", "transform": {"type": "RectTransform"},
           "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 7}, {"type": "DepthProbe"}]},
          {"name": "Hidden", "active": false, "transform": {"type": "RectTransform"},
           "components": [{"type": "Canvas", "overrideSorting": true, "sortingOrder": 4}, {"type": "DepthProbe"}]}]})";
    // A is opened last so that two forms lie below it, and one of them can be closed later to move
    // it down.
    OpenNow(Ids::B);
    OpenNow(Ids::C, {}, false);
    OpenNow(Ids::A, {}, false);  // third in a group of depth 2
    DrelkGame::UGuiForm* form = Form(Ids::A);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Form()->DepthInUIGroup(), 3);
    EXPECT_EQ(form->OriginalDepth(), 5);
    EXPECT_EQ(form->Depth(), 20305);
    auto* child = form->transform()->Find("Child");
    auto* hidden = form->transform()->Find("Hidden");
    EXPECT_EQ(child->gameObject()->GetComponent<Engine::Canvas>()->sortingOrder(), 20307);
    // Sorting reaches canvases on inactive objects too, so a child shown later already has its
    // place, here even behind the form's own canvas at 20305.
    EXPECT_EQ(hidden->gameObject()->GetComponent<Engine::Canvas>()->sortingOrder(), 20304);
    auto* probe = child->gameObject()->GetComponent<DepthProbe>();
    // A lower bound, as the number of refreshes during an open is not part of the rule; that one
    // comes after the sorting is.
    EXPECT_GE(probe->refreshes, 1);
    EXPECT_EQ(probe->parentOrder, 20307);
    // Unlike the sorting, the refresh call passes over inactive objects.
    EXPECT_EQ(hidden->gameObject()->GetComponent<DepthProbe>()->refreshes, 0);
    // The group's own canvas sorts at its depth.
    auto* helper = dynamic_cast<DrelkGame::UGuiGroupHelper*>(ui->GetUIGroup("Dialog-0")->Helper());
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->CachedCanvas()->sortingOrder(), 20000);

    // Closing the form below moves it down one step; the offsets stay.
    Close(Ids::B);
    // From third to second place is one step of 100: 20305 becomes 20205, and the child goes from
    // 20307 to 20207. The template's 5 and 7 must not be added a second time.
    EXPECT_EQ(form->Depth(), 20205);
    EXPECT_EQ(child->gameObject()->GetComponent<Engine::Canvas>()->sortingOrder(), 20207);
}

TEST_F(UGuiFormTest, ShippedShellTemplatesLoadCleanly) {
    for (const char* path : {"ui/LoadingUI.json", "ui/MutexEmptyUI.json", "ui/UICommonDialog.json",
                             "Prefabs/UI/LaunchCanvas.json"}) {
        SCOPED_TRACE(path);
        // Emptied for each template, so that a message counts only against the file that caused
        // it.
        logs.clear();
        EXPECT_NE(Engine::Template::LoadFile(std::string(DRELK_DATA) + "/" + path), nullptr);
        // Every field is one its component has (missing art only draws as placeholders).
        EXPECT_EQ(CountLogs(path), 0);
    }
}

TEST_F(UGuiFormTest, InitGivesTheFormItsCanvasGroupAndFullRect) {
    OpenNow(Ids::Page);
    DrelkGame::UGuiForm* form = Form(Ids::Page);
    ASSERT_NE(form, nullptr);
    auto* canvas = form->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Without overriding, the form's canvas would sort with its parent and the depth given to it
    // would have no effect.
    EXPECT_TRUE(canvas->overrideSorting());
    ASSERT_NE(form->CachedCanvasGroup(), nullptr);
    // Anchors at (0, 0) and (1, 1) tie the form's corners to those of its parent, so it follows
    // the screen's size.
    EXPECT_EQ(form->rectTransform()->anchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(form->rectTransform()->anchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(form->UIFormId(), Ids::Page);
}

TEST_F(UGuiFormTest, CloseFadesOutThenCloses) {
    OpenNow(Ids::Page);
    auto* form = FormAs<TestForm>(Ids::Page);
    ASSERT_NE(form, nullptr);
    // Starting at 0.8 puts the half-way value near 0.4, in the middle of the bounds below.
    form->CachedCanvasGroup()->SetAlpha(0.8f);
    form->Close(false);
    Frames(7);  // about half way
    float alpha = form->CachedCanvasGroup()->alpha();
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.6f);
    // The form stays open for as long as the fade runs; only its end closes it.
    EXPECT_NE(Form(Ids::Page), nullptr);
    // With the seven frames before, 15 frames or 0.3 s have passed, which is enough for the whole
    // fade.
    Frames(8);
    EXPECT_EQ(Form(Ids::Page), nullptr);
    // The instance outlives its close and keeps alpha 0, so the next open has to bring it back to
    // full.
    EXPECT_FLOAT_EQ(form->CachedCanvasGroup()->alpha(), 0.0f);

    // Opened again during a fade, the form stays and shows fully.
    OpenNow(Ids::Page);
    form = FormAs<TestForm>(Ids::Page);
    form->Close(false);
    Frames(5);
    // Has to do two things: put alpha back to 1 and drop the close that waits at the end of the
    // fade.
    form->Reopen();
    EXPECT_FLOAT_EQ(form->CachedCanvasGroup()->alpha(), 1.0f);
    // Much longer than the fade, so a close still waiting would have happened by now.
    Seconds(1.0);
    EXPECT_EQ(Form(Ids::Page), form);
}

TEST_F(UGuiFormTest, CloseActsOnceAndEvenOnAHiddenForm) {
    OpenNow(Ids::Page);
    OpenNow(Ids::Cover);  // pauses the page: its object is off
    auto* page = Form(Ids::Page);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->gameObject()->activeInHierarchy());
    page->Close(false);  // no fade can run on it, so it closes at once
    EXPECT_EQ(Form(Ids::Page), nullptr);
    // Emptied after the one close that counts, so a message from either repeat, faded or
    // immediate, shows up.
    logs.clear();
    page->Close(false);
    page->Close(true);
    Frames(20);
    EXPECT_TRUE(logs.empty());
    // The repeated closes must not fall through to the form that is open now.
    EXPECT_NE(Form(Ids::Cover), nullptr);
}

TEST_F(UGuiFormTest, OwnedHandlersGoWithTheForm) {
    std::vector<std::string> events;
    auto& manager = DrelkGame::EventManager::Instance();
    // Makes a delegate without an owner that notes its label and the form id from the event's
    // first argument. The label is captured by value because the parameter is gone by the time the
    // event fires.
    auto record = [&](const char* what) {
        return DrelkGame::EventDelegate(
            static_cast<void*>(nullptr), what, [&events, what](const DrelkGame::EventArgs& a) {
                events.push_back(std::string(what) + ":" + std::to_string(std::any_cast<int>(a.at(0))));
            });
    };
    manager.AddEventListener(DrelkGame::Constant::Event::UGUIFormOpen, record("open"));
    manager.AddEventListener(DrelkGame::Constant::Event::UGUIFormClose, record("close"));

    OpenNow(Ids::Page);
    DrelkGame::UGuiForm* form = Form(Ids::Page);
    int calls = 0;
    // The form is the owner here, and the same delegate is used for three events, so the form has
    // to tell its entries apart by event and key.
    DrelkGame::EventDelegate handler(form, "count", [&calls](const DrelkGame::EventArgs&) { ++calls; });
    form->AddEventListener(500, handler, "k");
    form->AddEventListener(500, handler, "k");  // replaces, not adds
    // The second add under key "k" took the place of the first, both in the manager and in the
    // form's own list. Two entries would make the single notify below count twice.
    EXPECT_EQ(manager.ListenerCount(500), 1);
    EXPECT_EQ(form->EventListenerCount(), 1u);
    manager.NotifyEvent(500, {std::any(0)});
    EXPECT_EQ(calls, 1);
    form->AddEventListener(501, handler, "x");
    form->RemoveEventListener(501, "x");
    EXPECT_EQ(manager.ListenerCount(501), 0);
    // Left in place on purpose: the close then has two events under two keys to clean up.
    form->AddEventListener(502, handler, "y");

    Close(Ids::Page);
    EXPECT_EQ(manager.ListenerCount(500), 0);
    EXPECT_EQ(manager.ListenerCount(502), 0);
    EXPECT_EQ(form->EventListenerCount(), 0u);
    // The counts could be right while a handler is still reachable, so the event is raised once
    // more and `calls` must stay at 1.
    manager.NotifyEvent(500, {std::any(0)});
    EXPECT_EQ(calls, 1);
    // One open and one close, each with the page's id as first argument. A second notice from
    // either side would add an entry.
    EXPECT_EQ(events, (std::vector<std::string>{"open:10000", "close:10000"}));
}

// The show time is in milliseconds and the clock in microseconds, hence the division by 1000.
// Going to the background leaves the stamp alone; coming back sets it to the present, so the 10 s
// away give opened + 10000 and do not count as time shown.
TEST_F(UGuiFormTest, ShowTimeRestartsWhenTheAppReturns) {
    OpenNow(Ids::Page);
    DrelkGame::UGuiForm* form = Form(Ids::Page);
    int64_t opened = form->ShowTimeStamp();
    EXPECT_EQ(opened, clock->UtcMicros() / 1000);
    Engine::Runtime::BroadcastPause(true);
    clock->Advance(10.0);
    EXPECT_EQ(form->ShowTimeStamp(), opened);
    Engine::Runtime::BroadcastPause(false);
    EXPECT_EQ(form->ShowTimeStamp(), opened + 10000);
}

TEST_F(UGuiFormTest, MainFontMustExist) {
    DrelkGame::UGuiForm::SetMainFont(nullptr);
    EXPECT_EQ(CountLogs("Main font is invalid."), 1);
    EXPECT_EQ(DrelkGame::UGuiForm::MainFont(), nullptr);
}

// Scale-in: from nothing to 1.08 x DlgScale at 0.2 s, settled at DlgScale at 0.3 s.
TEST_F(UGuiFormTest, DialogScalesInAndPlaysItsSound) {
    struct Case {
        bool animate;
        float dlgScale;
    };
    for (Case c : {Case{true, 1.0f}, Case{true, 0.8f}, Case{false, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.animate) + " " + std::to_string(c.dlgScale));
        // The first open and close only serve to get hold of the instance: the scale and the
        // animation switch are used at open, so they have to be set before the open under test.
        CloseEverything();
        OpenNow(Ids::A);
        auto* dialog = FormAs<TestDialog>(Ids::A);
        ASSERT_NE(dialog, nullptr);
        Close(Ids::A);
        // Set on the closed instance, which the next open reuses.
        dialog->NeedAnimation = c.animate;
        dialog->DlgScale = c.dlgScale;
        dialog->AnimationFinish = false;
        dialog->afterScaleCalls = 0;
        // A mark that is neither 0 nor one of the target scales. The animated cases must overwrite
        // it at once, and the case without animation must leave it alone.
        dialog->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        sounds.clear();
        Open(Ids::A);
        ASSERT_EQ(FormAs<TestDialog>(Ids::A), dialog);
        // The sound belongs to the open, not to the animation, so all three cases expect it
        // exactly once.
        EXPECT_EQ(sounds, std::vector<int>{2003});
        Engine::Transform* t = dialog->transform();
        // Without the animation nothing else may happen either: no finish flag and no after-hook,
        // even after longer than the sequence takes.
        if (!c.animate) {
            Seconds(0.5);
            EXPECT_FLOAT_EQ(t->localScale().x, 0.5f);
            EXPECT_FALSE(dialog->AnimationFinish);
            EXPECT_EQ(dialog->afterScaleCalls, 0);
            continue;
        }
        EXPECT_FLOAT_EQ(t->localScale().x, 0.0f);
        Frames(10);  // 0.2 s into the sequence
        // The peak of the overshoot: 1.08 for DlgScale 1, and 1.08 * 0.8 = 0.864 for the second
        // case. The margin allows for where the frame falls on the curve.
        EXPECT_NEAR(t->localScale().x, 1.08f * c.dlgScale, 0.02f);
        EXPECT_NEAR(t->localScale().y, 1.08f * c.dlgScale, 0.02f);
        EXPECT_FALSE(dialog->AnimationFinish);
        // Five more frames make 0.3 s, the end of the sequence. The scale must be exact there, and
        // the flag and the hook come with it, the hook only once.
        Frames(5);
        EXPECT_FLOAT_EQ(t->localScale().x, c.dlgScale);
        EXPECT_FLOAT_EQ(t->localScale().z, c.dlgScale);
        EXPECT_TRUE(dialog->AnimationFinish);
        EXPECT_EQ(dialog->afterScaleCalls, 1);
    }
}

// The dim keeps the screen's size while the dialog scales in and when it rests below scale 1; the
// panel scales with the dialog, and a stretched child with children of its own is content.
TEST_F(UGuiFormTest, TheDimCoversTheScreenWhateverTheDialogsScale) {
    // Mask and Content are both stretched over the dialog; only the child under Content tells them
    // apart. Panel has a fixed size and no children, so being childless alone does not make an
    // object the dim.
    templates["test/10102.json"] = R"({"name": "Dimmed", "transform": {"type": "RectTransform"},
        "components": [{"type": "TestDialog"}],
        "children": [
          {"name": "Mask", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
           "components": [{"type": "Image", "color": [0, 0, 0, 0.7]}]},
          {"name": "Panel", "transform": {"type": "RectTransform", "sizeDelta": [800, 600]},
           "components": [{"type": "Image"}]},
          {"name": "Content", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
           "children": [{"name": "Child", "transform": {"type": "RectTransform"}}]}]})";
    OpenNow(Ids::A);
    auto* dialog = FormAs<TestDialog>(Ids::A);
    ASSERT_NE(dialog, nullptr);
    Close(Ids::A);
    dialog->DlgScale = 0.9f;
    Open(Ids::A);
    Engine::Transform* t = dialog->transform();
    // The canvas's own scale (screen over reference) is above the dialog's.
    const float screen = t->parent()->lossyScale().x;
    // The steps add up to 2, 5, 13 and 33 frames: twice while growing, once while settling back
    // from the overshoot at 0.26 s, and once at rest.
    for (int frames : {2, 3, 8, 20}) {
        Frames(frames);
        SCOPED_TRACE(t->localScale().x);
        const float s = t->localScale().x;
        // World scales multiply down the tree, so the mask has to carry 1 / s to cancel the
        // dialog's s; at rest that is 1 / 0.9, about 1.11. Near zero there would be nothing
        // sensible to compare.
        ASSERT_GT(s, 0.01f);
        EXPECT_NEAR(t->Find("Mask")->lossyScale().x, screen, 1e-4f);
        EXPECT_NEAR(t->Find("Mask")->lossyScale().y, screen, 1e-4f);
        EXPECT_NEAR(t->Find("Panel")->lossyScale().x, s * screen, 1e-4f);
        EXPECT_NEAR(t->Find("Content")->lossyScale().x, s * screen, 1e-4f);
    }
    EXPECT_FLOAT_EQ(t->localScale().x, 0.9f);
}

// A dialog closed while it scales in stops the animation: its after-hook never runs on the closed
// form, for the settings dialog's base as for every dialog.
TEST_F(UGuiFormTest, ADialogClosedMidScaleInNeverFinishesTheAnimation) {
    // Gives form B the pause dialog's component, so one run covers both bases with the two dialogs
    // open side by side.
    rows[Ids::B].component = "TestPauseDialog";
    rows[Ids::B].mutex = false;
    LoadRows();
    OpenNow(Ids::A);
    OpenNow(Ids::B);
    auto* dialog = FormAs<TestDialog>(Ids::A);
    auto* settings = FormAs<TestPauseDialog>(Ids::B);
    ASSERT_TRUE(dialog && settings);
    Frames(3);
    Close(Ids::A);
    Close(Ids::B);
    // Well past the 0.3 s at which the hook would be due. The closed instances still exist, so
    // their counters can be read.
    Seconds(1);
    EXPECT_EQ(dialog->afterScaleCalls, 0);
    EXPECT_EQ(settings->afterScaleCalls, 0);
}

// An entry is reached when the screen's width over height is at least its ratio. Among the reached
// entries the highest priority wins, and the earlier one on a tie; with none reached there is no
// pick.
TEST_F(UGuiFormTest, ScaleAdapterPicksTheHighestPriorityTheScreenReaches) {
    using Data = DrelkGame::DialogScaleAdaptData;
    struct Case {
        std::vector<Data> list;
        float ratio;
        float expected;  // -1: none picked
    };
    const std::vector<Case> cases = {
        {{{0.5f, 0.9f, 1}, {0.7f, 0.8f, 1}}, 0.75f, 0.9f},  // equal priority: the earlier
        {{{0.5f, 0.9f, 1}, {0.7f, 0.8f, 2}}, 0.75f, 0.8f},
        {{{0.5f, 0.9f, 1}, {0.7f, 0.8f, 2}}, 0.6f, 0.9f},  // the second is not reached
        {{{0.5f, 0.9f, 1}}, 0.5f, 0.9f},                   // reached exactly
        {{{0.8f, 0.9f, 1}}, 0.75f, -1.0f},
        {{}, 0.75f, -1.0f},
    };
    for (const auto& c : cases) {
        // A missing pick is compared as -1 below, so a wrong null fails the expectation instead of
        // being read through.
        const Data* d = DrelkGame::DialogScaleAdapter::Pick(c.list, c.ratio);
        if (c.expected < 0)
            EXPECT_EQ(d, nullptr);
        else
            EXPECT_FLOAT_EQ(d ? d->scale : -1.0f, c.expected);
    }

    // On a dialog: set at every open, from the screen under the dialog's canvas.
    templates["test/10102.json"] = R"({"name": "Adapted", "transform": {"type": "RectTransform"},
        "components": [{"type": "TestDialog"}, {"type": "DialogScaleAdapter",
          "dataList": [{"ratio": 0.5, "scale": 0.9, "priority": 1}, {"ratio": 0.7, "scale": 0.8, "priority": 1}]}]})";
    // 750 / 1000 is 0.75, which reaches both entries. Their priorities are equal, so the first
    // one's 0.9 is expected rather than 0.8.
    Engine::Screen::SetSize(750, 1000);
    OpenNow(Ids::A);
    auto* dialog = FormAs<TestDialog>(Ids::A);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->DlgScale, 0.9f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(dialog->transform()->localScale().x, 0.9f);
}

// The expected values are the reference's height over width, less the 0.1 passed in, less the
// screen's height over width, kept within 0 and 1. For 1536 x 2048 that is 1.7778 - 0.1 - 1.3333 =
// 0.3444; 1080 x 2340 gives a negative number and so 0, and 2048 x 1024 gives 1.1778 and so 1.
TEST_F(UGuiFormTest, ScreenShapeSetsTheCanvasMatch) {
    struct Case {
        Engine::Vector2 reference;
        int width, height;
        float expected;
    };
    const std::vector<Case> cases = {
        {{1080, 1920}, 1536, 2048, 0.3444f},
        {{1080, 1920}, 1080, 2340, 0.0f},  // taller than the reference: width
        {{1080, 1920}, 2048, 1024, 1.0f},  // far wider: height
        {{1080, 1920}, 2048, 1536, 0.9278f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(DrelkGame::UIAdapter::MatchFor(c.reference, c.width, c.height, 0.1f), c.expected, 1e-3f);

    auto* go = Engine::GameObject::CreateUI("AdaptedCanvas");
    go->AddComponent<Engine::Canvas>();
    auto* scaler = go->AddComponent<Engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    auto* adapter = go->AddComponent<DrelkGame::UIAdapter>();
    Engine::Screen::SetSize(1536, 2048);
    // The size changes after the adapter was added, so it gets a frame to take up the new shape.
    Frames(1);
    EXPECT_NEAR(adapter->Match(), 0.3444f, 1e-3f);
}

}  // namespace
