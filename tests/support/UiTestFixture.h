/*
 * Feeds pointer input to the event system and lets a test check both what a screen point hits and
 * which events arrive. A test makes a canvas, an event system and rects under the canvas, then
 * calls Press, Release, MoveTo or Tap, which run a frame after each input so that it is acted on
 * before they return. Recorder components write to one log shared by the whole process, which the
 * fixture empties before and after each test. The event system has to exist before HitNames or
 * TopHit is called, since they raycast through the current one.
 */
#pragma once
// A screen, a canvas and an event system for UI tests, plus a component that records the events
// it receives.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StencilMaterial.h"
#include "support/EngineTest.h"

namespace uitest {

using namespace Engine;

// The static inside an inline function is one list for the whole program, even when several test
// files include this header. The reference lets a test compare it or clear it midway.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Appends "<object>:<event>" for every pointer event it gets.
class Recorder : public MonoBehaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
  public:
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void Note(const std::string& what) { Log().push_back(name() + ":" + what); }
};

class UiTest : public EngineTest {
  protected:
    // Input, screen and log are static state that outlives a test, so each test starts them from
    // the same values, after the base has set the engine up.
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetSize(1000, 2000);
        Screen::ClearSafeArea();
        Log().clear();
    }
    // The log is emptied last, so anything recorded while the base tears its objects down does not
    // reach the next test.
    void TearDown() override {
        EngineTest::TearDown();
        Input::Reset();
        StencilMaterial::ClearAll();
        Log().clear();
    }

    // A root canvas of constant pixel size `scale`, with a raycaster.
    GameObject* MakeCanvas(const std::string& name = "Canvas", int order = 0, float scale = 1.0f) {
        GameObject* go = GameObject::CreateUI(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->SetScaleFactor(scale);
        go->AddComponent<GraphicRaycaster>();
        // Called by hand so that the mode and factor set above are taken up before the caller lays
        // anything out, without waiting for a frame.
        scaler->Handle();
        return go;
    }
    GameObject* MakeEventSystem() {
        GameObject* go = GameObject::Create("EventSystem");
        go->AddComponent<EventSystem>();
        return go;
    }
    // A child placed by its lower-left corner and size in the parent's rect (from its lower-left).
    static GameObject* MakeRect(const std::string& name, GameObject* parent, Rect r) {
        GameObject* go = GameObject::CreateUI(name, parent->transform());
        RectTransform* rt = go->rectTransform();
        // With both anchors and the pivot at the lower-left corner, the anchored position is the
        // rect's corner and the size delta its full size: {10, 20, 100, 50} covers x 10 to 110 and
        // y 20 to 70 of the parent.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({r.x, r.y});
        rt->SetSizeDelta({r.width, r.height});
        return go;
    }
    static GameObject* MakeImage(const std::string& name, GameObject* parent, Rect r, bool record = false) {
        GameObject* go = MakeRect(name, parent, r);
        go->AddComponent<Image>();
        if (record) go->AddComponent<Recorder>();
        return go;
    }
    static void Stretch(GameObject* go) {
        RectTransform* rt = go->rectTransform();
        // With the anchors on opposite corners the size delta is the difference from the parent's
        // size, so zero fills the parent and keeps filling it when it is resized.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    // The topmost-first names under a screen point, through the event system's raycast.
    static std::vector<std::string> HitNames(Vector2 p) {
        PointerEventData data;
        data.position = p;
        std::vector<RaycastResult> results;
        EventSystem* es = EventSystem::current();
        EXPECT_NE(es, nullptr);
        // EXPECT_NE only records the failure and goes on, so this return keeps the null from being
        // used.
        if (!es) return {};
        es->RaycastAll(data, results);
        std::vector<std::string> names;
        for (auto& r : results) names.push_back(r.gameObject->name());
        return names;
    }
    static std::string TopHit(Vector2 p) {
        auto n = HitNames(p);
        return n.empty() ? std::string("-") : n.front();
    }
    void Press(Vector2 p) {
        Input::FeedMouseButton(0, true, p);
        Frames(1);
    }
    void Release(Vector2 p) {
        Input::FeedMouseButton(0, false, p);
        Frames(1);
    }
    void MoveTo(Vector2 p) {
        Input::FeedMouseMove(p);
        Frames(1);
    }
    // Down and up fall in separate frames, so the press is handled before the release at the same
    // point arrives.
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }
};

}  // namespace uitest
