// The home camera's views: the table of places and background scales, the moves' completions and
// what happens when the scene lacks the camera, the background or the character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "makeover/CameraManager.h"
#include "makeover/MakeoverFixture.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "support/LogCapture.h"

using namespace DrelkGame;
using Engine::Vector3;
using VP = CameraViewPortType;

namespace {

// Character 1 keeps its camera places at zero (the table's defaults apply); character 2 has its own.
std::string Character(int id, const std::string& dressUp, const std::string& makeUp) {
    // The two arguments are the row's dress-up and make-up camera places as "x,y,z" text. The 0.9
    // and 1.35 after them are the background scales the view table expects for those views. The
    // closing line break lets several rows be joined into one table.
    return "|" + std::to_string(id) +
           "|6001|0|h|hl|Characters/A|up|empty|bg|1|0|1|0|i|A|1,1,1|0,0,0|0,0,0|1,1,1|" + dressUp + "|" +
           makeUp + "|0.9|1.35|0,0,0|0,0,0|0,0.6,-11|-1.0\n";
}

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Sets up a tagged camera, a tagged background and a listener for the bubble event. Tests change
// one of these or the current character, ask for a view and read back the camera's place, the
// background's scale and the completions.
class CameraManagerTest : public MakeoverTest {
  protected:
    void SetUp() override {
        Rows("Characters", Character(1, "0,0,0", "0,0,0") + Character(2, "0,0.4,-10", "0,2.1,-6"));
        MakeoverTest::SetUp();
        Model().CurrentCharacter->characID = 1;
        camera = Engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        // No view in these tests leads to (5, 5, 5), so a camera still standing there has not been
        // moved.
        camera->transform()->SetPosition({5, 5, 5});
        bg = Engine::GameObject::Create("HomeBg");
        bg->SetTag(CameraManager::HomeBgCanvasTag);
        EventManager::Instance().AddEventListener(Constant::Event::RefreshTileCollectBubble,
                                                  EventDelegate(this, "bubble", [this](const EventArgs& a) {
                                                      bubbles.push_back(std::any_cast<bool>(a.at(0)));
                                                      // Taken inside the event, so a test can tell whether
                                                      // the camera had already moved when the event was
                                                      // sent.
                                                      cameraAtBubble = camera->transform()->position();
                                                  }));
    }
    void TearDown() override {
        // The manager is a singleton that remembers its view type. Dropping it here gives the next
        // test a fresh one, which matters where a refused view must leave the type at its starting
        // value.
        CameraManager::DestoryInstance();
        MakeoverTest::TearDown();
    }
    CameraManager& Manager() { return *CameraManager::Instance(); }
    Vector3 CameraAt() const { return camera->transform()->position(); }
    float BgScale() const { return bg->transform()->localScale().x; }
    // A view at once; true when its completion ran before the call returned.
    bool Show(VP type, Vector3 real = {0, 0, 0}) {
        int before = completions;
        Manager().ChangeViewPortType(
            type, [this] { ++completions; }, real, 0);
        // Exactly one more completion counts: a late one leaves the counter unchanged and a
        // doubled one adds two, and both return false.
        return completions == before + 1;
    }

    Engine::GameObject* camera = nullptr;
    Engine::GameObject* bg = nullptr;
    std::vector<bool> bubbles;
    Vector3 cameraAtBubble;
    int completions = 0;
};

TEST_F(CameraManagerTest, ViewTablePlacesCameraAndScalesBackground) {
    struct Case {
        VP type;
        int character;
        Vector3 real, camera;
        float scale;
    };
    // The place is chosen in order: a given place that is not zero, then the character's own, then
    // the view's default. Dress-up thus gives (3, 2, 1) for the given place, (0, 0.4, -10) for
    // character 2 and (0, 0, -8.52) for character 1. Leg hair without a given place and the value
    // 42 both end at (1, 1, 1).
    const Case cases[] = {
        {VP::CameraViewPortTypeDressUp, 1, {0, 0, 0}, {0, 0, -8.52f}, 0.9f},
        {VP::CameraViewPortTypeDressUp, 2, {0, 0, 0}, {0, 0.4f, -10}, 0.9f},
        {VP::CameraViewPortTypeDressUp, 2, {3, 2, 1}, {3, 2, 1}, 0.9f},  // a given place wins
        {VP::CameraViewPortTypeMakeUp, 1, {0, 0, 0}, {-0.2f, 2.22f, -4}, 1.35f},
        {VP::CameraViewPortTypeMakeUp, 2, {0, 0, 0}, {0, 2.1f, -6}, 1.35f},
        {VP::CameraViewPortLegHair, 1, {0, 0, 0}, {1, 1, 1}, 1},
        {VP::CameraViewPortDryHair, 1, {0, 1, -3}, {0, 1, -3}, 1},
        {VP::CameraViewPortLipMask, 1, {0.1f, 2.5f, -2}, {0.1f, 2.5f, -2}, 1.5f},
        {VP::CameraViewPorSunblock, 1, {0, 1.5f, -3}, {0, 1.5f, -3}, 1.5f},
        {VP::CameraViewPortRoom, 1, {0, 0, 0}, {-0.25f, -0.85f, -17.6f}, 1},
        {VP::CameraWardrobeViewDressUpType, 1, {0, 0, 0}, {0, 0, -8.52f}, 1},  // no wardrobe row
        {VP::CameraWardrobeViewMakeUpType, 1, {0, 0, 0}, {-0.2f, 2.22f, -4}, 1},
        {static_cast<VP>(42), 1, {0, 0, 0}, {1, 1, 1}, 1},
    };
    // Camera and background are not reset between cases, so a scale of 1 has to be set by the view
    // itself: leg hair follows a make-up view that left 1.35.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Model().CurrentCharacter->characID = c.character;
        EXPECT_TRUE(Show(c.type, c.real));  // duration 0: done before returning
        ExpectNear(CameraAt(), c.camera);
        EXPECT_FLOAT_EQ(BgScale(), c.scale);
        EXPECT_EQ(Manager().GetCameraViewPortType(), c.type);
        EXPECT_FLOAT_EQ(camera->GetComponent<Engine::Camera>()->fieldOfView(), 60);
    }
}

TEST_F(CameraManagerTest, DressUpAndMakeUpTellTheTileCollectBubbleBeforeMoving) {
    Show(VP::CameraViewPortTypeDressUp);
    // The move takes no time here, yet the event still saw the starting place, so it is sent
    // before the camera is touched.
    ExpectNear(cameraAtBubble, {5, 5, 5});
    Show(VP::CameraViewPortTypeMakeUp);
    Show(VP::CameraViewPortRoom);
    // Dress-up sends true and make-up false; the room view adds no entry.
    EXPECT_EQ(bubbles, (std::vector<bool>{true, false}));
}

TEST_F(CameraManagerTest, ViewsThatDoNotMoveCompleteAndKeepTheirType) {
    // No place is given, so these views leave camera and background alone. Lip mask and sunblock
    // do move, and scale to 1.5, when they get a place, as the view table shows.
    for (VP type : {VP::CameraViewPortBracelet, VP::CameraViewPortLipMask, VP::CameraViewPorNoseHair,
                    VP::CameraViewPorFaceCloseUp, VP::CameraViewPorSunblock}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_TRUE(Show(type));
        ExpectNear(CameraAt(), {5, 5, 5});
        EXPECT_FLOAT_EQ(BgScale(), 1);
        EXPECT_EQ(Manager().GetCameraViewPortType(), type);
    }
}

TEST_F(CameraManagerTest, MissingCameraBackgroundOrCharacterStillCompletes) {
    TestSupport::LogCapture log(Engine::LogLevel::Warning);
    // There is no row for character 99, so the view has no places to read.
    Model().CurrentCharacter->characID = 99;
    EXPECT_TRUE(Show(VP::CameraViewPortTypeMakeUp));
    Model().CurrentCharacter->characID = 1;
    // The background is found by its tag, so taking the tag away hides it from the manager though
    // the object still exists.
    bg->SetTag("Untagged");
    EXPECT_TRUE(Show(VP::CameraViewPortTypeMakeUp));
    ExpectNear(CameraAt(), {5, 5, 5});
    // A refused view runs its completion but does not become the current type, so a completion
    // alone does not prove that the view is shown.
    EXPECT_EQ(Manager().GetCameraViewPortType(), VP::CameraViewPortTypeDressUp);  // not shown
    EXPECT_EQ(log.Count("CameraManager: view 1 not shown"), 2);
    EXPECT_TRUE(bubbles.empty());
}

TEST_F(CameraManagerTest, TimedMoveCompletesAtItsEndAndANewRequestDropsTheOldCompletion) {
    int first = 0, second = 0;
    Manager().ChangeViewPortType(
        VP::CameraViewPortRoom, [&] { ++first; }, {0, 0, 0}, 0.3f);
    // Three frames end well inside the 0.3 s move, so the second request arrives while the first
    // is still running.
    Frames(3);
    EXPECT_EQ(first, 0);
    Manager().ChangeViewPortType(
        VP::CameraViewPortTypeMakeUp, [&] { ++second; }, {0, 0, 0}, 0.3f);
    Frames(30);
    // Still zero after both moves would have ended: the replaced request's completion is dropped,
    // not postponed.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ExpectNear(CameraAt(), {-0.2f, 2.22f, -4});
    EXPECT_FLOAT_EQ(BgScale(), 1.35f);
}

TEST_F(CameraManagerTest, ResetViewGoesToTheDressUpPlaceAtScaleOne) {
    // Character 2 has its own dress-up place, which tells a reset that reads the row from one that
    // uses the default (0, 0, -8.52).
    Model().CurrentCharacter->characID = 2;
    bg->transform()->SetLocalScale({2, 2, 2});
    Manager().ChangeViewPortType(VP::CameraViewPortRoom, nullptr, {0, 0, 0}, 0);
    Manager().ResetView();
    Frames(30);
    ExpectNear(CameraAt(), {0, 0.4f, -10});
    // A reset ends at scale 1, unlike the dress-up view itself, which goes to the same place but
    // scales the background to 0.9.
    EXPECT_FLOAT_EQ(BgScale(), 1);
}

}  // namespace
