/*
 * Gives guide tests a running player UI in which the guided dialogs are built from short lists of
 * targets. Start-up swaps in a small form table, gives form ids their asset names and installs a
 * loader that turns names under guidetest/ into generated JSON and reads the others from the data
 * directory. A test calls OpenForm with its targets, then looks up the overlay, its holes or a
 * part by path; these lookups give null while the form is closed.
 */
#pragma once
// The guide overlay on its shipped template over small stand-in forms that hold objects at the
// guided paths, with the player's world running (so a step's save can be killed and restarted).
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "guides/GuideStaticFlags.h"
#include "guides/GuideSwitches.h"
#include "guides/GuidesComponents.h"
#include "guides/NewPlayerGuideUI.h"
#include "shell/event/EventManager.h"
#include "support/PlayerUiFixture.h"
#include "ui/UiComponents.h"
#include "ui/effects/MultiRect.h"

// An object of a stand-in form: its path under the form, its centre and size in canvas units.
struct GuideTarget {
    // Split at slashes; targets may share leading parts.
    std::string path;
    float x = 0, y = 0, w = 100, h = 100;
    bool active = true;
};

class GuideTest : public PlayerUiTest {
  protected:
    using Step = DrelkGame::UserModel::NewPlayerGuideStep;
    using G = DrelkGame::NewPlayerGuideUI;
    static constexpr int kGuide = 10011, kTask = 10102, kWardrobe = 10142, kOffer = 10072, kPiggy = 10161;

    // Statics outlive a test, so the flags are cleared before the base set-up starts anything; the
    // component types are registered first for the same reason.
    void SetUp() override {
        DrelkGame::RegisterUiComponents();
        DrelkGame::RegisterGuidesComponents();
        G::IsShowing = false;
        G::WardrobeGuideActive = false;
        DrelkGame::GuideSwitches::SetEnabled(true);
        PlayerUiTest::SetUp();
    }
    void TearDown() override {
        G::IsShowing = false;
        G::WardrobeGuideActive = false;
        PlayerUiTest::TearDown();
    }

    void AfterStart() override {
        PlayerUiTest::AfterStart();
        ui->AddUIGroup("Top-0", 3);
        // The old table is dropped before the new rows are loaded, so none of its rows remain
        // beside them.
        Framework::Components::Get<Framework::DataTableComponent>()->DestroyDataTable<DrelkGame::DRUIForm>();
        TestSupport::LoadUIFormRows(
            "|10000|MainPageUI|Default|0|false|false|false\n"
            "|10011|NewUserGuideUI|Top|0|false|false|false\n"
            "|10102|TaskDialog|Dialog|0|false|false|true\n"
            "|10142|WardrobeDialog|Dialog|0|false|false|false\n"
            "|10055|BoosterUseGuideDialog|Dialog|0|false|false|false\n"
            "|10176|BoosterGuideDialog|Dialog|0|false|false|false\n"
            "|10072|DiscountStoreDialog|Dialog|0|false|false|true\n"
            "|10161|PiggyBankDialog|Dialog|0|false|false|true\n");
        provider->Add(10055, "ui", "BoosterUseGuideDialog");
        provider->Add(10176, "ui", "BoosterGuideDialog");
        provider->Add(kGuide, "ui", "NewUserGuideUI");
        provider->Add(kHome, "guidetest", "10000");
        provider->Add(kTask, "guidetest", "10102");
        provider->Add(kWardrobe, "guidetest", "10142");
        provider->Add(kOffer, "guidetest", "10072");
        provider->Add(kPiggy, "guidetest", "10161");
        ui->SetAssetLoader([this](const std::string& name, int, Framework::UIComponent::LoadDone done) {
            if (name.rfind("guidetest/", 0) == 0) {
                // The prefix guidetest/ takes 10 characters, so guidetest/10102 gives 10102. An id
                // without stored targets gets an empty list from the map and becomes a form with
                // no children.
                const int id = std::stoi(name.substr(10, 5));
                return done(Engine::Template::Parse(FormJson(forms[id]).dump(), name), {});
            }
            done(cache.Load(std::string(DRELK_DATA) + "/" + name), {});
        });
        if (!Engine::EventSystem::current())
            Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        EventManager().AddEventListener(
            DrelkGame::Constant::Event::NewUserGuideStatusChanged,
            DrelkGame::EventDelegate(this, "guide501", [this](const DrelkGame::EventArgs& a) {
                // An event without arguments is kept as -1; any other must carry an int32_t first,
                // or the any_cast throws.
                reasons.push_back(a.empty() ? -1 : std::any_cast<int32_t>(a[0]));
            }));
    }

    static DrelkGame::EventManager& EventManager() { return DrelkGame::EventManager::Instance(); }

    // A stand-in form: nested objects along each path, the last one a button of the given place.
    static nlohmann::json FormJson(const std::vector<GuideTarget>& targets) {
        // nlohmann reads a braced list of pairs that start with a string as an object. The extra
        // braces around the component therefore make an array holding one object.
        nlohmann::json root = {{"name", "Form"},
                               {"transform",
                                {{"type", "RectTransform"},
                                 {"anchorMin", {0, 0}},
                                 {"anchorMax", {1, 1}},
                                 {"sizeDelta", {0, 0}}}},
                               {"components", {{{"type", "RecordingForm"}}}},
                               {"children", nlohmann::json::array()}};
        for (const GuideTarget& t : targets) {
            nlohmann::json* parent = &root;
            size_t start = 0;
            while (true) {
                const size_t slash = t.path.find('/', start);
                // For "Top/Button" the first round takes Top and moves start to 4. In the second
                // no slash is left, and the huge count simply takes the rest, Button.
                const std::string name = t.path.substr(start, slash - start);
                const bool leaf = slash == std::string::npos;
                nlohmann::json* found = nullptr;
                // A child of that name is used again, so "A/B" and "A/C" end up under one A.
                for (auto& c : (*parent)["children"])
                    if (c["name"] == name) found = &c;
                if (!found) {
                    nlohmann::json node = {{"name", name},
                                           {"transform", {{"type", "RectTransform"}, {"sizeDelta", {0, 0}}}},
                                           {"children", nlohmann::json::array()}};
                    (*parent)["children"].push_back(node);
                    // Taken after the push, because the array may move its elements as it grows.
                    // parent stays valid, since only the array below it changes.
                    found = &(*parent)["children"].back();
                }
                // Only place and components are replaced, so a node made earlier as the parent of
                // another target keeps its children when it becomes a target itself.
                if (leaf) {
                    (*found)["transform"] = {{"type", "RectTransform"},
                                             {"anchoredPosition", {t.x, t.y}},
                                             {"sizeDelta", {t.w, t.h}}};
                    (*found)["components"] = {{{"type", "Image"}}, {{"type", "Button"}}};
                    if (!t.active) (*found)["active"] = false;
                    break;
                }
                parent = found;
                start = slash + 1;
            }
        }
        return root;
    }

    void OpenForm(int id, std::vector<GuideTarget> targets) {
        // Stored before the open, since the loader reads the targets from here while the form
        // loads.
        forms[id] = std::move(targets);
        DrelkGame::UIExtension::OpenUIForm(ui, id, {}, true, false);
        Seconds(0.5);
        ASSERT_NE(Form(id), nullptr) << id;
    }
    G* Guide() const { return dynamic_cast<G*>(Form(kGuide)); }
    // Null also when the overlay is open but has no object at that path, so check the result
    // before use.
    DrelkGame::MultiRect* Holes() const {
        G* g = Guide();
        Engine::Transform* t = g ? g->transform()->Find(G::multiRectPath) : nullptr;
        return t ? t->gameObject()->GetComponent<DrelkGame::MultiRect>() : nullptr;
    }
    Engine::GameObject* Part(int id, const std::string& path) const {
        DrelkGame::UGuiForm* f = Form(id);
        Engine::Transform* t = f ? f->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // The screen rectangle of an object, as fractions of the screen from its lower-left corner.
    Engine::Rect ScreenFraction(Engine::GameObject* go) const {
        // Fractions keep expectations free of the screen size: an edge 270 pixels from the left on
        // a screen 1080 wide gives 0.25.
        const Engine::Rect r = Engine::RectTransformUtility::ScreenRect(go->rectTransform());
        const float w = float(Engine::Screen::width()), h = float(Engine::Screen::height());
        return {r.x / w, r.y / h, r.width / w, r.height / h};
    }
    // Reads the step from the model, while SetPacked writes through the user object; the casts let
    // a test work with raw numbers.
    int32_t Packed() { return static_cast<int32_t>(Model().newUserGuideStatus); }
    void SetPacked(int32_t v) { User().SetNewUserGuideStatus(static_cast<Step>(v)); }

    std::map<int, std::vector<GuideTarget>> forms;
    std::vector<int32_t> reasons;
};
