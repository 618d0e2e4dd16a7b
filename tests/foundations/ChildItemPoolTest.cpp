/*
 * Drives ChildItemPool through binding, growing, shrinking, reordering and teardown. Init binds a
 * template and a parent and adopts the children that already carry the component; SetCount then
 * shows the first n items, cloning the template when there are too few and hiding the surplus
 * instead of destroying it. Count reports what the last SetCount achieved, while GetItem also
 * reaches hidden items, so the list can be longer than Count. List order and sibling order are
 * separate, and the tests check them separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "foundations/pool/ChildItemPool.h"
#include "support/EngineTest.h"

using namespace DrelkGame;
using Engine::GameObject;

namespace {

class PoolCell : public Engine::MonoBehaviour {};

class ChildItemPoolTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ComponentRegistry::Register<PoolCell>("ChildItemPoolTest.PoolCell");
        // Parent and template both start at the scene root, so Init finds no children to adopt
        // unless a test adds some.
        parent = GameObject::Create("List");
        templateObj = GameObject::Create("CellTemplate");
        cellTemplate = templateObj->AddComponent<PoolCell>();
    }
    GameObject* AddChild(const std::string& name, bool withCell) {
        GameObject* g = GameObject::Create(name, parent->transform());
        // A child without the component is one that Init has to pass over.
        if (withCell) g->AddComponent<PoolCell>();
        return g;
    }
    // Active flags of the pool's items in list order.
    std::vector<bool> Shown(const ChildItemPool<PoolCell>& pool) {
        std::vector<bool> out;
        // Ends at the first null from GetItem, which marks the end of the list; hidden items are
        // included.
        for (int i = 0; PoolCell* c = pool.GetItem(i); ++i) out.push_back(c->gameObject()->activeSelf());
        return out;
    }

    GameObject* parent = nullptr;
    GameObject* templateObj = nullptr;
    PoolCell* cellTemplate = nullptr;
};

using Flags = std::vector<bool>;

}  // namespace

TEST_F(ChildItemPoolTest, SetCountCreatesShowsAndHidesWithoutDestroying) {
    parent->transform()->SetPosition({100, 50, 0});
    ChildItemPool<PoolCell> pool;
    pool.Init(cellTemplate, parent->transform(), false);

    pool.SetCount(3);
    EXPECT_EQ(pool.Count(), 3);
    ASSERT_EQ(parent->childCount(), 3u);
    EXPECT_EQ(Shown(pool), (Flags{true, true, true}));
    for (int i = 0; i < 3; ++i) {
        PoolCell* c = pool.GetItem(i);
        EXPECT_EQ(c->transform()->parent(), parent->transform());
        EXPECT_EQ(c->transform()->GetSiblingIndex(), i);
        // The world position stays zero although the parent stands at (100, 50, 0), so each item
        // sits at (-100, -50, 0) locally.
        EXPECT_EQ(c->transform()->position(), Engine::Vector3::zero());
    }
    Engine::Ref<PoolCell> third = pool.GetItem(2);

    pool.SetCount(1);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(Shown(pool), (Flags{true, false, false}));
    EXPECT_EQ(pool.GetItem(2), third.get());  // hidden items are still handed out
    EXPECT_EQ(pool.GetItem(3), nullptr);
    EXPECT_EQ(pool.GetItem(-1), nullptr);

    // Growing back reuses the two hidden items, so the parent still has 3 children and the third
    // item is the same object.
    pool.SetCount(3);
    EXPECT_EQ(parent->childCount(), 3u);
    EXPECT_EQ(pool.GetItem(2), third.get());
    EXPECT_EQ(Shown(pool), (Flags{true, true, true}));

    pool.SetCount(0);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(Shown(pool), (Flags{false, false, false}));
    // A pending destruction would take effect in this frame, so a live handle afterwards proves
    // that the item was only hidden.
    Engine::Runtime::Frame();
    EXPECT_TRUE(third);
}

TEST_F(ChildItemPoolTest, InitAdoptsChildrenWithTheComponentInChildOrder) {
    GameObject* a = AddChild("A", true);
    AddChild("Plain", false);
    GameObject* b = AddChild("B", true);
    GameObject* c = AddChild("C", true);
    ChildItemPool<PoolCell> pool;
    pool.Init(cellTemplate, parent->transform(), false);

    // The list is A, B, C without Plain. Two are asked for, so C is hidden even though it was
    // visible before.
    pool.SetCount(2);
    EXPECT_EQ(parent->childCount(), 4u);  // nothing created
    EXPECT_EQ(pool.GetItem(0)->gameObject(), a);
    EXPECT_EQ(pool.GetItem(1)->gameObject(), b);
    EXPECT_EQ(pool.GetItem(2)->gameObject(), c);
    EXPECT_EQ(Shown(pool), (Flags{true, true, false}));
}

TEST_F(ChildItemPoolTest, HiddenTemplateUnderTheParentIsAdoptedAsFirstItem) {
    // The template becomes the first child, ahead of "Existing", and so item 0. Passing true to
    // Init hides it until SetCount shows it as an ordinary item.
    templateObj->transform()->SetParent(parent->transform());
    AddChild("Existing", true);
    ChildItemPool<PoolCell> pool;
    pool.Init(cellTemplate, parent->transform(), true);
    EXPECT_FALSE(templateObj->activeSelf());

    // Two items were adopted, so exactly one clone is made.
    pool.SetCount(3);
    EXPECT_EQ(pool.GetItem(0), cellTemplate);
    EXPECT_TRUE(templateObj->activeSelf());
    EXPECT_EQ(parent->childCount(), 3u);
    // The copy was made from the hidden template and then shown.
    EXPECT_TRUE(pool.GetItem(2)->gameObject()->activeSelf());
    EXPECT_EQ(pool.GetItem(2)->gameObject()->name(), "CellTemplate(Clone)");
}

TEST_F(ChildItemPoolTest, MoveToEndReordersTheListOnly) {
    ChildItemPool<PoolCell> pool;
    pool.Init(cellTemplate, parent->transform(), false);
    pool.SetCount(3);
    PoolCell* first = pool.GetItem(0);
    PoolCell* second = pool.GetItem(1);
    PoolCell* third = pool.GetItem(2);

    EXPECT_EQ(pool.IndexOf(cellTemplate), -1);
    EXPECT_EQ(pool.IndexOf(nullptr), -1);
    // The list goes from first, second, third to first, third, second, but the moved item keeps
    // sibling index 1.
    pool.MoveToEnd(second);
    EXPECT_EQ(pool.GetItem(0), first);
    EXPECT_EQ(pool.GetItem(1), third);
    EXPECT_EQ(pool.GetItem(2), second);
    EXPECT_EQ(pool.IndexOf(second), 2);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);

    // A next fill shows the new order's front.
    pool.SetCount(2);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    EXPECT_TRUE(third->gameObject()->activeSelf());
}

TEST_F(ChildItemPoolTest, DestroyAllDestroysEveryItemAndKeepsCount) {
    ChildItemPool<PoolCell> pool;
    pool.Init(cellTemplate, parent->transform(), false);
    pool.SetCount(3);
    // Leaves two items hidden, so the test also covers destroying items that are not shown.
    pool.SetCount(1);
    std::vector<Engine::Ref<GameObject>> objects;
    // Handles are collected first, because the pool hands out nothing after DestroyAll.
    for (int i = 0; i < 3; ++i) objects.emplace_back(pool.GetItem(i)->gameObject());

    pool.DestroyAll();
    EXPECT_EQ(pool.GetItem(0), nullptr);
    // The list is empty, yet Count keeps its last value until the next SetCount.
    EXPECT_EQ(pool.Count(), 1);
    Engine::Runtime::Frame();
    for (auto& o : objects) EXPECT_FALSE(o);
    EXPECT_TRUE(templateObj->IsAlive());

    // Without a template nothing can be made: reported, and Count says what is shown.
    pool.SetCount(2);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(parent->childCount(), 0u);

    // A new Init supplies the template again, and the same pool can be filled as before.
    pool.Init(cellTemplate, parent->transform(), false);
    pool.SetCount(2);
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(parent->childCount(), 2u);
}

TEST_F(ChildItemPoolTest, UnsafeCallsAreHandled) {
    // Before Init, lookups answer null or -1, and changing the order or count has no effect.
    ChildItemPool<PoolCell> unbound;
    EXPECT_EQ(unbound.GetItem(0), nullptr);
    EXPECT_EQ(unbound.IndexOf(cellTemplate), -1);
    unbound.MoveToEnd(cellTemplate);
    unbound.SetCount(2);
    EXPECT_EQ(unbound.Count(), 0);

    ChildItemPool<PoolCell> pool;
    pool.Init(cellTemplate, parent->transform(), false);
    pool.SetCount(3);
    // A negative count acts like zero: all three items are hidden and remain in the list.
    pool.SetCount(-4);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(Shown(pool), (Flags{false, false, false}));

    // An item destroyed behind the pool's back is replaced in its place.
    PoolCell* middle = pool.GetItem(1);
    // The count was 0 and three entries exist, so a length check alone would miss the dead one.
    // SetCount has to test each entry and fill slot 1 with a clone, which brings the parent back
    // to 3 children.
    Engine::Object::DestroyImmediate(middle->gameObject());
    pool.SetCount(3);
    ASSERT_NE(pool.GetItem(1), nullptr);
    EXPECT_TRUE(pool.GetItem(1)->gameObject()->activeSelf());
    EXPECT_EQ(parent->childCount(), 3u);
}
