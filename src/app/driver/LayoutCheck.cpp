#include "app/driver/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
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

bool IsWordUnit(char16_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
    if (c >= 0x0E00 && c <= 0x0E7F) return false;  // Thai breaks between words by its dictionary
    if (c >= 0x1100 && c <= 0x11FF) return false;
    if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols
    if (c >= 0x2E80) return false;                 // CJK, kana, Hangul, full-width forms, surrogates
    return true;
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
    int controls = 0, texts = 0;

    void Run() {
        std::vector<GameObject*> all;
        for (Engine::Scene* s : Engine::SceneManager::AllScenes())
            if (s)
                for (GameObject* root : s->GetRootGameObjects())
                    root->ForEachInTree([&](GameObject* g) { all.push_back(g); }, false);
        m_WordsAtSpaces = BreaksWordsAtSpaces();
        std::vector<Control> exposed;
        for (GameObject* g : all) {
            CheckPlaceholder(g);
            if (auto* t = g->GetComponent<Engine::Text>(); t && t->isActiveAndEnabled()) CheckText(g, *t);
            if (!IsControl(g)) continue;
            Rect r;
            if (!ToScreen(g, r) || Area(r) < 1) continue;
            const Rect shown = Clipped(g, r);
            // A control mostly scrolled out of its view is not there for a finger.
            if (Area(shown) < 0.3f * Area(r)) continue;
            ++controls;
            const Rect screen = ScreenRect();
            const bool blocker = Area(Intersect(shown, screen)) >= kBlockerShare * Area(screen);
            if (!Covered(g, shown)) exposed.push_back({g, shown, blocker});
            if (!blocker) CheckOnScreen(g, shown);
        }
        for (size_t i = 0; i < exposed.size(); ++i)
            for (size_t j = i + 1; j < exposed.size(); ++j) CheckOverlap(exposed[i], exposed[j]);
        for (size_t i = 0; i < m_Inks.size(); ++i)
            for (size_t j = i + 1; j < m_Inks.size(); ++j) CheckInks(m_Inks[i], m_Inks[j]);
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
        const Rect both = Intersect(a.rect, b.rect);
        if (both.width < 2 || both.height < 2) return;
        if (Area(both) < 0.04f * std::min(Area(a.rect), Area(b.rect))) return;
        if (MayOverlap(a.go, b.go) || MayOverlap(b.go, a.go)) return;
        // A text's own shadow or copy drawn under it (same words, nearly the same place) is its look.
        if (std::abs(a.rect.x - b.rect.x) < 4 && std::abs(a.rect.y - b.rect.y) < 4) return;
        Add("text-overlap", a.go, "its glyphs lie on " + b.go->Path());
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
            m_Inks.push_back({go,
                              {screenBox.x + (ink.x - box.x * ppu) * sx,
                               screenBox.y + (ink.y - box.y * ppu) * sy, ink.width * sx, ink.height * sy},
                              false});
        }
        if (!m_WordsAtSpaces) return;
        const auto& lines = gen.lines();
        for (size_t i = 1; i < lines.size(); ++i) {
            const int at = lines[i].startCharIdx;
            if (at <= 0 || at >= int(laid.size())) continue;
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
    return {{"layout", c.faults}, {"controls", c.controls}, {"texts", c.texts}};
}

}  // namespace DrelkGame
