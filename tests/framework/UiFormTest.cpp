/*
 * Drives the UI component through whole form lifecycles and checks the order in which forms
 * receive their hooks. The fixture builds the framework with one group of depth 2 and collects
 * success and failure notices, while a probe logic writes its hooks to one global list. Tests step
 * frames by hand and compare the joined list with an expected string. Two delays matter: the
 * default loader finishes a frame after the request, and a notice reaches its handlers a frame
 * after that.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/event/EventComponent.h"
#include "framework/event/UIFormEventArgs.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIForm.h"
#include "framework/ui/UIFormLogic.h"
#include "framework/ui/UIGroup.h"
#include "support/EngineTest.h"

using namespace Framework;

namespace {

// Every form hook, "<label>.<hook>", in call order.
std::vector<std::string> g_Hooks;

// Updates are counted rather than logged, so stepping extra frames never changes an expected hook
// string. Where a hook calls the base, it does so first, and the entry is written only once that
// call has returned.
class ProbeFormLogic : public UIFormLogic {
  public:
    std::string label;
    int updates = 0;
    // The label arrives from the template through this visitor. It has to match the letter in the
    // file name, because the expected strings say "A" for FormA.json.
    void Reflect(Engine::FieldVisitor& v) override { v.Field("label", label); }

  protected:
    void Log(const std::string& what) { g_Hooks.push_back(label + "." + what); }
    void OnInit(const std::any& d) override {
        UIFormLogic::OnInit(d);
        Log("Init");
    }
    void OnRecycle() override { Log("Recycle"); }
    void OnOpen(const std::any& d) override {
        UIFormLogic::OnOpen(d);
        Log("Open");
    }
    void OnClose(bool shutdown, const std::any& d) override {
        UIFormLogic::OnClose(shutdown, d);
        Log(shutdown ? "Close(shutdown)" : "Close");
    }
    void OnPause() override {
        UIFormLogic::OnPause();
        Log("Pause");
    }
    void OnResume() override {
        UIFormLogic::OnResume();
        Log("Resume");
    }
    void OnCover() override { Log("Cover"); }
    void OnReveal() override { Log("Reveal"); }
    void OnRefocus(const std::any&) override { Log("Refocus"); }
    void OnUpdate(float, float) override { ++updates; }
    // The first number is the group's depth, the second the form's place in it, counted from 1 at
    // the bottom: the second form opened in a group of depth 2 logs Depth(2,2).
    void OnDepthChanged(int g, int d) override {
        Log("Depth(" + std::to_string(g) + "," + std::to_string(d) + ")");
    }
};

std::string Joined(const std::vector<std::string>& v) {
    std::string out;
    // The separator depends on what out already holds, so there is no leading space and an empty
    // list gives an empty string.
    for (auto& s : v) out += (out.empty() ? "" : " ") + s;
    return out;
}

class UiFormTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ComponentRegistry::Register<ProbeFormLogic>("ProbeFormLogic");
        Engine::Application::SetDataPath(std::string(DRELK_FIXTURES) + "/framework/forms");
        FrameworkBuilder::Build();
        ui = Components::Get<UIComponent>();
        events = Components::Get<EventComponent>();
        ASSERT_TRUE(ui && events);
        ASSERT_TRUE(ui->AddUIGroup("Default", 2));
        events->Subscribe<OpenUIFormSuccessEventArgs>(
            [this](const void*, const OpenUIFormSuccessEventArgs& e) {
                // A notice without a form is stored as -1, which then fails the comparison with a
                // serial instead of crashing the handler.
                opened.push_back(e.Form ? e.Form->SerialId() : -1);
            });
        events->Subscribe<OpenUIFormFailureEventArgs>(
            [this](const void*, const OpenUIFormFailureEventArgs& e) {
                failures.push_back(e.UIFormAssetName + ": " + e.ErrorMessage);
            });
        g_Hooks.clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::ComponentRegistry::Unregister("ProbeFormLogic");
    }
    // Opens and waits the frame the template load takes.
    int Open(const std::string& label, bool pauseCovered = false) {
        int serial = ui->OpenUIForm("Form" + label + ".json", "Default", 0, pauseCovered);
        // A pooled instance opens inside the call, so a frame is spent only on a real load. The
        // success notice may still be queued on return.
        if (ui->IsLoadingUIForm(serial)) Frames(1);
        return serial;
    }
    UIForm* Find(const std::string& label) const { return ui->GetUIForm("Form" + label + ".json"); }

    UIComponent* ui = nullptr;
    EventComponent* events = nullptr;
    std::vector<int> opened;
    std::vector<std::string> failures;
};

TEST_F(UiFormTest, OpenIsAsynchronousAndAnnouncedAfterward) {
    int data = 7;
    int serial = ui->OpenUIForm("FormA.json", "Default", 0, false, &data, 10005);
    ASSERT_GT(serial, 0);
    EXPECT_TRUE(ui->IsLoadingUIForm(serial));
    EXPECT_TRUE(ui->IsLoadingUIForm("FormA.json"));
    EXPECT_FALSE(ui->HasUIForm(serial));
    EXPECT_TRUE(g_Hooks.empty());

    Frames(1);
    UIForm* form = ui->GetUIForm(serial);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(ui->IsLoadingUIForm(serial));
    EXPECT_EQ(form->UIFormAssetName(), "FormA.json");
    EXPECT_EQ(form->FormId(), 10005);
    EXPECT_EQ(form->Group(), ui->GetUIGroup("Default"));
    EXPECT_EQ(form->Handle()->parent(), ui->GetUIGroup("Default")->Handle());
    EXPECT_EQ(form->Handle()->parent()->parent(), ui->InstanceRoot()->gameObject());
    EXPECT_TRUE(form->Logic()->Visible());
    EXPECT_EQ(Joined(g_Hooks), "A.Init A.Open A.Depth(2,1) A.Resume A.Reveal");

    // The notice is queued: it reaches its handlers on the following frame.
    EXPECT_TRUE(opened.empty());
    // Subscribing now is still in time, since the notice is queued but not delivered. This
    // any_cast throws unless the user data holds exactly an int*.
    int* seen = nullptr;
    events->Subscribe<OpenUIFormSuccessEventArgs>(
        [&](const void*, const OpenUIFormSuccessEventArgs& e) { seen = std::any_cast<int*>(e.UserData); });
    Frames(1);
    EXPECT_EQ(opened, std::vector<int>{serial});
    EXPECT_EQ(seen, &data);

    // Asked for early in a frame, before the UI component's turn: still opens only a frame later.
    int late = 0;
    // The hook runs on each frame until it is removed; the test on late makes it open FormB only
    // once.
    int hook = Engine::Runtime::AddHook(Engine::FramePhase::Input, [&] {
        if (!late) late = ui->OpenUIForm("FormB.json", "Default");
    });
    Frames(1);
    Engine::Runtime::RemoveHook(hook);
    EXPECT_TRUE(ui->IsLoadingUIForm(late));
    Frames(1);
    EXPECT_TRUE(ui->HasUIForm(late));
}

TEST_F(UiFormTest, ClosedFormIsRecycledAndReopensAtOnceWithoutInit) {
    int first = Open("A");
    Engine::GameObject* instance = ui->GetUIForm(first)->Handle();
    ASSERT_TRUE(ui->CloseUIForm(first));
    EXPECT_FALSE(ui->HasUIForm(first));
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_EQ(ui->InstancePool().Count(), 1);

    g_Hooks.clear();
    // OnInit belongs to the instance, not to the opening: this open gets a new serial, yet its
    // hooks start at Open.
    int second = ui->OpenUIForm("FormA.json", "Default");
    EXPECT_NE(second, first);
    ASSERT_TRUE(ui->HasUIForm(second)) << "a pooled instance needs no load";
    EXPECT_EQ(ui->GetUIForm(second)->Handle(), instance);
    EXPECT_TRUE(instance->activeSelf());
    EXPECT_EQ(Joined(g_Hooks), "A.Open A.Depth(2,1) A.Resume A.Reveal");

    // Two at once need two instances; the second loads.
    int third = ui->OpenUIForm("FormA.json", "Default");
    EXPECT_TRUE(ui->IsLoadingUIForm(third));
    Frames(1);
    EXPECT_EQ(ui->GetUIForms("FormA.json").size(), 2u);

    // An unused instance expires and the next open loads a fresh one.
    ui->SetInstanceExpireTime(1.0f);
    // An instance idle for 1 s goes at a following check, and checks come every 0.5 s, so both are
    // due by about 1.5 s; the 2 s run leaves room.
    ui->SetInstanceAutoReleaseInterval(0.5f);
    ui->CloseAllLoadedUIForms();
    EXPECT_EQ(ui->GetAllLoadedUIForms().size(), 0u);
    // This reference tells whether the object lives without keeping it alive. The raw pointer must
    // not be read after the run.
    Engine::Ref<Engine::GameObject> watched(instance);
    Engine::Runtime::RunSeconds(2.0);
    EXPECT_FALSE(watched.alive());
    EXPECT_EQ(ui->InstancePool().Count(), 0);
    g_Hooks.clear();
    int fourth = Open("A");
    EXPECT_EQ(Joined(g_Hooks), "A.Init A.Open A.Depth(2,1) A.Resume A.Reveal");
    EXPECT_TRUE(ui->HasUIForm(fourth));
}

TEST_F(UiFormTest, FailedLoadsReportTheErrorAndOpenNothing) {
    for (const char* asset : {"Missing.json", "NoLogic.json"}) {
        SCOPED_TRACE(asset);
        failures.clear();
        int serial = ui->OpenUIForm(asset, "Default");
        ASSERT_GT(serial, 0);
        // One frame ends the load, the second delivers the failure notice.
        Frames(2);
        EXPECT_FALSE(ui->IsLoadingUIForm(serial));
        EXPECT_FALSE(ui->HasUIForm(serial));
        ASSERT_EQ(failures.size(), 1u);
        // rfind at position 0 tests for a prefix. "Missing.json: " is 14 characters, so the
        // message must be longer than that to hold any error text.
        EXPECT_EQ(failures[0].rfind(std::string(asset) + ": ", 0), 0u);
        EXPECT_GT(failures[0].size(), std::string(asset).size() + 2) << "the error text is carried";
    }
    EXPECT_TRUE(opened.empty());
    // An unknown group or an empty asset name is turned down in the call itself with 0, whereas a
    // bad asset gets a positive serial and fails later.
    EXPECT_EQ(ui->OpenUIForm("FormA.json", "NoSuchGroup"), 0);
    EXPECT_EQ(ui->OpenUIForm("", "Default"), 0);
}

TEST_F(UiFormTest, ClosingALoadingFormCancelsIt) {
    // A loader that answers only when told, as a resource manager would.
    UIComponent::LoadDone pending;
    ui->SetAssetLoader(
        [&](const std::string&, int, UIComponent::LoadDone done) { pending = std::move(done); });
    int serial = ui->OpenUIForm("FormA.json", "Default");
    ASSERT_TRUE(ui->IsLoadingUIForm(serial));
    Frames(2);
    EXPECT_TRUE(ui->IsLoadingUIForm(serial)) << "still waiting for the loader";

    EXPECT_TRUE(ui->CloseUIForm(serial));
    EXPECT_FALSE(ui->IsLoadingUIForm(serial));
    // The loader answers with a template after the close, and the component has to drop it: no
    // form, no hooks and no notice of either kind.
    pending(Engine::Template::LoadFile(std::string(DRELK_FIXTURES) + "/framework/forms/FormA.json"), {});
    Frames(2);
    EXPECT_FALSE(ui->HasUIForm(serial));
    EXPECT_TRUE(g_Hooks.empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(ui->CloseUIForm(serial)) << "nothing left to close";
}

// Steps: "open X", "open X pause" (pauses covered forms), "close X", "refocus X", "depth N" (group
// depth). Each step lists the hooks it causes, in order.
struct Step {
    std::string action;
    std::string hooks;
};
struct GroupCase {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(UiFormTest, GroupCoversRevealsPausesAndReordersDepths) {
    // Covering and pausing are separate states. A form covers those below it, but pauses them only
    // if opened with pause. In the second case closing B resumes A, as C does not pause, but A is
    // revealed only when C closes too. A form already covered logs no second Cover on closing, and
    // Recycle comes after the remaining forms have had their hooks.
    const std::vector<GroupCase> cases = {
        {"cover and reveal",
         {{"open A", "A.Init A.Open A.Depth(2,1) A.Resume A.Reveal"},
          {"open B", "B.Init B.Open B.Depth(2,2) B.Resume B.Reveal A.Cover"},
          {"close B", "B.Cover B.Pause B.Close A.Reveal B.Recycle"}}},
        {"pause covered",
         {{"open A", "A.Init A.Open A.Depth(2,1) A.Resume A.Reveal"},
          {"open B pause", "B.Init B.Open B.Depth(2,2) B.Resume B.Reveal A.Cover A.Pause"},
          {"open C", "C.Init C.Open C.Depth(2,3) C.Resume C.Reveal B.Cover"},
          {"close B", "B.Pause B.Close C.Depth(2,2) A.Resume B.Recycle"},
          {"close C", "C.Cover C.Pause C.Close A.Reveal C.Recycle"}}},
        {"closing the pausing form resumes the rest",
         {{"open A", "A.Init A.Open A.Depth(2,1) A.Resume A.Reveal"},
          {"open B", "B.Init B.Open B.Depth(2,2) B.Resume B.Reveal A.Cover"},
          {"open C pause", "C.Init C.Open C.Depth(2,3) C.Resume C.Reveal B.Cover B.Pause A.Pause"},
          {"close C", "C.Cover C.Pause C.Close B.Resume B.Reveal A.Resume C.Recycle"}}},
        {"refocus and group depth",
         {{"open A", "A.Init A.Open A.Depth(2,1) A.Resume A.Reveal"},
          {"open B", "B.Init B.Open B.Depth(2,2) B.Resume B.Reveal A.Cover"},
          {"refocus A", "A.Depth(2,2) A.Reveal B.Depth(2,1) B.Cover A.Refocus"},
          {"depth 5", "A.Depth(5,2) B.Depth(5,1)"},
          {"close A", "A.Cover A.Pause A.Close B.Reveal A.Recycle"}}},
    };
    // No pooling here, so every open loads and runs OnInit.
    ui->SetInstanceCapacity(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases leave forms open and the last one changes the group depth, so both are put back
        // first. The hooks this causes are dropped by the clear in each step.
        ui->CloseAllLoadedUIForms();
        ui->GetUIGroup("Default")->SetDepth(2);
        for (const auto& step : c.steps) {
            SCOPED_TRACE(step.action);
            g_Hooks.clear();
            std::istringstream in(step.action);
            // Words missing from the action stay empty, so "open A" pauses nothing, while "depth
            // 5" puts the 5 in label.
            std::string verb, label, extra;
            in >> verb >> label >> extra;
            if (verb == "open") {
                Open(label, extra == "pause");
            } else if (verb == "close") {
                ASSERT_TRUE(ui->CloseUIForm(Find(label)));
            } else if (verb == "refocus") {
                ASSERT_TRUE(ui->RefocusUIForm(Find(label)));
            } else {
                ui->GetUIGroup("Default")->SetDepth(std::stoi(label));
            }
            // Only an open steps a frame; for the other verbs the whole list, Recycle included,
            // must be there when the call returns.
            EXPECT_EQ(Joined(g_Hooks), step.hooks);
        }
    }
}

TEST_F(UiFormTest, PausedFormsAreHiddenAndGetNoUpdates) {
    Open("A");
    Open("B", true);
    UIForm* a = Find("A");
    UIForm* b = Find("B");
    EXPECT_FALSE(a->Handle()->activeSelf());
    EXPECT_TRUE(b->Handle()->activeSelf());
    EXPECT_EQ(ui->GetUIGroup("Default")->CurrentUIForm(), b);
    EXPECT_EQ(b->DepthInUIGroup(), 2);
    auto* logicA = static_cast<ProbeFormLogic*>(a->Logic());
    auto* logicB = static_cast<ProbeFormLogic*>(b->Logic());
    // Opening steps frames too, so the counters may already be above zero and only the differences
    // count.
    int beforeA = logicA->updates, beforeB = logicB->updates;
    Frames(3);
    EXPECT_EQ(logicA->updates, beforeA);
    EXPECT_EQ(logicB->updates, beforeB + 3);
    // Closing B resumes A within the call: its object is active at once, but its next update waits
    // for a frame.
    ui->CloseUIForm(b);
    EXPECT_TRUE(a->Handle()->activeSelf());
    EXPECT_EQ(ui->GetUIGroup("Default")->UIFormCount(), 1);
    Frames(1);
    EXPECT_EQ(logicA->updates, beforeA + 1);
}

TEST_F(UiFormTest, ShutdownClosesOpenFormsWithTheShutdownFlag) {
    Open("A");
    g_Hooks.clear();
    // Destroying the component's object is the shutdown. The form gets Close alone, without the
    // Cover, Pause and Recycle of an ordinary close, and ui dangles from here on.
    Engine::Object::DestroyImmediate(ui->gameObject());
    EXPECT_EQ(Joined(g_Hooks), "A.Close(shutdown)");
    EXPECT_EQ(Components::Get<UIComponent>(), nullptr);
}

}  // namespace
