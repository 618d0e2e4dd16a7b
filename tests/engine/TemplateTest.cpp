/*
 * Checks that object trees survive being copied, written to JSON and read back, and that bad input
 * is refused with a clear log line. Copies come from Instantiate, given either a live object or a
 * Template parsed from a file, a string or a JSON document. A probe component carries fields of
 * many kinds and appends its Awake and OnEnable calls to a global list, while the fixture gathers
 * warnings and errors through a log sink. The tests compare both lists with exact contents, so
 * they clear them before a step whose output must stand alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

using namespace Engine;
using json = nlohmann::json;

namespace {

// For poses that went through parent transforms, where rounding can creep in; values that are
// merely copied are compared exactly instead.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// Ends in a slash because file names are appended directly, both for loading and for the path
// expected in error lines.
const std::string kDir = std::string(DRELK_FIXTURES) + "/engine/templates/";

// Every hook call, "<hook> <object path>", in order.
std::vector<std::string> g_Events;

// Covers the kinds of field a template can hold, from numbers and text to lists, enums and free
// JSON. The initial values matter: the test for wrong-typed fields expects count 1 and a white
// tint to remain.
class TemplateProbe : public MonoBehaviour {
  public:
    enum class Mode { A, B, C };
    int count = 1;
    float speed = 0;
    std::string label;
    Color tint = Color::white();
    Vector2 offset;
    Quaternion turn;
    std::vector<int> ids;
    json extra;
    Mode mode = Mode::A;
    // Seen in Awake.
    bool foundLabel = false;
    // Shows whether the copy had already been placed under its parent when Awake ran; reading the
    // position later could not tell.
    Vector3 awakePosition;

    // The names given here are the keys used in template files and in field warnings. foundLabel
    // and awakePosition stay out because they are results of Awake, not state to copy.
    void Reflect(FieldVisitor& v) override {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("tint", tint);
        v.Field("offset", offset);
        v.Field("turn", turn);
        v.Field("ids", ids);
        v.Field("extra", extra);
        v.Enum("mode", mode);
    }
    void Awake() override {
        // The path is built during the call, so it shows the name and parents the object had at
        // that moment.
        g_Events.push_back("Awake " + gameObject()->Path());
        // Finds the grandchild only if the whole tree was built before the first Awake.
        foundLabel = transform()->Find("Body/Label") != nullptr;
        awakePosition = transform()->position();
    }
    void OnEnable() override { g_Events.push_back("OnEnable " + gameObject()->Path()); }
};

// Never registered, so it has no type name to be copied or written under.
class Unlisted : public Component {};
// Exists to take over the name "TemplateProbe" in the registry test.
class OtherProbe : public Component {};

class TemplateTest : public ::testing::Test {
  protected:
    // The event list is a global and is emptied here, so hooks from an earlier test do not count.
    // The probe is registered anew each time because one test removes its name. The sink comes
    // last, so logs hold only what the test itself causes.
    void SetUp() override {
        SetCurrentClock(std::make_shared<ManualClock>());
        Runtime::Reset();
        RegisterEngineComponents();
        ComponentRegistry::Register<TemplateProbe>("TemplateProbe");
        g_Events.clear();
        sink = Log::AddSink([this](LogLevel level, std::string_view m) {
            if (level >= LogLevel::Warning)
                logs.push_back(std::string(Log::LevelName(level)) + " " + std::string(m));
        });
    }
    void TearDown() override {
        // The sink's lambda holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        Log::RemoveSink(sink);
        Runtime::Reset();
        SetCurrentClock(nullptr);
    }

    std::shared_ptr<const Template> Load(const std::string& file) { return Template::LoadFile(kDir + file); }

    // A live UI tree changed after creation: Root(Probe) / Body / Label(Probe, disabled), Root / Off.
    GameObject* MakeLiveTree() {
        // The probe's values are set away from their initializers, so a field lost in copying
        // shows up as a mismatch.
        GameObject* root = GameObject::CreateUI("Root");
        root->SetLayer(5);
        root->SetTag("Popup");
        root->rectTransform()->SetAnchorMin({0, 0.25f});
        root->rectTransform()->SetSizeDelta({320, 80});
        auto* p = root->AddComponent<TemplateProbe>();
        p->count = 7;
        p->speed = 1.5f;
        p->label = "changed";
        p->tint = {0.1f, 0.2f, 0.3f, 0.4f};
        p->offset = {3, -4};
        p->turn = Quaternion::Euler(0, 0, 30);
        p->ids = {9, 8};
        p->extra = {{"k", 1}};
        p->mode = TemplateProbe::Mode::C;
        root->AddComponent<Unlisted>();
        GameObject* body = GameObject::CreateUI("Body", root->transform());
        body->transform()->SetLocalScale({2, 2, 1});
        GameObject* label = GameObject::CreateUI("Label", body->transform());
        // The component is disabled while its object stays active; Off below is the opposite case,
        // an inactive object. Copies must keep the two apart.
        label->AddComponent<TemplateProbe>()->SetEnabled(false);
        GameObject::Create("Off", root->transform())->SetActive(false);
        return root;
    }

    size_t CountLogs(const std::string& prefix) const {
        size_t n = 0;
        // rfind with position 0 can only match at the start of the line, which makes it a prefix
        // test; the result adds 0 or 1.
        for (auto& l : logs) n += l.rfind(prefix, 0) == 0;
        return n;
    }

    int sink = 0;
    std::vector<std::string> logs;
};

TEST_F(TemplateTest, LiveCopyCarriesCurrentStateAndOnlyTheRootIsRenamed) {
    GameObject* original = MakeLiveTree();
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);

    EXPECT_EQ(copy->name(), "Root(Clone)");
    // No parent was given, so the copy lands in the active scene as a root.
    EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->tag(), "Popup");
    ASSERT_NE(copy->rectTransform(), nullptr);
    EXPECT_EQ(copy->rectTransform()->anchorMin(), Vector2(0, 0.25f));
    EXPECT_EQ(copy->rectTransform()->sizeDelta(), Vector2(320, 80));

    auto* p = copy->GetComponent<TemplateProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 7);
    EXPECT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->label, "changed");
    EXPECT_EQ(p->tint, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(p->offset, Vector2(3, -4));
    EXPECT_EQ(p->turn, Quaternion::Euler(0, 0, 30));
    EXPECT_EQ(p->ids, (std::vector<int>{9, 8}));
    EXPECT_EQ(p->extra, (json{{"k", 1}}));
    EXPECT_EQ(p->mode, TemplateProbe::Mode::C);

    // The unregistered component is left out, with a warning naming it.
    EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
    ASSERT_EQ(CountLogs("WARN"), 1u) << logs.size();
    EXPECT_NE(logs[0].find("Unlisted"), std::string::npos) << logs[0];

    Transform* label = copy->transform()->Find("Body/Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent()->localScale(), Vector3(2, 2, 1));
    auto* lp = label->GetComponent<TemplateProbe>();
    ASSERT_NE(lp, nullptr);
    EXPECT_FALSE(lp->enabled());
    // Its object is active in the hierarchy, so the disabled flag alone makes this false.
    EXPECT_FALSE(lp->isActiveAndEnabled());
    GameObject* off = copy->transform()->Find("Off")->gameObject();
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(copy->activeInHierarchy());

    // A component copied on its own returns its counterpart on the new object.
    auto* again = Instantiate(original->GetComponent<TemplateProbe>());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, original->GetComponent<TemplateProbe>());
    // Copying a component clones its whole object, hence the renamed root around it.
    EXPECT_EQ(again->gameObject()->name(), "Root(Clone)");
    EXPECT_EQ(again->count, 7);
}

TEST_F(TemplateTest, AwakeRunsOnceTheWholeTreeExistsAndSkipsInactiveParts) {
    auto tpl = Load("panel.json");
    ASSERT_NE(tpl, nullptr);
    GameObject* copy = Instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    // The events below already contain "(Clone)", so the root is renamed before any Awake runs.
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_TRUE(copy->GetComponent<TemplateProbe>()->foundLabel);
    // Depth first; the disabled Label probe wakes but is not enabled; Hidden does not wake at all.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"Awake Panel(Clone)", "OnEnable Panel(Clone)",
                                                  "Awake Panel(Clone)/Body/Label"}));

    // Hidden was skipped at creation; its first activation makes up for both hooks, Awake before
    // OnEnable.
    g_Events.clear();
    copy->transform()->Find("Hidden")->gameObject()->SetActive(true);
    EXPECT_EQ(g_Events,
              (std::vector<std::string>{"Awake Panel(Clone)/Hidden", "OnEnable Panel(Clone)/Hidden"}));

    // Values from the file: hex colour, Euler rotation, enum, lists, free JSON.
    auto* p = copy->GetComponent<TemplateProbe>();
    EXPECT_EQ(p->count, 3);
    // 128 of 255, about 0.502, is the hex byte 80; hence the tolerance.
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->tint.r, 1.0f);
    EXPECT_EQ(p->mode, TemplateProbe::Mode::C);
    EXPECT_EQ(p->ids, (std::vector<int>{4, 5}));
    EXPECT_EQ(p->extra["any"][0], "thing");
    EXPECT_NEAR(copy->transform()->localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->rectTransform()->anchorMax(), Vector2(1, 1));
    // The streamed part is evaluated only when the check fails, so logs[0] is not read from an
    // empty list.
    EXPECT_TRUE(logs.empty()) << logs[0];
}

TEST_F(TemplateTest, BadTemplatesFailWithOneLineNamingTheFileAndReason) {
    struct Case {
        std::string file, reason;
    } cases[] = {
        {"bad_json.json", "not valid JSON"},
        {"unknown_type.json", "unknown component type 'NoSuchWidget'"},
        {"malformed_node.json", "Panel/Body: \"active\" must be true or false"},
        {"no_such_file.json", "cannot read"},
    };
    for (auto& c : cases) {
        logs.clear();
        EXPECT_EQ(Load(c.file), nullptr) << c.file;
        // An assertion that stops the test, because the next lines read logs[0].
        ASSERT_EQ(logs.size(), 1u) << c.file;
        EXPECT_EQ(logs[0].rfind("ERROR template " + kDir + c.file + ": ", 0), 0u) << logs[0];
        EXPECT_NE(logs[0].find(c.reason), std::string::npos) << logs[0];
    }

    // Pairs of template text and a piece of the expected reason. Errors name the node by its path:
    // the 7 is the first child of B, which is under A, so it is reported as A/B/children[0].
    const char* texts[][2] = {
        {R"({"name": "A", "children": {"name": "B"}})", "\"children\" must be a list"},
        {R"({"name": "A", "components": [{"color": [1, 1, 1, 1]}]})", "has no \"type\""},
        {R"({"name": "A", "components": [{"type": "RectTransform"}]})", "goes in \"transform\""},
        {R"({"name": "A", "transform": {"type": "Widget"}})", "transform type must be"},
        {R"({"name": "A", "children": [{"name": "B", "children": [7]}]})", "A/B/children[0]: an object node"},
        {R"({"version": 2, "root": {"name": "A"}})", "unsupported format version 2"},
        {R"([1, 2])", "an object node must be a JSON object"},
    };
    for (auto& t : texts) {
        logs.clear();
        EXPECT_EQ(Template::Parse(t[0], "inline.json"), nullptr) << t[0];
        ASSERT_EQ(logs.size(), 1u) << t[0];
        EXPECT_EQ(logs[0].rfind("ERROR template inline.json: ", 0), 0u) << logs[0];
        EXPECT_NE(logs[0].find(t[1]), std::string::npos) << logs[0];
    }
    // A null template, such as a failed load returns, gives a null copy.
    EXPECT_EQ(Instantiate(std::shared_ptr<const Template>()), nullptr);
}

TEST_F(TemplateTest, HugeNestingIsRefusedWithoutRecursing) {
    // 100,000 levels: walking or copying this recursively overflows the stack.
    const int levels = 100000;
    std::string deep;
    // Each level opens an object and a list, and the second loop closes them in reverse with "]}".
    // Building the text in loops keeps the test itself free of recursion.
    for (int i = 0; i < levels; ++i) deep += R"({"name": "N", "children": [)";
    for (int i = 0; i < levels; ++i) deep += "]}";
    // Bare arrays contain no nodes at all, so the depth limit has to hold for any JSON and not
    // just for nested children.
    std::string arrays = std::string(levels, '[') + std::string(levels, ']');
    for (const std::string* text : {&deep, &arrays}) {
        logs.clear();
        EXPECT_EQ(Template::Parse(*text, "deep.json"), nullptr);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("ERROR template deep.json: nested more than"), std::string::npos) << logs[0];
    }
    // A document built elsewhere is checked before it is copied.
    nlohmann::json top = nlohmann::json::object();
    // Points at the innermost value so far, which starts as null and becomes an object when "name"
    // is assigned.
    nlohmann::json* at = &top["root"];
    for (int i = 0; i < levels; ++i) {
        (*at)["name"] = "N";
        // Each children list receives exactly one element and never grows again, so the pointer
        // stays valid while deeper levels are added.
        at = &(*at)["children"].emplace_back();
    }
    logs.clear();
    EXPECT_EQ(Template::FromJson(top, "built"), nullptr);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("nested more than"), std::string::npos) << logs[0];
    // Brackets inside strings do not count.
    EXPECT_NE(Template::Parse(R"({"name": ")" + std::string(5000, '[') + R"("})", "flat.json"), nullptr);
}

TEST_F(TemplateTest, WrongTypedFieldsWarnOnceAtLoadAndKeepTheirDefaults) {
    auto tpl = Load("wrong_field.json");
    ASSERT_NE(tpl, nullptr);
    // Two fields of the wrong type and one unknown key, each reported once; the template is still
    // usable.
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_NE(logs[0].find("field 'count'"), std::string::npos) << logs[0];
    EXPECT_NE(logs[1].find("field 'tint'"), std::string::npos) << logs[1];
    EXPECT_NE(logs[2].find("'colour'"), std::string::npos) << logs[2];
    for (auto& l : logs) EXPECT_NE(l.find("wrong_field.json: Panel TemplateProbe"), std::string::npos) << l;

    logs.clear();
    // Three copies without a new line show that the fields are checked at load and not on every
    // Instantiate.
    for (int i = 0; i < 3; ++i) {
        auto* p = Instantiate(tpl)->GetComponent<TemplateProbe>();
        EXPECT_EQ(p->count, 1);
        EXPECT_EQ(p->tint, Color::white());
        // A valid field beside the faulty ones is still applied.
        EXPECT_EQ(p->speed, 2.5f);
    }
    EXPECT_TRUE(logs.empty());
}

TEST_F(TemplateTest, ParentAndWorldPositionOptions) {
    GameObject* holder = GameObject::Create("Holder");
    // The offset and scale make local and world values differ: local x 10 under this parent is 100
    // + 2 * 10 = 120 in the world.
    holder->transform()->SetLocalPosition({100, 0, 0});
    holder->transform()->SetLocalScale({2, 2, 2});
    auto tpl = Template::Parse(R"({"name": "Item", "transform": {"localPosition": [10, 0, 0]},
                                   "components": [{"type": "TemplateProbe"}]})",
                               "item.json");
    ASSERT_NE(tpl, nullptr);

    GameObject* local = Instantiate(tpl, holder->transform());
    EXPECT_EQ(local->parent(), holder);
    EXPECT_EQ(local->transform()->localPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(local->transform()->position(), Vector3(120, 0, 0));

    // With the last argument true, the template's values are taken as world values. To end up at x
    // 10 with scale 1 the copy needs local x (10 - 100) / 2 = -45 and local scale 0.5.
    GameObject* world = Instantiate(tpl, holder->transform(), true);
    ExpectNear(world->transform()->position(), {10, 0, 0});
    ExpectNear(world->transform()->lossyScale(), {1, 1, 1});
    // Awake already saw the final place.
    ExpectNear(world->GetComponent<TemplateProbe>()->awakePosition, {10, 0, 0});

    // Live copies: no parent keeps the world pose; a parent without keepWorld keeps local values.
    GameObject* loose = Instantiate(local);
    EXPECT_EQ(loose->parent(), nullptr);
    ExpectNear(loose->transform()->position(), {120, 0, 0});
    ExpectNear(loose->transform()->lossyScale(), {2, 2, 2});
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetLocalPosition({0, 50, 0});
    // Keeps local (10, 0, 0), so in the world it moves to (10, 50, 0) under Other.
    GameObject* moved = Instantiate(local, other->transform());
    EXPECT_EQ(moved->transform()->localPosition(), Vector3(10, 0, 0));
    // Keeps world (120, 0, 0) instead, which under Other is local (120, -50, 0).
    GameObject* kept = Instantiate(local, other->transform(), true);
    ExpectNear(kept->transform()->position(), {120, 0, 0});

    // Under an inactive parent the copy exists but does not wake until the parent does.
    other->SetActive(false);
    // Drops the hooks logged by the earlier copies, so that the list shows only what this copy
    // does.
    g_Events.clear();
    GameObject* asleep = Instantiate(tpl, other->transform(), true);
    EXPECT_TRUE(asleep->activeSelf());
    EXPECT_FALSE(asleep->activeInHierarchy());
    EXPECT_TRUE(g_Events.empty());
    other->SetActive(true);
    // The first two are moved and kept, copies of a copy and so named "(Clone)" twice. They woke
    // when they were created and are only enabled again; the third wakes here for the first time,
    // in child order.
    EXPECT_EQ(g_Events, (std::vector<std::string>{"OnEnable Other/Item(Clone)(Clone)",
                                                  "OnEnable Other/Item(Clone)(Clone)",
                                                  "Awake Other/Item(Clone)", "OnEnable Other/Item(Clone)"}));
}

TEST_F(TemplateTest, RoundTripThroughTextEqualsTheOriginal) {
    GameObject* original = MakeLiveTree();
    // This type cannot be written to a template, and its warning would break the check for empty
    // logs below.
    Object::DestroyImmediate(original->GetComponent<Unlisted>());
    json written = Template::FromObject(original);
    // Going through text rather than handing over the JSON value also tests that numbers survive
    // being printed and parsed.
    auto tpl = Template::Parse(written.dump(2), "roundtrip.json");
    ASSERT_NE(tpl, nullptr);
    GameObject* copy = Instantiate(tpl);
    ASSERT_NE(copy, nullptr);
    // Undoes the "(Clone)" suffix, which only the root gets, so the two documents can be compared
    // whole.
    copy->SetName("Root");
    EXPECT_EQ(Template::FromObject(copy), written);
    EXPECT_TRUE(logs.empty()) << logs[0];
    EXPECT_EQ(written["version"], 1);
    EXPECT_EQ(written["root"]["children"][0]["name"], "Body");
}

TEST_F(TemplateTest, RegistryNamesTypesAndReplacesWithAWarning) {
    auto made = ComponentRegistry::Create("TemplateProbe");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->TypeName(), "TemplateProbe");
    EXPECT_EQ(GameObject::CreateUI("R")->rectTransform()->TypeName(), "RectTransform");
    EXPECT_EQ(Unlisted().TypeName(), "");
    EXPECT_EQ(ComponentRegistry::Create("Nothing"), nullptr);

    ComponentRegistry::Register<TemplateProbe>("TemplateProbe");  // same type again: quiet
    EXPECT_TRUE(logs.empty());
    // A different type under the same name replaces the first with one warning; the probe then
    // loses its name, as the empty TypeName below shows.
    ComponentRegistry::Register<OtherProbe>("TemplateProbe");
    EXPECT_EQ(CountLogs("WARN"), 1u);
    EXPECT_NE(dynamic_cast<OtherProbe*>(ComponentRegistry::Create("TemplateProbe").get()), nullptr);
    EXPECT_EQ(TemplateProbe().TypeName(), "");
    ComponentRegistry::Unregister("TemplateProbe");
    EXPECT_FALSE(ComponentRegistry::Has("TemplateProbe"));
    EXPECT_EQ(OtherProbe().TypeName(), "");
}

TEST_F(TemplateTest, CacheLoadsEachPathOnceAndRemembersFailures) {
    TemplateCache cache;
    auto a = cache.Load(kDir + "panel.json");
    ASSERT_NE(a, nullptr);
    // The "./" makes a different string for the same file; getting the same pointer shows both
    // spellings share one entry.
    EXPECT_EQ(cache.Load(kDir + "./panel.json"), a);
    EXPECT_EQ(cache.Load(kDir + "bad_json.json"), nullptr);
    // The failure is remembered, so the second request gives null without another error line.
    EXPECT_EQ(cache.Load(kDir + "bad_json.json"), nullptr);
    EXPECT_EQ(CountLogs("ERROR"), 1u);
    // One entry for the panel and one for the failed file.
    EXPECT_EQ(cache.size(), 2u);
    cache.Remove(kDir + "panel.json");
    // Since a still holds the old template, its address cannot be reused, and a different pointer
    // proves the file was loaded again.
    EXPECT_NE(cache.Load(kDir + "panel.json"), a);
}

}  // namespace
