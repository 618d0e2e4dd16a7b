/*
 * Checks the order of procedure hooks, the data passed between procedures, and how the framework
 * builder and base component behave. Two recording procedures append their hooks to a shared list:
 * the first stores values in the owner as it enters, and the second reads them back when it is
 * entered. The fixture adds both and names the entrance before any frame runs, because start-up
 * happens on the first frame. The two tests without the fixture reset the runtime themselves.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "framework/base/BaseComponent.h"
#include "framework/base/Log.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/core/FrameworkComponent.h"
#include "framework/core/TypeName.h"
#include "framework/event/EventComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/ui/UIComponent.h"
#include "support/EngineTest.h"

using namespace Framework;

namespace {

// The log helper in the last test writes here too, so a test clears the list before the part it
// wants to compare.
std::vector<std::string> g_Calls;

// Records its hooks as "<name>.<hook>".
class Recording : public ProcedureBase {
  public:
    // A one-shot request: the test sets it, and the next update of ProcedureFirst clears it and
    // changes state.
    bool goNext = false;

  protected:
    // Inside the procedures this name hides the framework's own Log.
    void Log(const std::string& what) { g_Calls.push_back(Name() + "." + what); }
    void OnInit(ProcedureOwner&) override { Log("Init"); }
    void OnEnter(ProcedureOwner&) override { Log("Enter"); }
    void OnLeave(ProcedureOwner&, bool shutdown) override { Log(shutdown ? "Leave(shutdown)" : "Leave"); }
    void OnDestroy(ProcedureOwner&) override { Log("Destroy"); }
};

// Declared early because ProcedureFirst names it as the target of its change.
class ProcedureSecond;

// Hands data on and, when told, changes to ProcedureSecond from its update.
class ProcedureFirst final : public Recording {
  protected:
    void OnEnter(ProcedureOwner& owner) override {
        Recording::OnEnter(owner);
        owner.SetData("NextSceneId", 2);
        owner.SetData("IsHomePage", true);
        // Given as a string literal but read back as std::string.
        owner.SetData("Title", "home");
        // 1 << 40 does not fit in 32 bits, so a value narrowed on the way would fail the test. The
        // type is spelled out to match the one ProcedureSecond asks for.
        owner.SetData<int64_t>("Stamp", int64_t{1} << 40);
        owner.SetData("Progress", 0.5f);
        owner.SetData("UpdatableList", std::vector<int>{4, 5});
    }
    void OnUpdate(ProcedureOwner& owner, float, float) override {
        if (!goNext) return;
        // Cleared before the change, so that entering this procedure again would not send it
        // straight on.
        goNext = false;
        ChangeState<ProcedureSecond>(owner);
        // The change has happened by the time ChangeState returns.
        g_Calls.push_back("after change: " + owner.CurrentStateName());
    }
};

class ProcedureSecond final : public Recording {
  public:
    int nextSceneId = 0;
    bool isHome = false;
    std::string title;
    int64_t stamp = 0;
    float progress = 0;
    std::vector<int> list;
    // Starts with a text that is neither the stored value nor the default, so a read that never
    // ran can be told from one that fell back.
    std::string wrongTypeRead = "unset";

  protected:
    void OnEnter(ProcedureOwner& owner) override {
        Recording::OnEnter(owner);
        nextSceneId = owner.GetData<int>("NextSceneId");
        isHome = owner.GetData<bool>("IsHomePage");
        title = owner.GetData<std::string>("Title");
        stamp = owner.GetData<int64_t>("Stamp");
        progress = owner.GetData<float>("Progress");
        // FindData gives the stored std::any itself, or null if there is no such entry. The
        // any_cast needs the exact type that was stored and throws on another.
        if (const std::any* v = owner.FindData("UpdatableList")) list = std::any_cast<std::vector<int>>(*v);
        owner.RemoveData("UpdatableList");
        wrongTypeRead = owner.GetData<std::string>("NextSceneId", "default");
    }
};

// Left out of SetUp on purpose of the test that changes to a procedure the machine does not know.
class ProcedureNeverAdded final : public ProcedureBase {};

class ProcedureTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Calls.clear();
        root = Engine::GameObject::Create("Framework");
        procedures = root->AddComponent<ProcedureComponent>();
        first = procedures->AddProcedure<ProcedureFirst>();
        second = procedures->AddProcedure<ProcedureSecond>();
        // Adding has to come before the first frame; once the machine has started, AddProcedure
        // returns null.
        procedures->SetEntranceProcedure<ProcedureFirst>();
    }
    Engine::GameObject* root = nullptr;
    ProcedureComponent* procedures = nullptr;
    ProcedureFirst* first = nullptr;
    ProcedureSecond* second = nullptr;
};

std::vector<std::string> Calls(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

TEST_F(ProcedureTest, AllInitialiseAtStartThenTheEntranceEntersAndChangesLeaveThenEnter) {
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(procedures->CurrentProcedureName(), "");
    Frames(1);
    // Every added procedure is initialised, in the order of adding, before the entrance is
    // entered.
    EXPECT_EQ(g_Calls, Calls({"ProcedureFirst.Init", "ProcedureSecond.Init", "ProcedureFirst.Enter"}));
    EXPECT_EQ(procedures->CurrentProcedure(), first);
    EXPECT_EQ(procedures->CurrentProcedureName(), "ProcedureFirst");

    g_Calls.clear();
    first->goNext = true;
    Frames(1);
    // Leave and Enter both run inside ChangeState, so the line that ProcedureFirst writes after
    // the call comes last.
    EXPECT_EQ(g_Calls,
              Calls({"ProcedureFirst.Leave", "ProcedureSecond.Enter", "after change: ProcedureSecond"}));
    EXPECT_EQ(procedures->CurrentProcedure(), second);
    // The time restarts at zero on the frame of the change, then grows by one deltaTime for each
    // of the two frames that follow.
    EXPECT_FLOAT_EQ(procedures->CurrentProcedureTime(), 0.0f);
    Frames(2);
    EXPECT_NEAR(procedures->CurrentProcedureTime(), 2 * Engine::Time::deltaTime(), 1e-5);

    g_Calls.clear();
    Engine::Object::DestroyImmediate(root);
    // Just the current procedure gets a Leave, marked as shutdown; after it both are destroyed in
    // the order they were added.
    EXPECT_EQ(g_Calls, Calls({"ProcedureSecond.Leave(shutdown)", "ProcedureFirst.Destroy",
                              "ProcedureSecond.Destroy"}));
}

TEST_F(ProcedureTest, DataTravelsBetweenProceduresWithItsType) {
    Frames(1);
    first->goNext = true;
    Frames(1);
    EXPECT_EQ(second->nextSceneId, 2);
    EXPECT_TRUE(second->isHome);
    EXPECT_EQ(second->title, "home");
    EXPECT_EQ(second->stamp, int64_t{1} << 40);
    EXPECT_FLOAT_EQ(second->progress, 0.5f);
    EXPECT_EQ(second->list, (std::vector<int>{4, 5}));
    EXPECT_EQ(second->wrongTypeRead, "default") << "an int read as text gives the default";

    ProcedureOwner* fsm = procedures->ProcedureFsm();
    EXPECT_FALSE(fsm->HasData("UpdatableList"));
    EXPECT_TRUE(fsm->HasData("NextSceneId"));
    EXPECT_EQ(fsm->GetData<int>("Missing", -1), -1);
    fsm->SetData("NextSceneId", 5);  // overwriting keeps one entry
    EXPECT_EQ(fsm->GetData<int>("NextSceneId"), 5);
    EXPECT_FALSE(fsm->RemoveData("Missing"));
}

TEST_F(ProcedureTest, ChangingToAnUnknownProcedureKeepsTheCurrentOne) {
    Frames(1);
    g_Calls.clear();
    // The refusal comes before any hook: the current procedure does not get a Leave, so the list
    // stays empty.
    EXPECT_FALSE(procedures->ProcedureFsm()->ChangeState<ProcedureNeverAdded>());
    EXPECT_EQ(procedures->CurrentProcedure(), first);
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(procedures->AddProcedure<ProcedureNeverAdded>(), nullptr) << "too late once started";
}

TEST(ProcedureEntryTest, BuilderMakesTheComponentsInSlotOrder) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::SetCurrentClock(clock);
    Engine::Runtime::Reset();
    Engine::GameObject* root = FrameworkBuilder::Build();
    EXPECT_EQ(root->scene(), Engine::SceneManager::PersistentScene());
    std::vector<std::string> names;
    // typeid on the dereferenced pointer gives the component's real class, not FrameworkComponent.
    for (FrameworkComponent* c : Components::All()) names.push_back(ShortTypeName(typeid(*c)));
    EXPECT_EQ(names, Calls({"BaseComponent", "DataNodeComponent", "DebuggerComponent", "EntityComponent",
                            "EventComponent", "FsmComponent", "NetworkComponent", "ObjectPoolComponent",
                            "ProcedureComponent", "UIComponent"}));

    // A slot supplied from outside lands in its place (Localization, between Fsm and Network).
    Engine::Runtime::Reset();
    struct LocalizationStandIn final : FrameworkComponent {};
    FrameworkBuilder::SetFactory(FrameworkSlot::Localization, [](Engine::GameObject& go) {
        return go.AddComponent<LocalizationStandIn>();
    });
    FrameworkBuilder::Build();
    // Counting from 0: Base, DataNode, Debugger, Entity, Event and Fsm take 0 to 5, so
    // Localization is 6 and Network moves to 7.
    EXPECT_EQ(ShortTypeName(typeid(*Components::All()[6])), "LocalizationStandIn");
    EXPECT_NE(Components::Get<BaseComponent>(), nullptr);
    FrameworkBuilder::ResetFactories();

    // A second component of a type already present stays out of the lookup.
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    size_t before = Components::Count();
    other->AddComponent<EventComponent>();
    EXPECT_EQ(Components::Count(), before);
    EXPECT_NE(Components::Get<EventComponent>()->gameObject(), other);

    Engine::Runtime::Reset();
    EXPECT_EQ(Components::Count(), 0u);
    // Takes away the manual clock set at the top, since no fixture does it for this test.
    Engine::SetCurrentClock(nullptr);
}

TEST(ProcedureEntryTest, BaseComponentPausesAndRestoresTheGameSpeed) {
    Engine::Runtime::Reset();
    auto* base = Engine::GameObject::Create("Framework")->AddComponent<BaseComponent>();
    base->SetGameSpeed(2.0f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 2.0f);
    base->PauseGame();
    EXPECT_TRUE(base->IsGamePaused());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    // If the second pause saved the current speed, it would save 0 and ResumeGame could not bring
    // back 2.
    base->PauseGame();  // twice changes nothing
    base->ResumeGame();
    EXPECT_FLOAT_EQ(base->GameSpeed(), 2.0f);
    base->ResetNormalGameSpeed();
    EXPECT_TRUE(base->IsNormalGameSpeed());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
    base->SetFrameRate(30);
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    base->SetFrameRate(45);

    // The log facade goes through the helper the base component names.
    struct Capture final : LogHelper {
        void Write(LogLevel level, std::string_view m) override {
            g_Calls.push_back(std::to_string(int(level)) + " " + std::string(m));
        }
    };
    g_Calls.clear();
    Log::RegisterHelper("CaptureLogHelper", [] { return std::make_unique<Capture>(); });
    // An unregistered name is reported by false, and the next call can still choose a valid
    // helper.
    EXPECT_FALSE(base->SetLogHelperTypeName("NoSuchHelper"));
    EXPECT_TRUE(base->SetLogHelperTypeName("CaptureLogHelper"));
    Log::Warning("careful");
    Log::Fatal("gone");
    EXPECT_EQ(g_Calls, Calls({"2 careful", "4 gone"}));
    EXPECT_TRUE(base->SetLogHelperTypeName("DefaultLogHelper"));
    Log::Info("to the engine log");
    // Still the two lines from before: with the default helper back, Info no longer reaches
    // Capture.
    EXPECT_EQ(g_Calls.size(), 2u);
    Log::RegisterHelper("CaptureLogHelper", nullptr);
    Engine::Runtime::Reset();
}

}  // namespace
