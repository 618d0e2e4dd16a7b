#include "app/driver/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/events/EventInterfaces.h"
#include "engine/events/EventSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OverlapAllowed.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"

namespace DrelkGame {
namespace {

using Engine::GameObject;
using Engine::Rect;

constexpr float kBlockerShare = 0.8f;  // a rect over this share of the screen is a dialog's blocker

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
float Area(const Rect& r) {
    return r.width * r.height;
}

Rect ScreenRect() {
    return {0, 0, float(Engine::Screen::width()), float(Engine::Screen::height())};
}

bool ToScreen(GameObject* go, Rect& out) {
    return Engine::RectTransformUtility::CanvasScreenRect(go, out);
}

// Turned off the screen's axes (a wheel's cells): its screen rect is a box around it, wider than it.
bool Turned(GameObject* go) {
    const Engine::Vector3 up = go->transform()->up();
    return std::abs(up.x) > 0.02f;
}

// The part of the object a scroll view's mask lets show.
Rect Clipped(GameObject* go, Rect r) {
    for (GameObject* g = go->parent(); g; g = g->parent()) {
        auto* m2 = g->GetComponent<Engine::RectMask2D>();
        auto* m = g->GetComponent<Engine::Mask>();
        if ((m2 && m2->isActiveAndEnabled()) || (m && m->MaskEnabled())) {
            Rect clip;
            if (ToScreen(g, clip)) r = Intersect(r, clip);
        }
    }
    return r;
}

float GroupAlpha(GameObject* go) {
    float a = 1;
    for (GameObject* g = go; g; g = g->parent())
        for (auto* cg : g->GetComponents<Engine::CanvasGroup>())
            if (cg->isActiveAndEnabled()) {
                a *= cg->alpha();
                if (cg->ignoreParentGroups()) return a;
            }
    return a;
}

bool IsControl(GameObject* go) {
    using namespace Engine::ExecuteEvents;
    if (!CanHandle<Engine::IPointerClickHandler>(go) && !CanHandle<Engine::IPointerDownHandler>(go))
        return false;
    if (auto* s = go->GetComponent<Engine::Selectable>();
        s && s->isActiveAndEnabled() && !s->IsInteractable())
        return false;
    auto* g = go->GetComponent<Engine::Graphic>();
    return g && g->isActiveAndEnabled() && g->raycastTarget() && GroupAlpha(go) > 0.01f;
}

GameObject* Handler(GameObject* go) {
    using namespace Engine::ExecuteEvents;
    for (GameObject* g = go; g; g = g->parent())
        if (CanHandle<Engine::IPointerClickHandler>(g) || CanHandle<Engine::IPointerDownHandler>(g)) return g;
    return nullptr;
}

bool IsWithin(GameObject* inner, GameObject* outer) {
    for (GameObject* g = inner; g; g = g->parent())
        if (g == outer) return true;
    return false;
}

// Marked (itself or an object above it, below what it shares with `other`) as allowed to overlap.
bool MayOverlap(GameObject* go, GameObject* other) {
    for (GameObject* g = go; g && !IsWithin(other, g); g = g->parent())
        if (auto* m = g->GetComponent<Engine::OverlapAllowed>(); m && m->enabled()) return true;
    return false;
}

GameObject* TopHit(Engine::Vector2 p) {
    auto* es = Engine::EventSystem::current();
    if (!es) return nullptr;
    Engine::PointerEventData e;
    e.position = p;
    std::vector<Engine::RaycastResult> hits;
    es->RaycastAll(e, hits);
    for (auto& h : hits)
        if (h.isValid()) return h.gameObject.get();
    return nullptr;
}

// Where the canvas an object is drawn in comes in the draw order (-1 outside every canvas).
int DrawOrder(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        if (auto* c = g->GetComponent<Engine::Canvas>();
            c && c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting()))
            return c->renderOrder();
    return -1;
}

bool IsWordUnit(char16_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    if (c >= 0x0E00 && c <= 0x0E7F) return false;  // Thai breaks between words by its dictionary
    if (c >= 0x1100 && c <= 0x11FF) return false;
    if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols
    if (c >= 0x2E80) return false;                 // CJK, kana, Hangul, full-width forms, surrogates
    return true;
}

bool IsClosingMark(char16_t c) {
    switch (c) {
        case u'!':
        case u'?':
        case u'.':
        case u',':
        case u'\u3001':
        case u'\u3002':
        case u'\uFF01':
        case u'\uFF0C':
        case u'\uFF1F':
            return true;
        default:
            return false;
    }
}

bool BreaksWordsAtSpaces() {
    auto* loc = Framework::Components::Get<Framework::LocalizationComponent>();
    if (!loc) return true;
    using L = Framework::Language;
    const L l = loc->GetLanguage();
    return l != L::Thai && l != L::Japanese && l != L::ChineseSimplified && l != L::ChineseTraditional;
}

struct Control {
    GameObject* go;
    Rect rect;
    bool blocker;
};

class Checker {
  public:
    nlohmann::json faults = nlohmann::json::array();
    int controls = 0, texts = 0, fullScreenForms = 0;

    void Run() {
        std::vector<GameObject*> all;
        for (Engine::Scene* s : Engine::SceneManager::AllScenes())
            if (s)
                for (GameObject* root : s->GetRootGameObjects())
                    root->ForEachInTree([&](GameObject* g) { all.push_back(g); }, false);
        m_WordsAtSpaces = BreaksWordsAtSpaces();
        std::vector<Control> exposed;
        std::set<GameObject*> fullScreen;
        for (GameObject* g : all) {
            CheckPlaceholder(g);
            if (GameObject* form = Form(g); form && !fullScreen.count(form) && DrawsOverScreen(g))
                fullScreen.insert(form);
            if (auto* t = g->GetComponent<Engine::Text>(); t && t->isActiveAndEnabled()) CheckText(g, *t);
            if (!IsControl(g)) continue;
            Rect r;
            if (!ToScreen(g, r) || Area(r) < 1) continue;
            const Rect shown = Clipped(g, r);
            // A control mostly scrolled out of its view is not there for a finger.
            if (Area(shown) < 0.3f * Area(r)) continue;
            const Rect screen = ScreenRect();
            // A panel slid out of the screen (a hidden drawer, a balloon waiting to fly in) is
            // neither seen nor tapped; one that lies partly out is.
            if (Area(Intersect(shown, screen)) < 1) continue;
            ++controls;
            const bool blocker = Area(Intersect(shown, screen)) >= kBlockerShare * Area(screen);
            if (!Covered(g, shown)) {
                exposed.push_back({g, shown, blocker});
                if (!blocker) CheckStrips(g, shown);
            }
            if (!blocker) CheckOnScreen(g, shown);
        }
        for (size_t i = 0; i < exposed.size(); ++i)
            for (size_t j = i + 1; j < exposed.size(); ++j) CheckOverlap(exposed[i], exposed[j]);
        for (size_t i = 0; i < m_Inks.size(); ++i)
            for (size_t j = i + 1; j < m_Inks.size(); ++j) CheckInks(m_Inks[i], m_Inks[j]);
        fullScreenForms = int(fullScreen.size());
        for (GameObject* form : fullScreen) CheckTapsThrough(form);
    }

  private:
    bool m_WordsAtSpaces = true;
    std::map<GameObject*, bool> m_Blocking;
    std::vector<Control> m_Inks;  // texts' glyph boxes on screen

    static bool IsBlocker(GameObject* g) {
        Rect r;
        const Rect screen = ScreenRect();
        return ToScreen(g, r) && Area(Intersect(r, screen)) >= kBlockerShare * Area(screen);
    }
    // The form an object belongs to (Framework/UIRoot/GROUP/FORM), else its scene root.
    static GameObject* FormRoot(GameObject* go) {
        std::vector<GameObject*> chain;
        for (GameObject* g = go; g; g = g->parent()) chain.push_back(g);
        std::reverse(chain.begin(), chain.end());
        if (chain.size() > 3 && chain[0]->name() == "Framework" && chain[1]->name() == "UIRoot")
            return chain[3];
        return chain.front();
    }
    // The form of the UI root an object belongs to, or nullptr outside them.
    static GameObject* Form(GameObject* go) {
        GameObject* form = FormRoot(go);
        return form != go->transform()->root()->gameObject() ? form : nullptr;
    }
    // A picture of its own that covers the screen (a dialog's dimmed backdrop, a full page).
    static bool DrawsOverScreen(GameObject* g) {
        auto* gr = g->GetComponent<Engine::Graphic>();
        if (!gr || !gr->isActiveAndEnabled() || g->GetComponent<Engine::Text>()) return false;
        if (gr->color().a * GroupAlpha(g) < 0.05f) return false;
        return IsBlocker(g);
    }
    // The UI group an object is shown in (Framework/UIRoot/GROUP), else its scene root.
    static GameObject* Group(GameObject* go) {
        GameObject* form = FormRoot(go);
        return form->parent() ? form->parent() : form;
    }
    bool HasBlocker(GameObject* form) {
        auto it = m_Blocking.find(form);
        if (it != m_Blocking.end()) return it->second;
        bool found = false;
        form->ForEachInTree(
            [&](GameObject* g) {
                if (found) return;
                auto* gr = g->GetComponent<Engine::Graphic>();
                found = gr && gr->isActiveAndEnabled() && gr->raycastTarget() && IsBlocker(g);
            },
            false);
        return m_Blocking[form] = found;
    }

    void Add(const char* kind, GameObject* go, const std::string& detail) {
        faults.push_back({{"kind", kind}, {"path", go->Path()}, {"detail", detail}});
    }

    // True when the control lies under something else at its middle; reports it unless that is a
    // dialog's full-screen blocker or a part marked to lie there.
    bool Covered(GameObject* go, const Rect& r) {
        GameObject* top = TopHit(r.center());
        if (!top) return true;  // nothing takes a tap here (a raycaster off, a canvas hidden)
        if (IsWithin(top, go)) return false;
        if (IsBlocker(top)) return true;
        // Under a dialog of a higher group, or one that blocks the screen behind it.
        if (GameObject* form = FormRoot(top);
            form != FormRoot(go) && (Group(top) != Group(go) || HasBlocker(form)))
            return true;
        if (GameObject* h = Handler(top); h && IsWithin(go, h)) return false;  // a parent's own handler
        if (MayOverlap(go, top) || MayOverlap(top, go)) return true;
        Add("covered", go, "its middle's taps go to " + top->Path());
        return true;
    }

    // A strip of another canvas (the banner ad) over part of a control: its taps there are lost.
    // Dialogs cover what lies under them on purpose and are left to the middle's test.
    void CheckStrips(GameObject* go, const Rect& r) {
        const Engine::Vector2 points[] = {{r.center().x, r.y + 0.2f * r.height},
                                          {r.center().x, r.y + 0.8f * r.height},
                                          {r.x + 0.2f * r.width, r.center().y},
                                          {r.x + 0.8f * r.width, r.center().y}};
        GameObject* root = go->transform()->root()->gameObject();
        for (const auto& p : points) {
            GameObject* top = TopHit(p);
            if (!top || IsWithin(top, go) || IsBlocker(top)) continue;
            GameObject* topRoot = top->transform()->root()->gameObject();
            if (topRoot == root || topRoot->name() == "Framework") continue;
            Add("covered", go, "part of it lies under " + top->Path());
            return;
        }
    }

    void CheckOverlap(const Control& a, const Control& b) {
        if (a.blocker || b.blocker || IsWithin(a.go, b.go) || IsWithin(b.go, a.go)) return;
        if (Group(a.go) != Group(b.go)) return;  // a dialog's controls over the page's are its own
        const Rect both = Intersect(a.rect, b.rect);
        if (both.width < 3 || both.height < 3) return;
        if (Area(both) < 0.05f * std::min(Area(a.rect), Area(b.rect))) return;
        if (MayOverlap(a.go, b.go) || MayOverlap(b.go, a.go)) return;
        Add("overlap", a.go, "lies on " + b.go->Path());
    }

    // Two texts of one form whose glyphs lie on each other (a label under a countdown).
    void CheckInks(const Control& a, const Control& b) {
        if (FormRoot(a.go) != FormRoot(b.go) || IsWithin(a.go, b.go) || IsWithin(b.go, a.go)) return;
        if (Turned(a.go) || Turned(b.go)) return;  // their boxes overlap where their glyphs need not
        const Rect both = Intersect(a.rect, b.rect);
        if (both.width < 2 || both.height < 2) return;
        if (Area(both) < 0.04f * std::min(Area(a.rect), Area(b.rect))) return;
        if (MayOverlap(a.go, b.go) || MayOverlap(b.go, a.go)) return;
        // A text's own shadow or copy drawn under it (same words, nearly the same place) is its look.
        if (std::abs(a.rect.x - b.rect.x) < 4 && std::abs(a.rect.y - b.rect.y) < 4) return;
        Add("text-overlap", a.go, "its glyphs lie on " + b.go->Path());
    }

    // A form drawn over the whole screen is what the player taps, wherever the tap lands: a tap
    // must not reach a control drawn under it, nor, over the page group's forms, fall through to
    // the scene (the board reads the taps no UI takes).
    void CheckTapsThrough(GameObject* form) {
        const int order = DrawOrder(form);
        const bool overPages = DrawOrder(Group(form)) > LowestGroupOrder(form);
        const Rect screen = ScreenRect();
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 5; ++col) {
                const Engine::Vector2 p{screen.x + screen.width * (0.1f + 0.2f * float(col)),
                                        screen.y + screen.height * (0.05f + 0.1125f * float(row))};
                GameObject* top = TopHit(p);
                if (top ? IsWithin(top, form) || DrawOrder(top) >= order || !Handler(top) : !overPages)
                    continue;
                Add("taps-through", form,
                    Engine::Str("a full-screen form lets taps through: one at ", int(p.x), ",", int(p.y),
                                " reaches ", top ? Handler(top)->Path() : std::string("the scene")));
                return;
            }
    }
    // The draw order of the lowest UI group beside the form's (the pages).
    static int LowestGroupOrder(GameObject* form) {
        GameObject* group = Group(form);
        GameObject* root = group->parent();
        int lowest = DrawOrder(group);
        if (root)
            for (int i = 0; i < root->transform()->childCount(); ++i)
                if (const int o = DrawOrder(root->transform()->GetChild(i)->gameObject()); o >= 0)
                    lowest = std::min(lowest, o);
        return lowest;
    }

    void CheckOnScreen(GameObject* go, const Rect& r) {
        const Rect safe = Engine::Screen::safeArea();
        constexpr float slack = 1.5f;
        if (r.xMin() < safe.xMin() - slack || r.y < safe.y - slack || r.xMax() > safe.xMax() + slack ||
            r.y + r.height > safe.y + safe.height + slack)
            Add("offscreen", go,
                Engine::Str("rect ", int(r.x), ",", int(r.y), " ", int(r.width), "x", int(r.height),
                            " outside the safe area ", int(safe.width), "x", int(safe.height)));
    }

    void CheckText(GameObject* go, Engine::Text& text) {
        if (text.text().empty() || text.color().a * GroupAlpha(go) < 0.05f) return;
        auto* rt = go->rectTransform();
        if (!rt) return;
        // A text out of sight (off the screen, scrolled out of its view, scaled to nothing) is
        // not read.
        Rect onScreen;
        if (!ToScreen(go, onScreen) || Area(Intersect(Clipped(go, onScreen), ScreenRect())) < 1) return;
        text.EnsureLayout();
        const Engine::TextGenerator& gen = text.cachedTextGenerator();
        const std::u16string& laid = gen.text();
        if (laid.empty()) return;
        ++texts;
        const std::string shown = text.displayedText();
        if (gen.characterCount() < int(laid.size())) {
            Add("cut", go, "lines dropped: \"" + shown + "\"");
            return;
        }
        const float ppu = text.pixelsPerUnit();
        const Rect box = rt->rect();
        const Rect ink = gen.rectExtents();
        const float px = float(gen.fontSizeUsedForBestFit());
        const float slackX = std::max(2.0f, 0.12f * px), slackY = std::max(2.0f, 0.3f * px);
        if (ink.width > 0 &&
            (ink.xMin() < box.xMin() * ppu - slackX || ink.xMax() > box.xMax() * ppu + slackX ||
             ink.y < box.y * ppu - slackY || ink.y + ink.height > (box.y + box.height) * ppu + slackY))
            Add("cut", go,
                Engine::Str("glyphs ", int(ink.width), "x", int(ink.height), " px outside the rect ",
                            int(box.width * ppu), "x", int(box.height * ppu), ": \"", shown, "\""));
        Rect screenBox;
        if (ink.width > 0 && box.width > 0 && box.height > 0 && ToScreen(go, screenBox)) {
            // The glyphs' box on screen, for texts drawn over one another.
            const float sx = screenBox.width / (box.width * ppu), sy = screenBox.height / (box.height * ppu);
            // What a scroll view's mask lets show of them.
            const Rect glyphs =
                Clipped(go, {screenBox.x + (ink.x - box.x * ppu) * sx,
                             screenBox.y + (ink.y - box.y * ppu) * sy, ink.width * sx, ink.height * sy});
            if (Area(glyphs) >= 1) m_Inks.push_back({go, glyphs, false});
        }
        const auto& lines = gen.lines();
        for (size_t i = 1; i < lines.size(); ++i) {
            const int at = lines[i].startCharIdx;
            if (at <= 0 || at >= int(laid.size())) continue;
            // In every language a closing mark ends its line, never starts the next one alone.
            if (IsClosingMark(laid[size_t(at)]) && laid[size_t(at) - 1] != u'\n') {
                Add("word-break", go, "a line starts with a closing mark: \"" + shown + "\"");
                return;
            }
            if (!m_WordsAtSpaces) continue;
            if (IsWordUnit(laid[size_t(at) - 1]) && IsWordUnit(laid[size_t(at)])) {
                Add("word-break", go, "a word broken without a hyphen: \"" + shown + "\"");
                return;
            }
        }
    }

    void CheckPlaceholder(GameObject* go) {
        if (auto* img = go->GetComponent<Engine::Image>(); img && img->isActiveAndEnabled()) {
            const auto& s = img->activeSprite();
            if (s && s->isPlaceholder() && img->color().a * GroupAlpha(go) > 0.05f)
                Add("placeholder", go, "sprite " + s->name() + " is missing");
        }
        if (auto* raw = go->GetComponent<Engine::RawImage>(); raw && raw->isActiveAndEnabled()) {
            const auto& t = raw->texture();
            if (t && Engine::TextureLoader::IsPlaceholder(*t) && raw->color().a * GroupAlpha(go) > 0.05f)
                Add("placeholder", go, "texture is missing");
        }
        if (auto* sr = go->GetComponent<Engine::SpriteRenderer>(); sr && sr->isActiveAndEnabled()) {
            const auto& s = sr->sprite();
            if (s && s->isPlaceholder()) Add("placeholder", go, "sprite " + s->name() + " is missing");
        }
    }
};

}  // namespace

nlohmann::json LayoutCheck::Run() {
    Checker c;
    c.Run();
    return {{"layout", c.faults},
            {"controls", c.controls},
            {"texts", c.texts},
            {"fullScreenForms", c.fullScreenForms}};
}

}  // namespace DrelkGame
