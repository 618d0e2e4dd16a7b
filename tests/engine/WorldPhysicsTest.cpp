// 2D colliders: point and ray query order, shapes under transforms, and trigger contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SortingLayer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TriggerHandler2D.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

std::vector<std::string> g_Log;

class TriggerRecorder : public MonoBehaviour, public ITriggerHandler2D {
  public:
    void OnTriggerEnter2D(Collider2D* o) override { Note("enter", o); }
    void OnTriggerStay2D(Collider2D* o) override { Note("stay", o); }
    void OnTriggerExit2D(Collider2D* o) override { Note("exit", o); }

  private:
    void Note(const char* what, Collider2D* o) {
        g_Log.push_back(name() + " " + what + " " + (o ? o->name() : "null"));
    }
};

class WorldPhysicsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Log.clear();
        SortingLayer::ResetToDefault();
    }
    BoxCollider2D* Box(const std::string& name, Vector3 pos, Vector2 size = {1, 1}, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    static std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->name());
        return out;
    }
};

TEST_F(WorldPhysicsTest, PointQueriesListTopmostFirst) {
    auto* a = Box("A", {0, 0, 0});
    a->gameObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(5);
    auto* b = Box("B", {0.2f, 0, 0});
    b->gameObject()->AddComponent<SpriteRenderer>()->SetSortingLayerName("Effect");
    Box("C", {0, 0.2f, -1});  // no renderer: default layer, order 0, but nearer the camera
    Box("D", {0, 0, 0});
    Box("E", {0, 0, 0}, {1, 1}, true);  // triggers are hit too; created after D, so above it
    // A renderer on a child ranks a collider that has none on its own object.
    auto* f = Box("F", {0, 0, 0});
    GameObject* child = GameObject::Create("Face", f->transform());
    child->AddComponent<SpriteRenderer>()->SetSortingOrder(3);
    Box("Far", {5, 5, 0});
    auto* masked = Box("Masked", {0, 0, 0});
    masked->gameObject()->SetLayer(8);

    // Masked sits on the default rank like C, D and E, and is the newest of them.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f})),
              (std::vector<std::string>{"B", "A", "F", "C", "Masked", "E", "D"}));

    // A mask drops the layer; a zero-length cast reports the same list in the same order.
    auto masks = Physics2D::OverlapPointAll({0.1f, 0.1f}, ~(1 << 8));
    EXPECT_EQ(Names(masks), (std::vector<std::string>{"B", "A", "F", "C", "E", "D"}));
    auto hits = Physics2D::RaycastAll({0.1f, 0.1f}, {0, 0}, 0, ~(1 << 8));
    ASSERT_EQ(hits.size(), masks.size());
    for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].collider, masks[i]);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}), b);

    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f}, ~(1 << 8))),
              (std::vector<std::string>{"B", "A", "F", "C", "D"}));
    Physics2D::SetQueriesHitTriggers(true);

    // Disabled colliders and inactive objects take no part.
    b->SetEnabled(false);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.1f, 0.1f}, ~(1 << 8))),
              (std::vector<std::string>{"F", "C", "E", "D"}));
}

TEST_F(WorldPhysicsTest, ShapesFollowPositionRotationAndScale) {
    struct Case {
        const char* what;
        Vector3 euler, scale;
        Vector2 offset, point;
        bool inside;
    };
    // A 2 x 0.5 box at (1, 1).
    const Case cases[] = {
        {"plain, inside", {0, 0, 0}, {1, 1, 1}, {0, 0}, {1.9f, 1.2f}, true},
        {"plain, edge counts", {0, 0, 0}, {1, 1, 1}, {0, 0}, {2.0f, 1.25f}, true},
        {"plain, above", {0, 0, 0}, {1, 1, 1}, {0, 0}, {1.0f, 1.3f}, false},
        {"turned 90, long side up", {0, 0, 90}, {1, 1, 1}, {0, 0}, {1.0f, 1.9f}, true},
        {"turned 90, short side across", {0, 0, 90}, {1, 1, 1}, {0, 0}, {1.9f, 1.0f}, false},
        {"scaled 2 in y", {0, 0, 0}, {1, 2, 1}, {0, 0}, {1.0f, 1.45f}, true},
        {"mirrored", {0, 0, 0}, {-1, 1, 1}, {0.5f, 0}, {0.0f, 1.0f}, true},
        {"offset turns with the box", {0, 0, 90}, {1, 1, 1}, {1, 0}, {1.0f, 2.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* box = Box("Box", {1, 1, 0}, {2, 0.5f});
        box->transform()->SetLocalEulerAngles(c.euler);
        box->transform()->SetLocalScale(c.scale);
        box->SetOffset(c.offset);
        EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) == box, c.inside);
        Object::DestroyImmediate(box->gameObject());
    }
    // Circles take the larger scale.
    GameObject* go = GameObject::Create("Circle");
    go->transform()->SetLocalScale({1, 3, 1});
    go->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    EXPECT_TRUE(Physics2D::OverlapPoint({1.4f, 0}));
    EXPECT_FALSE(Physics2D::OverlapPoint({1.6f, 0}));
}

TEST_F(WorldPhysicsTest, RaysAndAreasReportWhatTheyMeet) {
    Box("Near", {3, 0, 0});
    Box("Far", {6, 0, 0});
    GameObject* round = GameObject::Create("Round");
    round->transform()->SetPosition({0, 4, 0});
    round->AddComponent<CircleCollider2D>()->SetRadius(1);

    auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 10);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "Near");
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4);
    EXPECT_NEAR(hits[0].point.x, 2.5f, 1e-4);
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4);
    EXPECT_NEAR(hits[0].fraction, 0.25f, 1e-4);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 4).size(), 1u);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

    auto up = Physics2D::Raycast({0, 0}, {0, 1});
    ASSERT_TRUE(up);
    EXPECT_EQ(up.collider->name(), "Round");
    EXPECT_NEAR(up.distance, 3.0f, 1e-4);
    // A ray starting inside hits at once.
    EXPECT_NEAR(Physics2D::Raycast({3, 0}, {1, 0}).distance, 0.0f, 1e-6);

    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4, 0}, 0.6f)), (std::vector<std::string>{"Near"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({4, 0}, 1.6f)), (std::vector<std::string>{"Far", "Near"}));
    EXPECT_EQ(Physics2D::OverlapBox({0, 2}, {1, 2.1f}, 0), round->GetComponent<Collider2D>());
    // Touching edges share no area.
    EXPECT_EQ(Physics2D::OverlapBox({2, 0}, {1, 1}, 0), nullptr);
    EXPECT_EQ(Physics2D::OverlapBox({2, 0}, {1, 1}, 45)->name(), "Near");
}

TEST_F(WorldPhysicsTest, TriggerContactsEnterStayAndExit) {
    auto* zone = Box("Zone", {0, 0, 0}, {2, 2}, true);
    zone->gameObject()->AddComponent<TriggerRecorder>();
    auto* mover = Box("Mover", {5, 0, 0});
    mover->gameObject()->AddComponent<TriggerRecorder>();
    auto* plain = Box("Plain", {5, 0, 0});  // two solid colliders never make a contact
    plain->gameObject()->AddComponent<TriggerRecorder>();

    Physics2D::Simulate();
    EXPECT_TRUE(g_Log.empty());

    mover->transform()->SetPosition({0.5f, 0, 0});
    Physics2D::Simulate();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Zone enter Mover", "Mover enter Zone"}));
    g_Log.clear();
    Physics2D::Simulate();
    Physics2D::Simulate();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Zone stay Mover", "Mover stay Zone", "Zone stay Mover",
                                               "Mover stay Zone"}));
    g_Log.clear();

    // Edges touching is not a contact.
    mover->transform()->SetPosition({1.5f, 0, 0});
    Physics2D::Simulate();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Zone exit Mover", "Mover exit Zone"}));
    g_Log.clear();

    // The fixed physics step runs the same from the frame loop.
    mover->transform()->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(g_Log.front(), "Zone enter Mover");
    EXPECT_EQ(Physics2D::contactCount(), 1u);
    g_Log.clear();

    // Disabling a collider ends its contacts at once, on both sides.
    mover->SetEnabled(false);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Zone exit Mover", "Mover exit Zone"}));
    g_Log.clear();
    mover->SetEnabled(true);
    Physics2D::Simulate();
    g_Log.clear();

    // Destroying the object: the other side hears of it while the collider can still be read.
    Object::DestroyImmediate(mover->gameObject());
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Zone exit Mover"}));
    EXPECT_EQ(Physics2D::contactCount(), 0u);
}

TEST_F(WorldPhysicsTest, HandlersMayEndContactsWhileTheyAreDispatched) {
    // A handler that disables the other collider on enter: the contact ends before the other side
    // hears an enter, and no stay follows.
    class Killer : public MonoBehaviour, public ITriggerHandler2D {
      public:
        void OnTriggerEnter2D(Collider2D* o) override {
            g_Log.push_back("killer enter");
            o->SetEnabled(false);
        }
    };
    auto* zone = Box("Zone", {0, 0, 0}, {2, 2}, true);
    zone->gameObject()->AddComponent<Killer>();
    auto* victim = Box("Victim", {0, 0, 0});
    victim->gameObject()->AddComponent<TriggerRecorder>();
    Physics2D::Simulate();
    Physics2D::Simulate();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"killer enter", "Victim exit Zone"}));
}

}  // namespace
