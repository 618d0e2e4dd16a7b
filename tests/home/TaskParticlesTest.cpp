// A finished task's effects on the character: the anchor its particle flies from (and the
// fallbacks when the character lacks it), the sparkles of a tried or kept look by section and
// type, the task button as a UI target, and the page's layer that draws the effects above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "home/page/TaskParticles.h"
#include "makeover/MakeoverFixture.h"
#include "makeover/effects/HouseParticleManager.h"
#include "makeover/effects/ParticlesManager.h"
#include "makeover/effects/ParticlesOverlay.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

using namespace DrelkGame;
using Engine::Vector3;
using Kind = FlyTaskParticleType;

namespace {

// Scene and type are looked up together: type 5 is the hand in scene 0 and the neck in scene 1,
// and type 12 is the tie in scene 0 but the centre in scene 1.
TEST(TaskParticlesTest, TheFlightStartsFromThePartTheTaskChanged) {
    struct Case {
        int scene, type;
        const char* anchor;  // null: none
        Kind kind;
        // Expected value of addTaskBtnPos, the extra step to the right at the task button; type 35
        // in scene 0 is the one row that wants it.
        bool offset;
    };
    const char* centre = TaskParticles::kCenter;
    // Neighbouring types need not agree: in scene 1 type 87 flies from the face while 86 and 88
    // fly from the centre. A flight from the centre goes with Kind::Whole, and scenes 2 and 3 have
    // no anchor.
    const Case cases[] = {
        {0, 2, "FootParticleTransformR", Kind::Normal, false},
        {0, 9, "FootParticleTransformR", Kind::Normal, false},
        {0, 4, "BagParticleTransform", Kind::Normal, false},
        {0, 5, "HandParticleTransform", Kind::Normal, false},
        {0, 12, "TieParticleTransform", Kind::Normal, false},
        {0, 16, "HairPartilceTransform", Kind::Face, false},
        {0, 17, "HairPartilceTransform", Kind::Face, false},
        {0, 32, "GiftBoxParticlrTransform", Kind::Normal, false},
        {0, 35, "HandParticleRTransform", Kind::Normal, true},
        {0, 0, centre, Kind::Whole, false},
        {0, 3, centre, Kind::Whole, false},
        {1, 5, "NeckPartilceTransform", Kind::Normal, false},
        {1, 6, "EarringParticleTransformR", Kind::Normal, false},
        {1, 12, centre, Kind::Whole, false},
        {1, 31, centre, Kind::Whole, false},
        {1, 86, centre, Kind::Whole, false},
        {1, 87, "FaceParticleTransform", Kind::Face, false},
        {1, 88, centre, Kind::Whole, false},
        {1, 0, "FaceParticleTransform", Kind::Face, false},
        {1, 7, "FaceParticleTransform", Kind::Face, false},
        {2, 0, nullptr, Kind::Whole, false},
        {3, 4, nullptr, Kind::Whole, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.type));
        const TaskParticles::FlyAnchor a = TaskParticles::FlyAnchorFor(c.scene, c.type);
        // Compared as strings, because comparing the pointers would compare addresses. A null is
        // turned into "-" first, since a std::string must not be built from a null pointer.
        EXPECT_EQ(a.anchor ? std::string(a.anchor) : "-", c.anchor ? std::string(c.anchor) : "-");
        // Without an anchor there is no flight, so the kind and the step are left unchecked.
        if (!c.anchor) continue;
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.addTaskBtnPos, c.offset);
    }
}

// Every system the plans and the flight use, and the characters' anchors.
const char* const kSystems[] = {"FlyToTaskParticles",
                                "FlyToTaskStartNormalParticles",
                                "FlyToTaskStartFaceParticles",
                                "FlyToTaskStartWholeParticles",
                                "TaskBtnCompleteParticles",
                                "DressUpStartParticle",
                                "DressUpEndParticle",
                                "DressStartPartParticle",
                                "DressStartPartParticle2",
                                "DressEndPartParticle",
                                "DressEndPartParticle2",
                                "BagEndParticles",
                                "BagEndParticles2",
                                "SmallStartParticles",
                                "SmallStartParticles2",
                                "SmallEndParticles",
                                "SmallEndParticles2",
                                "EyeStartParticles",
                                "EyeEndParticles",
                                "HairStartParticles",
                                "HairEndParticles"};
// At() and Remove() expect a name from this list. AfterStart() places the anchors by their order
// here, so a moved entry changes its position.
const char* const kAnchors[] = {
    "FootParticleTransformL",    "FootParticleTransformR", "GiftBoxParticlrTransform",
    "HandParticleRTransform",    "EyeParticleTransformL",  "EarringParticleTransformL",
    "EarringParticleTransformR", "HairPartilceTransform",  TaskParticles::kCenter};

// Two roots carry the tests: `host` holds the particle systems and their manager, `character` the
// anchors. Scene() adds a camera and a canvas for the tests that need the screen.
class TaskEffectsTest : public MakeoverTest {
  protected:
    // The row's id is 1, the character that AfterStart() makes current, so its two places are what
    // the sparkles without an anchor are checked against.
    void SetUp() override {
        // The character's whole-body places: start (0, 1.5), end (0, 0.5).
        Rows("Characters",
             "|1|6001|0|h|hl|Characters/A|up|empty|bg|1|0|1|0|i|A|1,1,1|0,0,0|0,0,0|1,1,1|0,0,0|0,0,0|1|1|"
             "0,1.5,0|0,0.5,0|0,0,0|-1.0\n");
        MakeoverTest::SetUp();
    }
    void AfterStart() override {
        MakeoverTest::AfterStart();
        host = Engine::GameObject::Create("Effects");
        // Everything is attached while the host is inactive. It is switched on once, after the
        // last system and the manager are in place, and Instance() is read after that.
        host->SetActive(false);
        for (const char* n : kSystems) {
            Engine::GameObject* go = Engine::GameObject::Create(n, host->transform());
            auto* ps = go->AddComponent<Engine::ParticleSystem>();
            // Activating the host must not start anything, or Playing() would report systems that
            // no test asked for.
            ps->SetPlayOnAwake(false);
            ps->SetLoop(false);
            ps->SetDuration(1);
            // No steady emission: the particles come from the one burst at the start, so a system
            // that does not loop runs out by itself.
            ps->emission().rateOverTime = 0;
            ps->emission().SetBursts({{0, 4, 1, 0.01f}});
            go->AddComponent<Engine::ParticleSystemRenderer>();
        }
        host->AddComponent<ParticlesManager>();
        host->SetActive(true);
        fx = ParticlesManager::Instance();
        character = Engine::GameObject::Create("Mia");
        int i = 0;
        for (const char* n : kAnchors) {
            Engine::GameObject* a = Engine::GameObject::Create(n, character->transform());
            ++i;
            // Each anchor gets a place of its own, (1, 11) for the first and (8, 18) for the hair,
            // so an equal position proves which anchor an effect was put on.
            a->transform()->SetPosition({static_cast<float>(i), 10.0f + i, 0});
        }
        if (auto user = ProxyManager::userProxy()) {
            user->Model().CurrentCharacter = std::make_shared<CharacterModel>();
            user->Model().CurrentCharacter->characID = 1;
        }
    }
    void TearDown() override {
        // The camera and the canvas are null unless Scene() ran. The objects go before the base
        // tears down what they were built on.
        for (Engine::GameObject* go : {character, host, camera, canvas})
            if (go) Engine::Object::DestroyImmediate(go);
        MakeoverTest::TearDown();
    }
    // Needs one of the names in kSystems, as the result of the search is used unchecked.
    Engine::ParticleSystem* System(const std::string& name) const {
        return host->transform()->Find(name)->gameObject()->GetComponent<Engine::ParticleSystem>();
    }
    Vector3 At(const char* anchor) const { return character->transform()->Find(anchor)->position(); }
    // Destroys at once and not at the end of the frame, so the next search below the character
    // already misses the anchor.
    void Remove(const char* anchor) {
        Engine::Object::DestroyImmediate(character->transform()->Find(anchor)->gameObject());
    }
    // The names come in the order of kSystems, not sorted.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const char* n : kSystems)
            if (System(n)->isPlaying()) names.push_back(n);
        return names;
    }
    // Clears the living particles as well as the emission, so nothing of an earlier step counts as
    // playing.
    void StopAll() {
        for (const char* n : kSystems)
            System(n)->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    // An orthographic camera over the offscreen screen, like the home scene's.
    void Scene() {
        // With a half height of 12.18 the 975 pixels of height cover 24.36 units, about 0.025
        // units a pixel.
        Engine::Display::Open(true, 450, 975);
        camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<Engine::Camera>()->SetOrthographicSize(12.18f);
        canvas = Engine::GameObject::CreateUI("Page");
        canvas->AddComponent<Engine::Canvas>();
        Frames(1);
    }
    Engine::Camera* Cam() const { return camera->GetComponent<Engine::Camera>(); }
    // The depth is set to 0 because the camera stands at z = -10, while the compared positions lie
    // in the plane z = 0.
    Vector3 ScreenToWorld(Vector3 screen) const {
        Vector3 w = Cam()->ScreenToWorldPoint({screen.x, screen.y, 0});
        w.z = 0;
        return w;
    }

    Engine::GameObject *host = nullptr, *character = nullptr, *camera = nullptr, *canvas = nullptr;
    ParticlesManager* fx = nullptr;
};

TEST_F(TaskEffectsTest, AMissingAnchorFliesFromTheCentreAndWithoutItNothingFlies) {
    // The task's own anchor, with its start effect placed there and the bar filled on landing.
    int landed = 0;
    // Type 16 in scene 0 flies from the hair as Kind::Face, hence the face start system. Fly()
    // returns true once the flight has begun; the callback belongs to the landing and has not run
    // when it returns.
    ASSERT_TRUE(TaskParticles::Fly(character->transform(), 0, 16, [&] { ++landed; }));
    EXPECT_EQ(System("FlyToTaskStartFaceParticles")->transform()->position(), At("HairPartilceTransform"));
    EXPECT_EQ(landed, 0);
    // Long enough for the whole flight; the count of exactly 1 also shows that the callback is not
    // repeated.
    Seconds(8);
    EXPECT_EQ(landed, 1);

    // Without the right hand: the centre, the whole-body start, and no step right.
    Remove("HandParticleRTransform");
    // Type 35 normally starts at the right hand with the extra step. Falling back changes all
    // three values together: the place, the kind and the step, which belongs to the missing hand.
    const TaskParticles::FlyStart centre = TaskParticles::ResolveFlyStart(character->transform(), 0, 35);
    EXPECT_EQ(centre.at, character->transform()->Find(TaskParticles::kCenter));
    EXPECT_EQ(centre.kind, Kind::Whole);
    EXPECT_FALSE(centre.addTaskBtnPos);
    ASSERT_TRUE(TaskParticles::Fly(character->transform(), 0, 35, [&] { ++landed; }));
    EXPECT_EQ(System("FlyToTaskStartWholeParticles")->transform()->position(), At(TaskParticles::kCenter));
    Seconds(8);
    EXPECT_EQ(landed, 2);

    // Neither: nothing starts and the caller fills the bar itself.
    Remove(TaskParticles::kCenter);
    // Clears what the two flights left behind, so that the empty list at the end speaks for the
    // two refused calls alone.
    StopAll();
    EXPECT_FALSE(TaskParticles::Fly(character->transform(), 0, 35, [&] { ++landed; }));
    // A missing character is refused in the same way as a missing anchor.
    EXPECT_FALSE(TaskParticles::Fly(nullptr, 1, 5, [&] { ++landed; }));
    // Time passes before the count is checked, so a callback that was merely delayed would show up
    // as a third landing.
    Seconds(3);
    EXPECT_EQ(landed, 2);
    EXPECT_TRUE(Playing().empty());
}

TEST_F(TaskEffectsTest, TriedAndKeptLooksSparkleOnTheirParts) {
    struct Case {
        int scene, type;
        bool isEnd;
        int chapter;
        // The map keeps its keys sorted, which the comparison of names below relies on.
        std::map<std::string, std::string> plays;  // system -> anchor ("" the character's own place)
    };
    // Paired parts play two systems, the left one under the plain name and the right one with a 2.
    // The end effect differs by type: type 2 ends with the bag systems and type 9 with the dress
    // ones, both on the feet. An empty map means that nothing may play, as for type 6 kept in
    // chapter 29.
    const Case cases[] = {
        {0, 0, false, 1, {{"DressUpStartParticle", ""}}},
        {0, 31, true, 1, {{"DressUpEndParticle", ""}}},
        {0,
         2,
         false,
         1,
         {{"DressStartPartParticle", "FootParticleTransformL"},
          {"DressStartPartParticle2", "FootParticleTransformR"}}},
        {0,
         2,
         true,
         1,
         {{"BagEndParticles", "FootParticleTransformL"}, {"BagEndParticles2", "FootParticleTransformR"}}},
        {0,
         9,
         true,
         1,
         {{"DressEndPartParticle", "FootParticleTransformL"},
          {"DressEndPartParticle2", "FootParticleTransformR"}}},
        {0, 32, true, 1, {{"BagEndParticles", "GiftBoxParticlrTransform"}}},
        {0, 35, false, 1, {{"SmallStartParticles", "HandParticleRTransform"}}},
        {1, 33, true, 1, {{"EyeEndParticles", "EyeParticleTransformL"}}},
        {1, 76, false, 1, {{"HairStartParticles", "HairPartilceTransform"}}},
        {1,
         6,
         false,
         1,
         {{"SmallStartParticles", "EarringParticleTransformL"},
          {"SmallStartParticles2", "EarringParticleTransformR"}}},
        {1, 6, true, 29, {}},
        {1, 7, true, 1, {}},
        {0, 8, true, 1, {}},
        {2, 0, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + "/" + std::to_string(c.type) + (c.isEnd ? " end" : " start"));
        // Effects of the row before would otherwise still be playing and be counted for this one.
        StopAll();
        TaskParticles::Play(character->transform(), c.scene, c.type, c.isEnd, c.chapter);
        std::vector<std::string> expected;
        for (const auto& [system, anchor] : c.plays) expected.push_back(system);
        std::vector<std::string> playing = Playing();
        // Playing() follows kSystems, while the expected names come sorted out of the map.
        std::sort(playing.begin(), playing.end());
        EXPECT_EQ(playing, expected);
        for (const auto& [system, anchor] : c.plays) {
            // Effects on the whole body have no anchor: a tried look uses the character's start
            // place at y = 1.5 and a kept one the end place at y = 0.5.
            const Vector3 place =
                anchor.empty() ? (c.isEnd ? Vector3(0, 0.5f, 0) : Vector3(0, 1.5f, 0)) : At(anchor.c_str());
            EXPECT_EQ(System(system)->transform()->position(), place) << system;
        }
    }
}

TEST_F(TaskEffectsTest, ARoomPlaysItsSlotEffectWhenKeptOnly) {
    // The character object serves as the room here. Its effect slot is a child and exists before
    // HouseParticleManager is added.
    Engine::GameObject* slot = Engine::GameObject::Create("WallParticle", character->transform());
    auto* wall = slot->AddComponent<Engine::ParticleSystem>();
    wall->SetPlayOnAwake(false);
    wall->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    character->AddComponent<HouseParticleManager>();
    // Scene 2 with isEnd false is a look being tried and leaves the wall still; the same call with
    // isEnd true is the look being kept.
    TaskParticles::Play(character->transform(), 2, 0, false, 1);
    EXPECT_FALSE(wall->isPlaying());
    TaskParticles::Play(character->transform(), 2, 0, true, 1);
    EXPECT_TRUE(wall->isPlaying());
}

TEST_F(TaskEffectsTest, TheTaskButtonIsAScreenPointAndTheFlightFollowsTheCamera) {
    Scene();
    Engine::GameObject* button = Engine::GameObject::CreateUI("TaskBtn", canvas->transform());
    Engine::RectTransform* rt = button->rectTransform();
    // Both anchors sit in the canvas's lower left corner, so the anchored position counts from
    // there.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition({80, 180});
    rt->SetSizeDelta({100, 100});
    Frames(1);
    // Taken before the camera moves; the button's place on the screen is the fixed point of this
    // test.
    const Vector3 screen = button->transform()->position();
    fx->SetTaskBtnPos(button->transform());
    // Holds for the camera as it stands now: the stored place is a world point, not the button's
    // pixels.
    EXPECT_EQ(fx->taskBtnPos, ScreenToWorld(screen)) << "not the button's pixels";

    // The camera moved to a close view since: the particle still lands on the button.
    camera->transform()->SetPosition({1, 3, -10});
    Cam()->SetOrthographicSize(6);
    int landed = 0;
    fx->PlayFlyTaskParticle(
        Kind::Normal, At(TaskParticles::kCenter), [&] { ++landed; }, true);
    Seconds(8);
    ASSERT_EQ(landed, 1);
    // Worked out with the moved camera. The last argument of the flight was true, so kTaskBtnStep
    // is added to x.
    const Vector3 target = ScreenToWorld(screen) + Vector3(ParticlesManager::kTaskBtnStep, 0, 0);
    EXPECT_NEAR(System("TaskBtnCompleteParticles")->transform()->position().x, target.x, 1e-3f);
    EXPECT_NEAR(System("TaskBtnCompleteParticles")->transform()->position().y, target.y, 1e-3f);
}

TEST_F(TaskEffectsTest, AButtonHandedBeforeTheManagerIsMadeIsWhereTheParticleLands) {
    // A player who starts at home: the page opens before start-up makes the effects.
    Scene();
    Engine::GameObject* button = Engine::GameObject::CreateUI("TaskBtn", canvas->transform());
    button->rectTransform()->SetAnchorMin({0, 0});
    button->rectTransform()->SetAnchorMax({0, 0});
    button->rectTransform()->SetAnchoredPosition({80, 180});
    Frames(1);
    Engine::GameObject* systems = host;
    host = nullptr;
    systems->SetActive(false);
    // The manager made by AfterStart() is removed, which leaves the systems without one; the next
    // check makes sure that Instance() is really empty.
    Engine::Object::DestroyImmediate(systems->GetComponent<ParticlesManager>());
    ASSERT_EQ(ParticlesManager::Instance(), nullptr);
    // A static call, as there is no manager yet to store the place. The button has to be
    // remembered until the one added below wakes.
    ParticlesManager::HandTaskBtn(button->transform());
    systems->AddComponent<ParticlesManager>();
    systems->SetActive(true);
    host = systems;
    // The old pointer belonged to the destroyed manager and must be replaced before it is used
    // again.
    fx = ParticlesManager::Instance();
    ASSERT_NE(fx, nullptr);

    int landed = 0;
    fx->PlayFlyTaskParticle(
        Kind::Whole, At(TaskParticles::kCenter), [&] { ++landed; }, false);
    // A short wait first: the particle has to be on its way, not landed at once for want of a
    // target.
    Seconds(0.2f);
    EXPECT_EQ(landed, 0);
    Seconds(8);
    ASSERT_EQ(landed, 1);
    // The flight was started without the extra step, so the target is the button itself.
    const Vector3 target = ScreenToWorld(button->transform()->position());
    EXPECT_NEAR(System("TaskBtnCompleteParticles")->transform()->position().x, target.x, 1e-3f);
    EXPECT_NEAR(System("TaskBtnCompleteParticles")->transform()->position().y, target.y, 1e-3f);
}

TEST_F(TaskEffectsTest, ThePagesLayerDrawsTheEffectsWhereTheCameraSeesThemAndHandsThemBack) {
    Scene();
    Engine::GameObject* layer = Engine::GameObject::CreateUI("ParticleLayer", canvas->transform());
    // Stretched from corner to corner with no size of its own, the layer covers the whole canvas.
    layer->rectTransform()->SetAnchorMin({0, 0});
    layer->rectTransform()->SetAnchorMax({1, 1});
    layer->rectTransform()->SetSizeDelta({0, 0});
    auto* overlay = layer->AddComponent<ParticlesOverlay>();
    auto* renderer = System("DressUpEndParticle")->GetComponent<Engine::ParticleSystemRenderer>();
    // Checked before any frame has run: adding the overlay is enough to take over each system
    // below the host and to switch off its renderer.
    EXPECT_EQ(overlay->CapturedCount(), static_cast<int>(std::size(kSystems)));
    EXPECT_FALSE(renderer->enabled()) << "drawn once, by the page";

    fx->PlayDressUpEndParticle();
    Frames(2);
    auto* graphic = layer->GetComponentInChildren<ParticlesOverlayGraphic>();
    ASSERT_NE(graphic, nullptr);
    const Engine::VertexHelper& mesh = graphic->mesh();
    // Four corners for each living particle. The other captured systems were not played, so they
    // add nothing to the mesh.
    ASSERT_EQ(mesh.currentVertCount(), 4 * System("DressUpEndParticle")->particleCount());
    // Without this an empty mesh and no particles would agree as 0 == 0, and the reads below would
    // have nothing to read.
    ASSERT_GT(mesh.currentVertCount(), 0);
    // Each quad is centred where the camera sees its particle.
    const Engine::Particle& p = System("DressUpEndParticle")->particles()[0];
    Vector3 centre;
    // A quarter of each corner adds up to the middle of the first quad, which belongs to
    // particles()[0].
    for (int i = 0; i < 4; ++i) centre = centre + mesh.vertices()[i].position * 0.25f;
    const Vector3 expected = graphic->LocalOf(*Cam(), p.position);
    EXPECT_NEAR(centre.x, expected.x, 0.01f);
    EXPECT_NEAR(centre.y, expected.y, 0.01f);

    // Hiding the layer is enough to end the capture; it does not have to be destroyed.
    layer->SetActive(false);
    EXPECT_TRUE(renderer->enabled()) << "the world draws them again once the page is gone";
    EXPECT_EQ(overlay->CapturedCount(), 0);
}

}  // namespace
