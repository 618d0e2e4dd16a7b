/*
 * Exercises helpers for scene nodes, lists, colours and timestamps against real engine objects.
 * Tests that touch destruction or frame time step the runtime by hand, because those results
 * depend on a frame having run. The rest compare return values directly, with attention to null
 * nodes, searches without a match and values outside the valid range.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "foundations/util/TransformHelper.h"
#include "support/EngineTest.h"

using namespace DrelkGame;
using Engine::GameObject;
using Engine::Vector3;

namespace {

class TransformHelperTest : public EngineTest {
  protected:
    // The frame step is set through a static call and would carry over into later tests after one
    // of them changes it, so it is set to 1/45 s each time.
    void TearDown() override {
        Engine::Runtime::SetManualStep(1.0 / 45.0);
        EngineTest::TearDown();
    }
    // Allows for float rounding; the label tells which caller failed.
    static void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
        EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
        EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
        EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
    }
};

}  // namespace

TEST_F(TransformHelperTest, DestroyAllChildrenEmptiesTheNodeAtOnce) {
    for (bool immediate : {false, true}) {
        GameObject* list = GameObject::Create("List");
        // A Ref tests false once its object is destroyed, which a raw pointer could not tell.
        std::vector<Engine::Ref<GameObject>> old;
        for (int i = 0; i < 3; ++i) old.emplace_back(GameObject::Create("Old", list->transform()));

        if (immediate)
            TransformHelper::DestroyAllChildrenImmediate(list->transform());
        else
            TransformHelper::DestroyAllChildren(list->transform());
        // Must hold before a frame runs, in the deferred variant too. Otherwise the new child
        // below would get index 3 behind the old ones instead of 0.
        EXPECT_EQ(list->transform()->childCount(), 0) << immediate;
        GameObject* fresh = GameObject::Create("New", list->transform());
        EXPECT_EQ(fresh->transform()->GetSiblingIndex(), 0);
        EXPECT_EQ(list->transform()->GetChild(0), fresh->transform());
        // Checked at this point for the immediate variant alone; for the deferred one the frame
        // below has to run first.
        if (immediate) {
            for (auto& o : old) EXPECT_FALSE(o);
        }
        Engine::Runtime::Frame();
        for (auto& o : old) EXPECT_FALSE(o);
        // The new child shares the parent but came after the call, so the pending destruction must
        // not take it along.
        EXPECT_TRUE(fresh->IsAlive());
    }
    TransformHelper::DestroyAllChildren(nullptr);
}

TEST_F(TransformHelperTest, InstantiateAsChildTakesTheSourcesLocalPlacement) {
    GameObject* parent = GameObject::Create("Parent");
    // The parent is moved, turned and scaled, so a clone that kept its world placement would end
    // up with other local values than the source.
    parent->transform()->SetPosition({10, 20, 0});
    parent->transform()->SetEulerAngles({0, 0, 90});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* source = GameObject::Create("Source");
    source->transform()->SetLocalPosition({1, 2, 3});
    source->transform()->SetLocalScale({3, 3, 3});
    // Position and scale carry over but rotation does not: the source is turned by 45 degrees and
    // the clones are expected at identity.
    source->transform()->SetLocalEulerAngles({0, 0, 45});

    auto check = [&](Engine::Transform* t, const std::string& what) {
        // A failed assertion leaves just this lambda, which is enough to keep the lines below from
        // using a null node.
        ASSERT_NE(t, nullptr) << what;
        EXPECT_EQ(t->parent(), parent->transform()) << what;
        ExpectNear(t->localPosition(), {1, 2, 3}, what);
        ExpectNear(t->localScale(), {3, 3, 3}, what);
        EXPECT_EQ(t->localRotation(), Engine::Quaternion::identity()) << what;
        EXPECT_EQ(t->gameObject()->name(), "Source(Clone)") << what;
    };
    check(TransformHelper::InstantiateAsChild(parent->transform(), source->transform()), "node, node");
    check(TransformHelper::InstantiateAsChild(parent->transform(), source)->transform(), "node, object");
    check(TransformHelper::InstantiateAsChild(parent, source->transform()), "object, node");
    check(TransformHelper::InstantiateAsChild(parent, source)->transform(), "object, object");
    // One clone for each of the four overloads.
    EXPECT_EQ(parent->childCount(), 4u);

    // The casts pick an overload, since a bare nullptr would fit both the node and the object
    // version.
    EXPECT_EQ(TransformHelper::InstantiateAsChild(static_cast<GameObject*>(nullptr), source), nullptr);
    EXPECT_EQ(TransformHelper::InstantiateAsChild(parent, static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(TransformHelperTest, ListSearches) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    std::vector<int> values{4, 7, 10, 7};
    auto odd = [](int v) { return v % 2 == 1; };
    EXPECT_EQ(TransformHelper::FindFirst(values, odd), 7);
    // Without a match the result is the type's zero value, here 0 and for pointers null, so a
    // caller cannot tell it from a stored zero.
    EXPECT_EQ(TransformHelper::FindFirst(values, [](int v) { return v > 100; }), 0);
    EXPECT_EQ(TransformHelper::FindAll(values, odd), (std::vector<int>{7, 7}));
    EXPECT_EQ(TransformHelper::FindIndices(values, odd), (std::vector<int32_t>{1, 3}));
    auto copy = TransformHelper::CopyList(values);
    copy.push_back(1);
    EXPECT_EQ(values.size(), 4u);

    std::vector<GameObject*> objects{a, b, a};
    EXPECT_EQ(TransformHelper::IndexOfSame(objects, b), 1);
    EXPECT_EQ(TransformHelper::IndexOfSame(objects, a), 0);
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(TransformHelper::IndexOfSame<GameObject>(objects, nullptr), -1);
    EXPECT_EQ(TransformHelper::FindFirst(objects, [](GameObject* g) { return g->name() == "C"; }), nullptr);
}

TEST_F(TransformHelperTest, FindChildByNameSearchesSelfThenDepthFirstIncludingInactive) {
    GameObject* root = GameObject::Create("Item");
    GameObject* first = GameObject::Create("Branch", root->transform());
    GameObject* hidden = GameObject::Create("Leaf", first->transform());
    GameObject* second = GameObject::Create("Branch2", root->transform());
    GameObject::Create("Leaf", second->transform());
    // Puts the first "Leaf" in an inactive branch, so a search that skipped inactive nodes would
    // return the second one instead.
    first->SetActive(false);

    EXPECT_EQ(TransformHelper::FindChildByName(root, "Item"), root);
    EXPECT_EQ(TransformHelper::FindChildByName(root, "Leaf"), hidden);
    EXPECT_EQ(TransformHelper::FindChildByName(root, "leaf"), nullptr);
    EXPECT_EQ(TransformHelper::FindChildByName(nullptr, "Leaf"), nullptr);
}

TEST_F(TransformHelperTest, SmallNodeSetters) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->transform()->SetPosition({1, 2, 3});
    TransformHelper::SetPositionX(child->transform(), 9);
    EXPECT_EQ(child->transform()->position(), (Vector3{9, 2, 3}));

    TransformHelper::SetParentActive(child->transform(), false);
    EXPECT_FALSE(parent->activeSelf());
    // The child's own flag is untouched; the call sets the flag of its parent.
    EXPECT_TRUE(child->activeSelf());
    TransformHelper::SetParentActive(parent->transform(), false);  // a root: nothing to set
    EXPECT_FALSE(parent->activeSelf());
}

TEST_F(TransformHelperTest, MoveTowardsPerSecondUsesTheFrameTime) {
    Engine::Runtime::SetManualStep(0.25);
    // The new step reaches deltaTime once a frame has run, and the expected values below rest on
    // it being 0.25.
    Engine::Runtime::Frame();
    ASSERT_FLOAT_EQ(Engine::Time::deltaTime(), 0.25f);
    // Rates are per second, so up 4 moves by 4 * 0.25 = 1 and down -8 moves by 2, from 10 to 8.
    // From 10 to 9.9 a step of 2 would overshoot, so the result stops at the target.
    struct Case {
        float value, target, up, down, expected;
    } cases[] = {
        {0, 10, 4, 4, 1},       // up by 4 per second
        {0, 0.5f, 4, 4, 0.5f},  // never past the target
        {10, 0, 1, -8, 8},      // down by |rate down|
        {10, 9.9f, 1, 8, 9.9f}, {3, 3, 5, 5, 3},
    };
    for (auto& k : cases)
        EXPECT_FLOAT_EQ(TransformHelper::MoveTowardsPerSecond(k.value, k.target, k.up, k.down), k.expected)
            << k.value << " -> " << k.target;
    // With a single rate it applies downwards as well: 2 * 0.25 = 0.5 below zero.
    EXPECT_FLOAT_EQ(TransformHelper::MoveTowardsPerSecond(0, -10, 2), -0.5f);
}

TEST_F(TransformHelperTest, ColourTexts) {
    // Channels are limited to 0..1, multiplied by 255 and cut off: 0.5 gives 127.5 and so 7F, and
    // 0.999 gives 254.7 and so FE.
    struct TagCase {
        Engine::Color colour;
        const char* tag;
    } tags[] = {
        {Engine::Color::white(), "[FFFFFF]"},
        {{0.5f, 0.25f, 0, 0}, "[7F3F00]"},  // truncated, alpha ignored
        {{1.5f, -0.2f, 0.999f, 1}, "[FF00FE]"},
    };
    for (auto& k : tags) EXPECT_EQ(TransformHelper::ColorToHexTag(k.colour), k.tag);

    // Six or eight hex digits in either case are read; the last pair of eight is ignored and alpha
    // is 1. Other text, such as one with a leading # or only four digits, falls back to white.
    struct HexCase {
        const char* text;
        Engine::Color colour;
    } hexes[] = {
        {"FF8000", {1, 128 / 255.0f, 0, 1}}, {"0a0B0c99", {10 / 255.0f, 11 / 255.0f, 12 / 255.0f, 1}},
        {"#FF8000", Engine::Color::white()}, {"FF80", Engine::Color::white()},
        {"GG0000", Engine::Color::white()},
    };
    for (auto& k : hexes) {
        Engine::Color c = TransformHelper::HexToColor(k.text);
        EXPECT_FLOAT_EQ(c.r, k.colour.r) << k.text;
        EXPECT_FLOAT_EQ(c.g, k.colour.g) << k.text;
        EXPECT_FLOAT_EQ(c.b, k.colour.b) << k.text;
        EXPECT_FLOAT_EQ(c.a, 1) << k.text;
    }
}

TEST_F(TransformHelperTest, ToUnixTimestamp32TakesClockValuesAsTheyStand) {
    auto at = [](int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        return DateTime(y, mo, d, h, mi, s, ms);
    };
    // The parts are counted as if they were UTC, with no zone shift: 5 March 2024 is day 19787,
    // and 19787 * 86400 + 43200 gives 1709640000. The row in 2106 is the last second that fits 32
    // bits, and later times stay at that value.
    struct Case {
        DateTime when;
        uint32_t seconds;
    } cases[] = {
        {at(1970, 1, 1), 0},
        {at(2024, 3, 5, 12, 0, 0, 999), 1709640000},
        {at(2106, 2, 7, 6, 28, 15), 4294967295u},
        {at(1969, 12, 31, 23, 59, 59, 500), 0},  // toward zero
        {at(1969, 12, 31, 23, 59, 59), 0},       // before the epoch: clamped
        {at(2200, 1, 1), 4294967295u},           // past the range: clamped
    };
    for (auto& k : cases)
        EXPECT_EQ(TransformHelper::ToUnixTimestamp32(k.when), k.seconds) << k.when.ToString();
}
