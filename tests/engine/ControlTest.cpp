// The interactive controls: buttons (through the real event system), toggles and groups, sliders,
// scrollbars, input fields, dropdowns, and template copies of their links.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Input and screen size are static, so input is reset on both sides of a test. On the 1000 by 1000
// screen a root box from Box has its centre at (500, 500), and the tests work out their pointer
// positions from that.
class ControlTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        Screen::SetSize(1000, 1000);
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
    // A UI object of `size` centred in its parent (or at screen point 500,500 as a root).
    static GameObject* Box(const std::string& name, Vector2 size, GameObject* parent = nullptr) {
        GameObject* go = GameObject::CreateUI(name, parent ? parent->transform() : nullptr);
        go->rectTransform()->SetSizeDelta(size);
        // A root has no parent rect to be centred in, so its position is given as a screen point.
        // Children keep the default and sit in the middle of their parent.
        if (!parent) go->rectTransform()->SetAnchoredPosition({500, 500});
        return go;
    }
    // For tests that call a control's handler directly, without the event system. Both positions
    // are the same, so the pointer has not moved since the press.
    static PointerEventData At(Vector2 screen) {
        PointerEventData e;
        e.position = e.pressPosition = screen;
        return e;
    }
};

TEST_F(ControlTest, ButtonClicksThroughTheEventSystem) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GraphicRaycaster>();
    auto* group = canvasGo->AddComponent<CanvasGroup>();
    GameObject* b = Box("Button", {200, 100}, canvasGo);
    // The raycaster needs a graphic to hit; without the image the pointer would find nothing at
    // the button.
    b->AddComponent<Image>();
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    Frames(1);

    struct Case {
        const char* name;
        Vector2 down, up;
        bool interactable, groupInteractable;
        int clicks;
    };
    // The button covers 400 to 600 across and 450 to 550 up, so (520, 510) is still on it and
    // (900, 900) is not. A click needs both press and release on the button, and both the button
    // and the group above it interactable.
    const Case cases[] = {
        {"press and release on it", {500, 500}, {520, 510}, true, true, 1},
        {"released elsewhere", {500, 500}, {900, 900}, true, true, 0},
        {"pressed elsewhere", {900, 900}, {500, 500}, true, true, 0},
        {"not interactable", {500, 500}, {500, 500}, false, true, 0},
        {"group not interactable", {500, 500}, {500, 500}, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        button->SetInteractable(c.interactable);
        group->SetInteractable(c.groupInteractable);
        Input::FeedMouseMove(c.down);
        Input::FeedMouseButton(0, true, c.down);
        // Press and release fall in different frames, so the event system sees the press at its
        // own position before the pointer moves on.
        Frames(1);
        Input::FeedMouseMove(c.up);
        Input::FeedMouseButton(0, false, c.up);
        Frames(2);
        EXPECT_EQ(clicks, c.clicks);
    }
}

// Groups and canvases added, moved under and destroyed after the control exists still count.
TEST_F(ControlTest, GroupsAndCanvasesAboveFollowTheHierarchy) {
    GameObject* a = Box("A", {400, 400});
    GameObject* c = Box("C", {400, 400});
    GameObject* b = Box("B", {100, 100}, a);
    auto* button = b->AddComponent<Button>();
    auto* own = b->AddComponent<Canvas>();
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_TRUE(own->isRootCanvas());

    // The group is added after the button exists, so an answer cached when the button was made
    // would be wrong here.
    a->AddComponent<CanvasGroup>()->SetInteractable(false);
    auto* outer = a->AddComponent<Canvas>();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(own->parentCanvas(), outer);

    auto* other = c->AddComponent<CanvasGroup>();
    other->SetInteractable(false);
    b->SetParent(c);
    // With A's group switched back on, the button can only be blocked by the group on C, its new
    // parent.
    a->GetComponent<CanvasGroup>()->SetInteractable(true);
    EXPECT_FALSE(button->IsInteractable()) << "the group of the new parent";
    EXPECT_TRUE(own->isRootCanvas());
    b->SetParent(a);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_EQ(own->parentCanvas(), outer);

    // Destroying takes effect at the end of the frame, so one frame has to pass before the checks.
    // C then has no group left and never had a canvas, which leaves the button interactable and
    // its canvas a root again.
    Object::Destroy(other);
    Object::Destroy(outer);
    Frames(1);
    b->SetParent(c);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_TRUE(own->isRootCanvas());
}

TEST_F(ControlTest, ToggleNotifiesOnlyRealChanges) {
    auto* t = Box("Toggle", {50, 50})->AddComponent<Toggle>();
    std::vector<bool> notices;
    t->onValueChanged().Add([&](bool on) { notices.push_back(on); });
    ASSERT_TRUE(t->isOn());
    // The toggle is on from the start, so setting it on again changes nothing and stays quiet.
    t->SetIsOn(true);
    EXPECT_TRUE(notices.empty());
    t->SetIsOn(false);
    // Switches on without a notice, so the click that follows turns it off. The two recorded
    // notices are the SetIsOn(false) above and that click.
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->isOn());
    PointerEventData click = At({500, 500});
    t->OnPointerClick(click);
    EXPECT_EQ(notices, (std::vector<bool>{false, false}));
    t->SetInteractable(false);
    t->OnPointerClick(click);
    EXPECT_FALSE(t->isOn()) << "a disabled toggle ignores clicks";
}

TEST_F(ControlTest, ToggleGroupKeepsOneOn) {
    GameObject* root = Box("Group", {300, 100});
    auto* group = root->AddComponent<ToggleGroup>();
    std::vector<Toggle*> t;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        auto* tg = Box("T" + std::to_string(i), {50, 50}, root)->AddComponent<Toggle>();
        // Toggles start on, so each is switched off quietly before it joins; otherwise joining
        // could already disturb the others.
        tg->SetIsOnWithoutNotify(false);
        tg->SetGroup(group);
        // The index is captured by value, because the loop variable is gone by the time a notice
        // arrives.
        tg->onValueChanged().Add([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t.push_back(tg);
    }
    Frames(1);
    EXPECT_TRUE(t[0]->isOn()) << "the group starts with its first toggle on";
    EXPECT_EQ(group->GetFirstActiveToggle(), t[0]);

    // Forgets whatever the group's first frame recorded, so the next check sees the switch alone.
    log.clear();
    t[1]->SetIsOn(true);
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+"}));
    log.clear();
    // Refused because it is the last one on and the group does not allow switching off. No notice
    // goes out, since nothing changed in the end.
    t[1]->SetIsOn(false);
    EXPECT_TRUE(t[1]->isOn()) << "the last one on stays on";
    EXPECT_TRUE(log.empty());

    group->SetAllowSwitchOff(true);
    t[1]->SetIsOn(false);
    EXPECT_EQ(log, (std::vector<std::string>{"1-"}));
    EXPECT_FALSE(group->AnyTogglesOn());
    // Two quiet switches in a row: turning 0 on must turn 2 off, and the log still holds its
    // single entry from before.
    t[2]->SetIsOnWithoutNotify(true);
    t[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{t[0]}));
    EXPECT_EQ(log.size(), 1u) << "without notify, the others go quietly too";
}

TEST_F(ControlTest, SliderClampsRoundsAndNotifiesOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    const Case cases[] = {
        {0, 1, false, 0.5f, 0.5f}, {0, 1, false, 2, 1},   {0, 1, false, -1, 0}, {0, 10, true, 3.4f, 3},
        {0, 10, true, 3.6f, 4},    {0, 10, true, 12, 10}, {5, 10, false, 0, 5}, {0, 1, false, 0, 0},
    };
    GameObject* go = Box("Slider", {200, 20});
    GameObject* fill = Box("Fill", {0, 0}, go);
    auto* s = go->AddComponent<Slider>();
    s->SetFillRect(fill->rectTransform());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.min << ".." << c.max << " whole " << c.whole << " set " << c.set);
        s->SetMinValue(c.min);
        s->SetMaxValue(c.max);
        s->SetWholeNumbers(c.whole);
        // Starts each case from the minimum without a notice, so the count below depends on
        // SetValue alone: a notice is due exactly when the expected value differs from the
        // minimum.
        s->SetValueWithoutNotify(c.min);
        int notices = 0;
        auto h = s->onValueChanged().Add([&](float) { ++notices; });
        s->SetValue(c.set);
        // The second call with the same value must not notify again, even when the value was
        // clamped or rounded: 12 in 0..10 is stored as 10 both times.
        s->SetValue(c.set);
        // The handler refers to a counter that lives for one case, so it has to go before the next
        // case begins.
        s->onValueChanged().Remove(h);
        EXPECT_FLOAT_EQ(s->value(), c.expected);
        EXPECT_EQ(notices, c.expected != c.min ? 1 : 0);
        // The fill grows with the normalized value: 3.4 rounds to 3 in 0..10, so its right anchor
        // is at 0.3.
        EXPECT_FLOAT_EQ(fill->rectTransform()->anchorMax().x, s->normalizedValue());
    }
    s->SetMinValue(0);
    s->SetMaxValue(10);
    s->SetValue(8);
    // Changing a limit clamps the stored value at once, without another SetValue.
    s->SetMaxValue(4);
    EXPECT_EQ(s->value(), 4) << "a lower max pulls the value in";
}

TEST_F(ControlTest, SliderPressJumpsToThePointer) {
    GameObject* go = Box("Slider", {200, 20});
    GameObject* area = Box("Handle Slide Area", {0, 0}, go);
    // Stretched over the whole slider, so the track is the full 200 units, from 400 to 600 on
    // screen.
    area->rectTransform()->SetAnchorMin({0, 0});
    area->rectTransform()->SetAnchorMax({1, 1});
    GameObject* handle = Box("Handle", {10, 0}, area);
    auto* s = go->AddComponent<Slider>();
    s->SetHandleRect(handle->rectTransform());
    s->SetMaxValue(4);
    s->SetWholeNumbers(true);
    // (550 - 400) / 200 is 0.75, times the maximum of 4 gives 3. Read from right to left the same
    // point is 0.25 along and gives 1, with the handle at 1 - 0.25 = 0.75.
    PointerEventData e = At({550, 500});  // three quarters along the 200-unit bar
    s->OnPointerDown(e);
    EXPECT_EQ(s->value(), 3);
    s->SetDirection(Slider::Direction::RightToLeft);
    s->OnPointerDown(e);
    EXPECT_EQ(s->value(), 1);
    EXPECT_FLOAT_EQ(handle->rectTransform()->anchorMin().x, 0.75f);
}

TEST_F(ControlTest, ScrollbarSnapsToSteps) {
    GameObject* go = Box("Scrollbar", {20, 200});
    GameObject* area = Box("Sliding Area", {0, 0}, go);
    area->rectTransform()->SetAnchorMin({0, 0});
    area->rectTransform()->SetAnchorMax({1, 1});
    GameObject* handle = Box("Handle", {0, 0}, area);
    auto* sb = go->AddComponent<Scrollbar>();
    sb->SetHandleRect(handle->rectTransform());
    sb->SetDirection(Scrollbar::Direction::BottomToTop);
    sb->SetSize(0.25f);
    // Five steps allow the values 0, 0.25, 0.5, 0.75 and 1. Both 0.3 and 0.26 snap to 0.25, so the
    // second call changes nothing and does not notify.
    sb->SetNumberOfSteps(5);
    std::vector<float> notices;
    sb->onValueChanged().Add([&](float v) { notices.push_back(v); });
    sb->SetValue(0.3f);
    sb->SetValue(0.26f);
    EXPECT_FLOAT_EQ(sb->value(), 0.25f);
    EXPECT_EQ(notices, (std::vector<float>{0.25f}));
    // A handle that fills 0.25 of the bar has 0.75 left to travel. At value 0.25 it starts at
    // 0.1875 and ends at 0.4375.
    EXPECT_FLOAT_EQ(handle->rectTransform()->anchorMin().y, 0.75f * 0.25f);
    EXPECT_FLOAT_EQ(handle->rectTransform()->anchorMax().y, 0.75f * 0.25f + 0.25f);
}

TEST_F(ControlTest, InputFieldFiltersByContentType) {
    using CT = InputField::ContentType;
    struct Case {
        CT type;
        const char* in;
        const char* out;
    };
    // A minus counts only in first place, a second decimal point is dropped and a comma turns into
    // a point. An e-mail address keeps its first @ and no double dots. A name gets a capital after
    // a space but not after an apostrophe.
    const Case cases[] = {
        {CT::IntegerNumber, "-12a3-", "-123"},
        {CT::IntegerNumber, "1-2 3", "123"},
        {CT::DecimalNumber, "-1.2.3", "-1.23"},
        {CT::DecimalNumber, "3,5", "3.5"},
        {CT::Alphanumeric, "ab_c 1!", "abc1"},
        {CT::EmailAddress, "a@b@c..d", "a@bc.d"},
        {CT::Pin, "12ab34", "1234"},
        {CT::Standard, "a b!", "a b!"},
        {CT::Name, "ann o'neil", "Ann O'neil"},
    };
    auto* f = Box("Field", {200, 40})->AddComponent<InputField>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // Cleared first, and the type set before the text, so that the new text is filtered by its
        // own rules and nothing of the previous case remains.
        f->SetTextWithoutNotify("");
        f->SetContentType(c.type);
        f->SetText(c.in);
        EXPECT_EQ(f->text(), c.out);
    }
}

TEST_F(ControlTest, InputFieldTypingThroughInput) {
    GameObject* go = Box("Field", {200, 40});
    Text* label = go->AddComponent<Text>();
    Text* hint = Box("Placeholder", {200, 40}, go)->AddComponent<Text>();
    auto* f = go->AddComponent<InputField>();
    f->SetTextComponent(label);
    f->SetPlaceholder(hint);
    f->SetContentType(InputField::ContentType::IntegerNumber);
    f->SetCharacterLimit(4);
    std::vector<std::string> changes, ends;
    f->onValueChanged().Add([&](const std::string& s) { changes.push_back(s); });
    f->onEndEdit().Add([&](const std::string& s) { ends.push_back(s); });
    EXPECT_TRUE(hint->enabled());

    // Text typed without focus must be discarded, not kept for later: "12" may not show up once
    // the field is activated.
    Input::FeedText("12");
    Frames(1);
    EXPECT_EQ(f->text(), "") << "typing needs focus";
    f->ActivateInputField();
    // The x and the inner minus are filtered out, and 4, 5, 6, 7 fill the limit of four, so 8 and
    // 9 are dropped. Rejected characters raise no change notice.
    Input::FeedText("4x5-6789");
    Frames(1);
    EXPECT_EQ(f->text(), "4567") << "digits only, up to the limit";
    EXPECT_FALSE(hint->enabled());
    // Backspace can arrive as a typed character or as a key press. Each deletes one character,
    // taking 4567 to 456 and then 45.
    Input::FeedText("\b");
    Frames(1);
    Input::FeedKey(KeyCode::Backspace, true);
    Frames(1);
    Input::FeedKey(KeyCode::Backspace, false);
    EXPECT_EQ(f->text(), "45");
    EXPECT_EQ(changes, (std::vector<std::string>{"4", "45", "456", "4567", "456", "45"}));
    // Return ends the edit: the field loses focus and the end notice carries the final text once.
    Input::FeedKey(KeyCode::Return, true);
    Frames(1);
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"45"}));

    f->SetContentType(InputField::ContentType::Password);
    // Three characters fit the limit of four set earlier, so the label shows one star for each.
    f->SetText("ab1");
    EXPECT_EQ(label->text(), "***");
}

TEST_F(ControlTest, DropdownListPicksAValueThroughTaps) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GraphicRaycaster>();
    GameObject* go = Box("Dropdown", {200, 40}, canvasGo);  // screen 400..600 x 480..520
    Text* caption = Box("Label", {200, 40}, go)->AddComponent<Text>();
    go->AddComponent<Image>();
    auto* d = go->AddComponent<Dropdown>();
    d->SetCaptionText(caption);
    d->AddOptions({"red", "green", "blue"});
    std::vector<int> notices;
    d->onValueChanged().Add([&](int v) { notices.push_back(v); });
    EXPECT_EQ(caption->text(), "red");
    // A tap spans frames: the press is handled in one, and after the release two more pass, so a
    // list it closes is already destroyed when the checks run.
    auto tap = [&](Vector2 p) {
        Input::FeedMouseMove(p);
        Input::FeedMouseButton(0, true, p);
        Frames(1);
        Input::FeedMouseButton(0, false, p);
        Frames(2);
    };
    Frames(1);

    tap({500, 500});
    ASSERT_TRUE(d->IsExpanded());
    // A Ref turns null when its object is destroyed, which a raw pointer would not, so the test
    // can check that the list is really gone.
    Ref<GameObject> list = d->listObject();
    ASSERT_EQ(list->childCount(), 3u);
    Transform* item = list->transform()->Find("Item 1: green");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->gameObject()->GetComponentInChildren<Text>()->text(), "green");
    // The dropdown ends at 480, so the first row spans 440 to 480 and the second 400 to 440, with
    // its middle at 420.
    tap({500, 480 - 40 - 20});  // rows of 40 below the dropdown: the second one's middle
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_FALSE(list) << "the list is gone after the frame";
    EXPECT_EQ(d->value(), 1);
    EXPECT_EQ(caption->text(), "green");

    tap({500, 500});
    ASSERT_TRUE(d->IsExpanded());
    tap({100, 900});  // outside: the blocker closes the list
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value(), 1);

    d->SetValueWithoutNotify(2);
    // 10 is clamped to 2, which is already the value, so no notice goes out and the tap on "green"
    // remains the only one recorded.
    d->SetValue(10);
    EXPECT_EQ(d->value(), 2) << "clamped to the last option";
    EXPECT_EQ(notices, (std::vector<int>{1}));
}

TEST_F(ControlTest, CopiesRelinkToTheirOwnChildren) {
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    GameObject* root = Box("Panel", {300, 100});
    root->AddComponent<ToggleGroup>();
    GameObject* sl = Box("Slider", {200, 20}, root);
    GameObject* fill = Box("Fill", {0, 0}, sl);
    auto* s = sl->AddComponent<Slider>();
    s->SetFillRect(fill->rectTransform());
    s->SetValue(0.25f);
    auto* t = Box("Toggle", {20, 20}, root)->AddComponent<Toggle>();
    t->SetGroup(root->GetComponent<ToggleGroup>());

    GameObject* copy = Instantiate(root);
    ASSERT_TRUE(copy);
    auto* cs = copy->transform()->Find("Slider")->gameObject()->GetComponent<Slider>();
    auto* ct = copy->transform()->Find("Toggle")->gameObject()->GetComponent<Toggle>();
    ASSERT_TRUE(cs && ct);
    // The link must lead to the Fill under the copy. If it still led to the original's, moving the
    // copied slider would resize the fill of the panel it was copied from.
    EXPECT_EQ(cs->fillRect(), copy->transform()->Find("Slider/Fill"));
    EXPECT_FLOAT_EQ(cs->value(), 0.25f);
    EXPECT_EQ(ct->group(), copy->GetComponent<ToggleGroup>());
}

}  // namespace

// A click handler that hides and destroys its own button (a form closing itself) must leave the
// pointer with nothing stale to touch on the next frames.
TEST_F(ControlTest, ButtonThatDestroysItselfOnClickLeavesNoStalePointer) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GraphicRaycaster>();
    GameObject* b = Box("Button", {200, 100}, canvasGo);
    b->AddComponent<Image>();
    auto* button = b->AddComponent<Button>();
    // Tells after the frames have run whether the button is gone, without touching the destroyed
    // object.
    Ref<GameObject> ref(b);
    // The handler is stored in the button that it destroys, so the pointer is captured by value
    // and the event system is still in the middle of this click when the object is marked for
    // removal.
    button->onClick().Add([b] {
        b->SetActive(false);
        Object::Destroy(b);
    });
    Frames(1);
    Input::FeedMouseMove({500, 500});
    Input::FeedMouseButton(0, true, {500, 500});
    Frames(1);
    Input::FeedMouseButton(0, false, {500, 500});
    Frames(3);
    EXPECT_FALSE(ref);
    // A second press and release at the same spot makes the event system look again at what it
    // remembered as pressed or hovered. Nothing is asserted after it: getting through these frames
    // is the test.
    Input::FeedMouseButton(0, true, {500, 500});
    Frames(1);
    Input::FeedMouseButton(0, false, {500, 500});
    Frames(2);
}
