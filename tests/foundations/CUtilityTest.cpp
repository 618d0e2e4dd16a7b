/*
 * Exercises the CUtility helpers for component lookup, cloning, destruction, sorting and screen
 * fitting on live scene objects. Each test builds its own small hierarchy, calls a helper and
 * inspects the pointers, transforms or offsets that result. Collection destruction is checked only
 * after Runtime::Frame has run, through Ref handles that turn false once their object is gone,
 * whereas DestroyImmediate takes effect at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "foundations/util/CUtility.h"
#include "support/EngineTest.h"

using namespace DrelkGame;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Has no data, so tests tell instances apart by pointer alone.
class Marker : public Engine::MonoBehaviour {};

class CUtilityTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The test-class prefix keeps this name apart from components that other tests register.
        Engine::ComponentRegistry::Register<Marker>("CUtilityTest.Marker");
    }
    void TearDown() override { EngineTest::TearDown(); }
    // Lets a test notice a stray object left at the top of the scene.
    static size_t RootCount() { return Engine::SceneManager::GetActiveScene()->rootCount(); }
};

}  // namespace

TEST_F(CUtilityTest, GetParentFirstComponentLooksAtAncestorsOnly) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    // The leaf's own Marker must not count, since the search starts at its parent.
    leaf->AddComponent<Marker>();
    EXPECT_EQ(CUtility::Mono::GetParentFirstComponent<Marker>(leaf), nullptr);

    Marker* far = root->AddComponent<Marker>();
    EXPECT_EQ(CUtility::Mono::GetParentFirstComponent<Marker>(leaf), far);
    // With Markers on both ancestors the nearer one wins, so the result moves from root to mid.
    Marker* near = mid->AddComponent<Marker>();
    EXPECT_EQ(CUtility::Mono::GetParentFirstComponent<Marker>(leaf), near);
    EXPECT_EQ(CUtility::Mono::GetParentFirstComponent<Marker>(nullptr), nullptr);
}

TEST_F(CUtilityTest, ComponentLookupsAreNullSafe) {
    GameObject* g = GameObject::Create("G");
    GameObject* child = GameObject::Create("Child", g->transform());
    Marker* deep = child->AddComponent<Marker>();
    // GetComponent looks at the object itself only; the child's Marker is found just by the
    // InChildren variant.
    EXPECT_EQ(CUtility::Mono::GetComponent<Marker>(g), nullptr);
    EXPECT_EQ(CUtility::Mono::GetComponentInChildren<Marker>(g), deep);
    Marker* added = CUtility::Mono::AddComponent<Marker>(g);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(CUtility::Mono::AddComponent<Marker>(g), added);  // no second one
    EXPECT_EQ(g->GetComponents<Marker>().size(), 1u);

    // The pointer stays non-null after this, so the helper has to recognise a destroyed object,
    // not merely a null one.
    Engine::Object::DestroyImmediate(g);
    EXPECT_EQ(CUtility::Mono::AddComponent<Marker>(g), nullptr);
    EXPECT_EQ(CUtility::Mono::GetComponent<Marker>(nullptr), nullptr);
    EXPECT_EQ(CUtility::Mono::GetComponentInChildren<Marker>(nullptr), nullptr);
    // The casts choose between the GameObject and component overloads. There is nothing to assert:
    // returning normally is the expected result.
    CUtility::Mono::Destroy(static_cast<GameObject*>(nullptr));
    CUtility::Mono::Destroy(static_cast<Marker*>(nullptr));
}

TEST_F(CUtilityTest, InstantiateResetsThePlacementAndShowsTheCopy) {
    GameObject* parent = GameObject::Create("Parent");
    // Moving the parent off the origin makes local zero differ from world zero, so the later check
    // on localPosition is a meaningful one.
    parent->transform()->SetPosition({5, 5, 0});
    GameObject* source = GameObject::Create("Cell");
    // Position, rotation, scale and active flag all differ from the defaults, so a copy that
    // merely inherited them would fail below.
    source->transform()->SetLocalPosition({3, 4, 5});
    source->transform()->SetLocalEulerAngles({0, 0, 30});
    source->transform()->SetLocalScale({2, 2, 2});
    Marker* marker = source->AddComponent<Marker>();
    source->SetActive(false);

    // A null source must create nothing, neither at the scene root nor under the parent.
    size_t roots = RootCount();
    EXPECT_EQ(CUtility::Mono::Instantiate<Marker>(nullptr, parent->transform()), nullptr);
    EXPECT_EQ(RootCount(), roots);
    EXPECT_EQ(parent->childCount(), 0u);

    // Passing a component clones its whole GameObject and returns the matching component on the
    // copy.
    Marker* copy = CUtility::Mono::Instantiate(marker, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, marker);
    Engine::Transform* t = copy->transform();
    EXPECT_EQ(t->parent(), parent->transform());
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    EXPECT_EQ(t->localRotation(), Engine::Quaternion::identity());
    EXPECT_EQ(t->localScale(), Vector3::one());
    EXPECT_TRUE(copy->gameObject()->activeSelf());

    GameObject* whole = CUtility::Mono::Instantiate(source, parent->transform());
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(whole->activeSelf());
    EXPECT_EQ(whole->transform()->localScale(), Vector3::one());
}

TEST_F(CUtilityTest, DestoryCollectionMonoDestroysEachAndEmptiesTheCollection) {
    std::vector<Marker*> cells;
    // These handles outlast the emptied cells vector and show whether the objects really died.
    std::vector<Engine::Ref<GameObject>> objects;
    for (int i = 0; i < 3; ++i) {
        GameObject* g = GameObject::Create("Cell");
        cells.push_back(g->AddComponent<Marker>());
        objects.emplace_back(g);
    }
    // cells[1] now refers to a dead component, which the loop over the collection has to pass
    // over.
    Engine::Object::DestroyImmediate(objects[1].get());  // already gone: skipped
    CUtility::Mono::DestoryCollectionMono(cells);
    EXPECT_TRUE(cells.empty());
    Engine::Runtime::Frame();
    for (auto& o : objects) EXPECT_FALSE(o);

    // A collection can also be given by pointer, and a null one is accepted.
    std::vector<Marker*>* missing = nullptr;
    CUtility::Mono::DestoryCollectionMono(missing);
    std::vector<Engine::Ref<Marker>> refs{GameObject::Create("R")->AddComponent<Marker>()};
    // Taken before the call, because refs is empty afterwards.
    Engine::Ref<GameObject> refObject = refs[0]->gameObject();
    CUtility::Mono::DestoryCollectionMono(refs);
    Engine::Runtime::Frame();
    EXPECT_FALSE(refObject);
}

TEST_F(CUtilityTest, SortVector3ByAxis) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int axis;
        bool ascending;
        std::vector<float> expected;  // the chosen coordinate after sorting
    } cases[] = {
        {0, true, {1, 2, 3}},
        {0, false, {3, 2, 1}},
        {1, true, {10, 20, 30}},
        {2, false, {300, 200, 100}},
    };
    for (auto& k : cases) {
        // A fresh list for each case, with the vectors ordered differently on every axis: the
        // smallest x is in the third, the smallest y in the second, the smallest z in the first.
        // Sorting by the wrong axis therefore cannot give the expected values.
        std::vector<Vector3> list{{2, 30, 100}, {3, 10, 300}, {1, 20, 200}};
        CUtility::Mono::SortVector3(list, k.axis, k.ascending);
        std::vector<float> got;
        for (auto& v : list) got.push_back(k.axis == 0 ? v.x : (k.axis == 1 ? v.y : v.z));
        EXPECT_EQ(got, k.expected) << "axis " << k.axis << (k.ascending ? " ascending" : " descending");
    }

    // NaN compares false with everything, which breaks the strict weak ordering std::sort
    // requires, so the helper must treat it separately. The numbers come out as 0, 1, 2 and both
    // NaNs go last.
    std::vector<Vector3> withNan{{2, 0, 0}, {nan, 0, 0}, {1, 0, 0}, {nan, 0, 0}, {0, 0, 0}};
    CUtility::Mono::SortVector3(withNan, 0, true);
    EXPECT_EQ(withNan[0].x, 0);
    EXPECT_EQ(withNan[2].x, 2);
    EXPECT_TRUE(std::isnan(withNan[3].x) && std::isnan(withNan[4].x));
}

TEST_F(CUtilityTest, SortTransformByWorldPosition) {
    GameObject* parent = GameObject::Create("P");
    // The offset shows up in the expected world x values: local 5, -5 and 0 become 105, 95 and
    // 100.
    parent->transform()->SetPosition({100, 0, 0});
    std::vector<Engine::Transform*> list;
    for (float x : {5.0f, -5.0f, 0.0f}) {
        GameObject* g = GameObject::Create("T", parent->transform());
        g->transform()->SetLocalPosition({x, -x, 0});
        list.push_back(g->transform());
    }
    auto xs = [&] {
        std::vector<float> out;
        for (auto* t : list) out.push_back(t->position().x);
        return out;
    };
    CUtility::Mono::SortTransform(list, 0, true);
    EXPECT_EQ(xs(), (std::vector<float>{95, 100, 105}));
    // World y is -5, 5 and 0 for x 105, 95 and 100, so ascending y reads 105, 100, 95 in x.
    CUtility::Mono::SortTransform(list, 1, true);  // y is -x locally
    EXPECT_EQ(xs(), (std::vector<float>{105, 100, 95}));

    // Axis 3: everything compares equal, so only the set of elements is promised.
    auto before = list;
    CUtility::Mono::SortTransform(list, 3, true);
    std::sort(before.begin(), before.end());
    auto after = list;
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
}

TEST_F(CUtilityTest, UIInScreenPushesTheTargetBackInside) {
    GameObject* root = GameObject::CreateUI("Root");
    root->rectTransform()->SetSizeDelta({1000, 2000});
    GameObject* popup = GameObject::CreateUI("Popup", root->transform());
    Engine::RectTransform* rt = popup->rectTransform();
    rt->SetSizeDelta({200, 100});
    const Engine::Rect area(-500, -1000, 1000, 2000);
    // The popup is 200 by 100 around its centre, so it reaches 100 sideways and 50 up and down. In
    // the last case, at (-460, 960), the left edge is at -560 and the top at 1010; shifting by
    // (60, -10) brings both back to the border.
    struct Case {
        Engine::Vector2 at;
        Engine::Vector2 offset;
        bool inside;
    } cases[] = {
        {{0, 0}, {0, 0}, true},          {{-450, 0}, {50, 0}, false},  // left edge at -550
        {{450, 0}, {-50, 0}, false},                                   // right edge at 550
        {{0, -980}, {0, 30}, false},                                   // bottom edge at -1030
        {{0, 990}, {0, -40}, false},                                   // top edge at 1040
        {{-460, 960}, {60, -10}, false},
    };
    for (auto& k : cases) {
        rt->SetAnchoredPosition(k.at);
        // Starts from a value no case expects, so an offset that was never written gets noticed.
        Engine::Vector2 offset{9, 9};
        bool inside = CUtility::UGUITools::UIInScreen(rt, area, root->transform(), offset);
        EXPECT_EQ(inside, k.inside) << k.at.x << "," << k.at.y;
        EXPECT_NEAR(offset.x, k.offset.x, 1e-3f) << k.at.x << "," << k.at.y;
        EXPECT_NEAR(offset.y, k.offset.y, 1e-3f) << k.at.x << "," << k.at.y;
    }
    Engine::Vector2 offset{9, 9};
    // Without a target the answer is false, and the offset is still cleared to zero.
    EXPECT_FALSE(CUtility::UGUITools::UIInScreen(nullptr, area, root->transform(), offset));
    EXPECT_EQ(offset, Engine::Vector2::zero());
}
