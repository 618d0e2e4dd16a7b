/*
 * Drives the scene component through loads, unloads and refused requests, and checks both its own
 * state queries and the engine's scene list. SetUp puts the component on an object beside the
 * event and resource components it works with, and subscribes handlers that turn scene events into
 * short text lines. A test makes requests, steps frames so that they are carried out, then drains
 * the lines with Take and compares them in order. A global counter shows how often a component
 * inside a loaded scene woke.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/event/EventComponent.h"
#include "framework/event/SceneEventArgs.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"
#include "support/EngineTest.h"

using namespace Framework;

namespace {

// Global because the probes come from scene files, so a test has no pointer to ask. SetUp resets
// it, which keeps one test's count out of the next.
int g_ProbeAwakes = 0;

class SceneProbe : public Engine::MonoBehaviour {
  public:
    std::string label;
    void Reflect(Engine::FieldVisitor& v) override { v.Field("label", label); }
    void Awake() override { ++g_ProbeAwakes; }
};

// A null scene gives an empty list, so a load that failed shows up as a mismatch in the comparison
// instead of a crash.
std::vector<std::string> RootNames(Engine::Scene* scene) {
    std::vector<std::string> names;
    if (scene)
        for (auto* r : scene->GetRootGameObjects()) names.push_back(r->name());
    return names;
}

class SceneComponentTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered before a test loads a scene, so the type name can be resolved when the
        // scene's objects are built.
        Engine::ComponentRegistry::Register<SceneProbe>("SceneProbe");
        g_ProbeAwakes = 0;
        auto* go = Engine::GameObject::Create("Framework");
        // The last test makes a single-mode load and then still asks this object's component for
        // its state, so the object must outlive the scenes being closed.
        Engine::Object::DontDestroyOnLoad(go);
        events = go->AddComponent<EventComponent>();
        go->AddComponent<ResourceComponent>()->Manager().SetReadOnlyPath(std::string(DRELK_FIXTURES) +
                                                                         "/framework/res");
        scenes = go->AddComponent<SceneComponent>();
        events->Subscribe<LoadSceneSuccessEventArgs>([this](const void*, const LoadSceneSuccessEventArgs& e) {
            notices.push_back("loaded " + e.SceneAssetName + " " + Data(e.UserData));
        });
        events->Subscribe<LoadSceneFailureEventArgs>([this](const void*, const LoadSceneFailureEventArgs& e) {
            notices.push_back("load failed " + e.SceneAssetName + " " + Data(e.UserData));
            lastError = e.ErrorMessage;
        });
        events->Subscribe<LoadSceneUpdateEventArgs>([this](const void*, const LoadSceneUpdateEventArgs& e) {
            // The cast drops the fraction: progress 1.0 becomes "progress 100".
            notices.push_back("progress " + std::to_string(static_cast<int>(e.Progress * 100)));
        });
        events->Subscribe<UnloadSceneSuccessEventArgs>(
            [this](const void*, const UnloadSceneSuccessEventArgs& e) {
                notices.push_back("unloaded " + e.SceneAssetName + " " + Data(e.UserData));
            });
        events->Subscribe<UnloadSceneFailureEventArgs>(
            [this](const void*, const UnloadSceneFailureEventArgs& e) {
                notices.push_back("unload failed " + e.SceneAssetName + " " + Data(e.UserData));
            });
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::ComponentRegistry::Unregister("SceneProbe");
    }
    // The pointer form of any_cast gives null for an empty value or another type, so a request
    // without string data shows as "-" instead of throwing.
    static std::string Data(const std::any& d) {
        auto* s = std::any_cast<std::string>(&d);
        return s ? *s : "-";
    }
    // Hands over the lines gathered since the last call. The clear is needed because a moved-from
    // vector is not guaranteed to be empty.
    std::vector<std::string> Take() {
        auto out = std::move(notices);
        notices.clear();
        return out;
    }

    EventComponent* events = nullptr;
    SceneComponent* scenes = nullptr;
    std::vector<std::string> notices;
    std::string lastError;
};

const std::string kHome = "Assets/Scenes/Home.json";

TEST_F(SceneComponentTest, LoadBuildsTheRootsOnALaterFrameAndUnloadRemovesThem) {
    // The call only starts the request: until a frame runs there is no notice and the engine has
    // no such scene.
    scenes->LoadScene(kHome, 0, std::string("req"));
    EXPECT_TRUE(scenes->SceneIsLoading(kHome));
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Home"), nullptr);

    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"progress 100", "loaded " + kHome + " req"}));
    EXPECT_TRUE(scenes->SceneIsLoaded(kHome));
    EXPECT_EQ(scenes->GetLoadedSceneAssetNames(), std::vector<std::string>{kHome});
    Engine::Scene* home = scenes->GetScene(kHome);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->name(), "Home");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene(), home);
    EXPECT_EQ(RootNames(home), (std::vector<std::string>{"HomeCamera", "HomeCanvas"}));
    EXPECT_EQ(g_ProbeAwakes, 1) << "the scene's objects woke when they joined it";
    // Index 1 is HomeCanvas, by the root order checked above.
    EXPECT_NE(home->GetRootGameObjects()[1]->transform()->Find("TopBar"), nullptr);

    scenes->UnloadScene(kHome, std::string("bye"));
    EXPECT_TRUE(scenes->SceneIsUnloading(kHome));
    EXPECT_NE(Engine::SceneManager::GetSceneByName("Home"), nullptr) << "not inside the call";
    Frames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"unloaded " + kHome + " bye"});
    EXPECT_FALSE(scenes->SceneIsLoaded(kHome));
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Home"), nullptr);
}

TEST_F(SceneComponentTest, MissingOrBrokenScenesFailWithTheFailureNotice) {
    scenes->LoadScene("Assets/Scenes/Nowhere.json", 0, std::string("a"));
    scenes->LoadScene("Assets/Scenes/Broken.json", 0, std::string("b"));
    // Both requests end within one frame, are reported in the order they were made, and give no
    // progress line.
    Frames(1);
    auto got = Take();
    EXPECT_EQ(got, (std::vector<std::string>{"load failed Assets/Scenes/Nowhere.json a",
                                             "load failed Assets/Scenes/Broken.json b"}));
    EXPECT_TRUE(scenes->GetLoadedSceneAssetNames().empty());
    EXPECT_TRUE(scenes->GetLoadingSceneAssetNames().empty());
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Nowhere"), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName("Broken"), nullptr);
}

TEST_F(SceneComponentTest, RequestsThatClashWithTheSceneStateAreRefused) {
    scenes->UnloadScene(kHome, std::string("x"));  // not loaded
    scenes->LoadScene(kHome, 0, std::string("first"));
    scenes->LoadScene(kHome, 0, std::string("second"));  // loading already
    scenes->UnloadScene(kHome, std::string("early"));    // still loading
    Frames(2);
    // Each refused request answers with its own user data, while the load named "first" goes on
    // undisturbed and finishes after the refusals.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"unload failed " + kHome + " x", "load failed " + kHome + " second",
                                        "unload failed " + kHome + " early", "progress 100",
                                        "loaded " + kHome + " first"}));
    scenes->LoadScene(kHome, 0, std::string("again"));  // loaded already
    // No user data is passed here, which is why the notice below ends in "-".
    scenes->UnloadScene(kHome);
    // A load made during an unload is refused, not queued until the unload is done.
    scenes->LoadScene(kHome, 0, std::string("while unloading"));
    Frames(2);
    auto got = Take();
    // An assert, because the lines below index into the list.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], "load failed " + kHome + " again");
    EXPECT_EQ(got[1], "load failed " + kHome + " while unloading");
    EXPECT_EQ(got[2], "unloaded " + kHome + " -");
    // Once unloaded it loads again.
    scenes->LoadScene(kHome);
    Frames(1);
    EXPECT_TRUE(scenes->SceneIsLoaded(kHome));
    // One wake for the first load and one for the reload; the refused loads built no objects.
    EXPECT_EQ(g_ProbeAwakes, 2);
}

TEST_F(SceneComponentTest, EngineLoadsByNameReadTheSceneFile) {
    // The engine call returns the finished scene at once, without a frame step, and gives null for
    // a name it cannot load.
    Engine::Scene* single = Engine::SceneManager::LoadScene("Single", Engine::LoadSceneMode::Additive);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(RootNames(single), std::vector<std::string>{"OnlyRoot"});
    EXPECT_EQ(Engine::SceneManager::LoadScene("Nowhere", Engine::LoadSceneMode::Additive), nullptr);

    // A single-mode engine load closes the framework's scenes; the component notices.
    scenes->LoadScene(kHome);
    Frames(1);
    ASSERT_TRUE(scenes->SceneIsLoaded(kHome));
    Engine::SceneManager::LoadScene("Single");
    // Checked with no frame in between, so the component's answer has to be right as soon as the
    // engine has closed the scene.
    EXPECT_FALSE(scenes->SceneIsLoaded(kHome));
}

}  // namespace
