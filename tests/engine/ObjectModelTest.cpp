/*
 * Checks the life of objects, components, scenes and game time by running real frames and
 * comparing what happened with an exact expected order. Probe components write each lifecycle hook
 * to one global log, while updates are only counted, so a test can compare the whole log or just
 * its last entry. The fixture empties that log before each test, and tests that care about a later
 * step empty it again after building their objects. Ref handles are used wherever an object may
 * die, since a raw pointer can't be asked whether its object still exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {
std::vector<std::string> g_Log;

class Probe : public MonoBehaviour {
  public:
    // Prefix of every log entry, so that probes on several objects can be told apart in the one
    // log.
    std::string tagName = "p";
    void Awake() override { g_Log.push_back(tagName + ".Awake"); }
    void OnEnable() override { g_Log.push_back(tagName + ".OnEnable"); }
    void Start() override { g_Log.push_back(tagName + ".Start"); }
    // Counted and not logged: otherwise a test that runs frames couldn't rely on the last log
    // entry being a lifecycle hook.
    void Update() override { ++updates; }
    void OnDisable() override { g_Log.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_Log.push_back(tagName + ".OnDestroy"); }
    int updates = 0;
};

class NamedProbe : public Probe {
  public:
    // The name is set in the constructor because AddComponent runs Awake and OnEnable before it
    // returns; setting it afterwards would log those two under "p".
    explicit NamedProbe(std::string n) { tagName = std::move(n); }
};

// Adds a component from inside Update, to check when its Start and Update come.
class Spawner : public MonoBehaviour {
  public:
    Probe* spawned = nullptr;
    void Update() override {
        // The pointer doubles as the guard that keeps later updates from adding another probe.
        if (!spawned) spawned = gameObject()->AddComponent<NamedProbe>("late");
    }
};

// Builds a new root object as it goes, as a close action that redraws a screen at quit does.
class BuildsOnDestroy : public MonoBehaviour {
  public:
    void OnDestroy() override { GameObject::Create("Redrawn"); }
};
}  // namespace

class ObjectModelTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so hooks that run during it leave nothing in the log.
        g_Log.clear();
    }
};

TEST_F(ObjectModelTest, AddComponentRunsAwakeAndOnEnableInsideTheCall) {
    auto* go = GameObject::Create("A");
    auto* p = go->AddComponent<Probe>();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    EXPECT_EQ(p->updates, 0);
    // Start waits for the first frame and comes before that frame's Update, hence one update
    // already counted when Start is the last entry.
    Frames(1);
    EXPECT_EQ(g_Log.back(), "p.Start");
    EXPECT_EQ(p->updates, 1);
}

TEST_F(ObjectModelTest, InactiveObjectWakesOnFirstActivation) {
    auto* go = GameObject::Create("A");
    // Must come before AddComponent: on an active object Awake would run inside that call.
    go->SetActive(false);
    go->AddComponent<Probe>();
    EXPECT_TRUE(g_Log.empty());
    go->SetActive(true);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(ObjectModelTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* go = GameObject::Create("A");
    auto* s = go->AddComponent<Spawner>();
    Frames(1);
    // ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(s->spawned, nullptr);
    EXPECT_EQ(s->spawned->updates, 0);
    // The last entry is still OnEnable, so the frame that added the probe gave it no Start either.
    // Both Start and the first Update come in the second frame.
    EXPECT_EQ(g_Log.back(), "late.OnEnable");
    Frames(1);
    EXPECT_EQ(s->spawned->updates, 1);
    EXPECT_NE(std::find(g_Log.begin(), g_Log.end(), "late.Start"), g_Log.end());
}

TEST_F(ObjectModelTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* go = GameObject::Create("Doomed");
    go->AddComponent<Probe>();
    Ref<GameObject> ref(go);
    // Destroy only marks the object: until the frame ends it is alive and can still be found by
    // name.
    Object::Destroy(go);
    EXPECT_TRUE(ref);
    EXPECT_EQ(GameObject::Find("Doomed"), go);
    Frames(1);
    EXPECT_FALSE(ref);
    // From here on the raw pointer may not be dereferenced; the Ref reads as null, and using it
    // throws instead of touching freed memory.
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    EXPECT_EQ(g_Log.back(), "p.OnDestroy");
    EXPECT_THROW(ref->name(), MissingReferenceError);
}

TEST_F(ObjectModelTest, DestroyWithDelayWaitsForGameTime) {
    auto* go = GameObject::Create("Later");
    Ref<GameObject> ref(go);
    Object::Destroy(go, 0.5f);
    // Checked on both sides of the 0.5 s delay, at 0.4 s and at 0.6 s in total.
    Runtime::RunSeconds(0.4);
    EXPECT_TRUE(ref);
    Runtime::RunSeconds(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModelTest, DestroyImmediateRunsHooksAndEmptiesRefsAtOnce) {
    auto* parent = GameObject::Create("P");
    parent->AddComponent<NamedProbe>("parent");
    auto* child = GameObject::Create("C", parent->transform());
    child->AddComponent<NamedProbe>("child");
    Ref<GameObject> childRef(child);
    // Drops the Awake and OnEnable entries from building the tree, leaving just the teardown to
    // compare.
    g_Log.clear();
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    // The whole tree is disabled first, parent before child, and only then destroyed in the same
    // order. So in OnDestroy every probe of the tree has already had its OnDisable.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                                               "child.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0u);
}

// Liveness is asked of Refs only: a raw pointer cannot tell its object from a new one at its address.
template <class P>
concept AskableForLiveness = requires(P p) {
    // The qualified name asks for the free function, not the IsAlive member that objects have
    // themselves.
    Engine::IsAlive(p);
};
// Checked at compile time: adding an overload that accepts raw pointers would stop this file from
// building.
static_assert(!AskableForLiveness<GameObject*> && !AskableForLiveness<const Object*>);
static_assert(AskableForLiveness<Ref<GameObject>>);

TEST_F(ObjectModelTest, ARefStaysDeadWhenANewObjectTakesItsAddress) {
    auto* first = GameObject::Create("First");
    Ref<GameObject> ref(first);
    // Kept only to be compared with later addresses, never dereferenced.
    const void* address = first;
    Object::DestroyImmediate(first);
    EXPECT_FALSE(IsAlive(ref));
    // The allocator usually hands the address out again at once; a sanitizer's quarantine never
    // does, and then the check above is the whole test.
    GameObject* next = nullptr;
    // Objects that land elsewhere are left alive, so their addresses stay taken and each try has
    // to get a different one. The loop ends at the first match or after 64 tries.
    for (int i = 0; i < 64 && !next; ++i)
        if (auto* g = GameObject::Create("Next"); g == address) next = g;
    if (!next) return;
    EXPECT_TRUE(next->IsAlive());
    EXPECT_FALSE(IsAlive(ref));
    EXPECT_EQ(ref.get(), nullptr);
    // Both refer to the same address, so equality has to go by the object's identity and not by
    // the pointer alone.
    EXPECT_FALSE(ref == Ref<GameObject>(next));
}

TEST_F(ObjectModelTest, DestroyingAComponentLeavesTheObject) {
    auto* go = GameObject::Create("A");
    auto* p = go->AddComponent<Probe>();
    Ref<Probe> ref(p);
    // Destroying a component takes effect at once too, and its owner lives on without it.
    Object::DestroyImmediate(p);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(go && go->IsAlive());
}

TEST_F(ObjectModelTest, EnableAndDisableFollowHierarchyOrder) {
    auto* root = GameObject::Create("Root");
    root->AddComponent<NamedProbe>("root");
    auto* a = GameObject::Create("A", root->transform());
    a->AddComponent<NamedProbe>("a");
    auto* a1 = GameObject::Create("A1", a->transform());
    a1->AddComponent<NamedProbe>("a1");
    auto* b = GameObject::Create("B", root->transform());
    b->AddComponent<NamedProbe>("b");
    auto* off = GameObject::Create("Off", root->transform());
    // Switched off before its probe is added, so that probe never wakes and must not show up in
    // either list below.
    off->SetActive(false);
    off->AddComponent<NamedProbe>("off");
    g_Log.clear();

    root->SetActive(false);
    // Depth first: a parent, then each child with its whole subtree, in sibling order. That puts
    // a1 before b. Enabling below uses the same order, not the reverse.
    EXPECT_EQ(g_Log,
              (std::vector<std::string>{"root.OnDisable", "a.OnDisable", "a1.OnDisable", "b.OnDisable"}));
    EXPECT_FALSE(a1->activeInHierarchy());
    // Switching off an ancestor changes only activeInHierarchy. The object's own flag is kept,
    // which is how root's reactivation knows to wake a1 but not "Off".
    EXPECT_TRUE(a1->activeSelf());
    g_Log.clear();
    root->SetActive(true);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"root.OnEnable", "a.OnEnable", "a1.OnEnable", "b.OnEnable"}));
    EXPECT_FALSE(off->activeInHierarchy());
}

TEST_F(ObjectModelTest, DisabledComponentGetsNoUpdate) {
    auto* go = GameObject::Create("A");
    auto* p = go->AddComponent<Probe>();
    Frames(1);
    p->SetEnabled(false);
    // OnDisable runs inside SetEnabled, without waiting for a frame.
    EXPECT_EQ(g_Log.back(), "p.OnDisable");
    Frames(2);
    EXPECT_EQ(p->updates, 1);
    p->SetEnabled(true);
    Frames(1);
    // One update before disabling, none in the two frames while disabled, one after enabling.
    EXPECT_EQ(p->updates, 2);
}

TEST_F(ObjectModelTest, FindByPathAndByNameIncludesInactive) {
    auto* root = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", root->transform());
    auto* btn = GameObject::Create("BtnClose", panel->transform());
    panel->SetActive(false);
    // A path given to a transform starts at its children and leaves out its own name;
    // GameObject::Find below takes the path from the root, or a bare name at any depth.
    EXPECT_EQ(root->transform()->Find("Panel/BtnClose"), btn->transform());
    EXPECT_EQ(root->transform()->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/BtnClose"), btn);
    EXPECT_EQ(GameObject::Find("BtnClose"), btn);
    EXPECT_EQ(btn->Path(), "Canvas/Panel/BtnClose");
    // The search includes the object it starts from, so root's own transform comes first.
    EXPECT_EQ(root->GetComponentInChildren<Transform>(true), root->transform());
}

TEST_F(ObjectModelTest, GetComponentsRespectInactiveFlag) {
    auto* root = GameObject::Create("R");
    root->AddComponent<Probe>();
    auto* child = GameObject::Create("C", root->transform());
    child->AddComponent<Probe>();
    child->SetActive(false);
    // Inactive objects are skipped unless the flag is passed; root itself counts in both searches.
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
    auto* bare = GameObject::Create("Bare", child->transform());
    EXPECT_EQ(bare->GetComponentInParent<Probe>(true), child->GetComponent<Probe>());
    EXPECT_EQ(bare->GetComponentInParent<Probe>(), root->GetComponent<Probe>());  // inactive ones skipped
}

TEST_F(ObjectModelTest, SiblingIndexAndReparenting) {
    auto* root = GameObject::Create("R");
    auto* a = GameObject::Create("A", root->transform());
    auto* b = GameObject::Create("B", root->transform());
    auto* c = GameObject::Create("C", root->transform());
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), c->transform());
    // The order is now C, A, B, which puts A at index 1.
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    b->transform()->SetParent(a->transform());
    EXPECT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(b->transform()->parent(), a->transform());
    // A cycle is refused.
    a->transform()->SetParent(b->transform());
    // The refused call leaves the old parent in place and does not detach the object.
    EXPECT_EQ(a->transform()->parent(), root->transform());
}

TEST_F(ObjectModelTest, TransformPointAndInverse) {
    auto* p = GameObject::Create("P");
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    p->transform()->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("C", p->transform());
    c->transform()->SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1,0,0) becomes (2,0,0), turns by 90 degrees into
    // (0,2,0) and moves to (10,2,0). The inverse undoes these in the opposite order and returns to
    // (1,0,0).
    Vector3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    Vector3 back = p->transform()->InverseTransformPoint(w);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    // Keeping the world position across a reparent.
    c->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(c->transform()->position().y, 2, 1e-4);
    // With no parent left to supply it, the scale of 2 must have moved into the child itself.
    EXPECT_NEAR(c->transform()->lossyScale().x, 2, 1e-4);
}

TEST_F(ObjectModelTest, RectTransformAnchorsAndPivot) {
    auto* canvas = GameObject::CreateUI("Canvas");
    auto* crt = canvas->rectTransform();
    crt->SetSizeDelta({1000, 2000});
    auto* child = GameObject::CreateUI("C", crt);
    auto* rt = child->rectTransform();
    rt->SetAnchorMin({0, 0});
    // The anchors span the parent's full width along its bottom edge. Width is then relative, 1000
    // - 100 = 900, while height has no span to add to and is simply 300.
    rt->SetAnchorMax({1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({-100, 300});
    rt->SetAnchoredPosition({0, 50});
    Rect r = rt->rect();
    EXPECT_FLOAT_EQ(r.width, 900);
    EXPECT_FLOAT_EQ(r.height, 300);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corner 0 is bottom left and corner 2 top right. The parent runs from -1000 to 1000 in y, so
    // the bottom is -1000 + 50 = -950 and the top -950 + 300 = -650.
    EXPECT_FLOAT_EQ(corners[0].x, -450);  // parent's rect is centred on its pivot
    EXPECT_FLOAT_EQ(corners[0].y, -950);
    EXPECT_FLOAT_EQ(corners[2].y, -650);
    // The right edge stays at 450 while the left moves to -500 + 20 = -480, so the width is 930.
    rt->SetOffsetMin({20, 50});
    EXPECT_FLOAT_EQ(rt->rect().width, 930);  // the left edge moved out from 50 to 20
}

TEST_F(ObjectModelTest, AddingRectTransformReplacesThePlainOne) {
    auto* go = GameObject::Create("G");
    go->transform()->SetLocalPosition({3, 4, 5});
    auto* rt = go->AddComponent<RectTransform>();
    // The object has one transform at a time, so transform() must be asked again after this
    // AddComponent. The position carries over, including z, which the anchored position has no
    // room for.
    EXPECT_EQ(go->transform(), rt);
    EXPECT_EQ(go->rectTransform(), rt);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 3);
    EXPECT_FLOAT_EQ(rt->localPosition().z, 5);
}

TEST_F(ObjectModelTest, SingleSceneLoadKeepsOnlyPersistentObjects) {
    auto* keep = GameObject::Create("Keep");
    auto* lose = GameObject::Create("Lose");
    Object::DontDestroyOnLoad(keep);
    Ref<GameObject> keepRef(keep), loseRef(lose);
    std::vector<std::string> loaded;
    // The event is static and the handler refers to a local vector, so the Clear at the end is
    // needed: a later test's scene load would otherwise call into a vector that is gone.
    SceneManager::sceneLoaded().Add([&](Scene* s, LoadSceneMode) { loaded.push_back(s->name()); });
    SceneManager::LoadScene("Home");
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(loseRef);
    EXPECT_EQ(loaded, std::vector<std::string>{"Home"});
    // An additive load leaves the current scene active, so objects created afterwards still go to
    // "Home".
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
    EXPECT_TRUE(SceneManager::UnloadScene("Overlay"));
    EXPECT_EQ(GameObject::Find("Keep"), keep);
    SceneManager::sceneLoaded().Clear();
}

// What a hook builds while scenes are torn down (a quit, a scene change) lands in none of the
// scenes going nor in one already freed, and goes with them.
TEST_F(ObjectModelTest, ObjectsBuiltWhileScenesAreTornDownGoWithThem) {
    SceneManager::LoadScene("Home");
    GameObject::Create("Screen")->AddComponent<BuildsOnDestroy>();
    // Tearing down "Home" runs the hook, which creates "Redrawn" in the middle of the load. It
    // must not turn up in "Level".
    SceneManager::LoadScene("Level");
    EXPECT_EQ(GameObject::Find("Redrawn"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Level");

    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    GameObject::Create("Screen")->AddComponent<BuildsOnDestroy>();
    auto* persistent = GameObject::Create("Ui");
    persistent->AddComponent<BuildsOnDestroy>();
    Object::DontDestroyOnLoad(persistent);
    // Reset also takes the persistent object, whose hook builds one more "Redrawn", and leaves a
    // single scene behind.
    SceneManager::Reset();
    EXPECT_EQ(GameObject::Find("Redrawn"), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(ObjectModelTest, FailedSceneBuildIsReportedAndLeavesAScene) {
    // A builder that returns false fails the load: LoadScene gives null, but there is still an
    // active scene to create objects in.
    SceneManager::SetSceneBuilder([](Scene& s) { return s.name() != "Missing"; });
    EXPECT_EQ(SceneManager::LoadScene("Missing"), nullptr);
    EXPECT_NE(SceneManager::GetActiveScene(), nullptr);
    EXPECT_NE(SceneManager::LoadScene("There"), nullptr);
    // The builder is static, so it is taken out again before other tests load scenes.
    SceneManager::SetSceneBuilder(nullptr);
}

TEST_F(ObjectModelTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
    Frames(1);
    float t0 = Time::time(), r0 = Time::realtimeSinceStartup();
    Time::SetTimeScale(0);
    // Ten frames are 10/45 = 0.222 s of real time, just above the 0.2 s asked for below. Frames
    // are counted whatever the scale, 1 + 10 = 11.
    Frames(10);
    EXPECT_FLOAT_EQ(Time::time(), t0);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_GT(Time::realtimeSinceStartup(), r0 + 0.2f);
    EXPECT_EQ(Time::frameCount(), 11);
}
