/*
 * Turns a scroll view into a pager whose pages sit at normalized scroll positions from 0 to 1.
 * Start measures the pages and collects the toggles, so positions exist only after it. OnEndDrag
 * and SlideTo choose a page, report it if it changed, bring toggles and tabs into step and set
 * targetPosition; Update then moves there over the next frames. isDragging and snapFinished hold
 * Update back, and pageTo jumps without it.
 */
#include "ui/input/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace DrelkGame {

void PageView::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("toggleList", toggleList);
    v.Field("content", content);
    v.Field("tabs", tabs);
    v.Field("tabOnY", tabOnY);
    v.Field("tabOffY", tabOffY);
    v.Field("hasTab", hasTab);
    v.Field("smooting", smooting);
    v.Field("sensitivity", sensitivity);
}

Engine::RectTransform* PageView::Content() const {
    Engine::Transform* t = transform()->Find(content);
    return t ? t->gameObject()->rectTransform() : nullptr;
}

void PageView::Start() {
    scrollRect = GetComponent<Engine::ScrollRect>();
    Engine::RectTransform* pages = Content();
    Engine::RectTransform* view = gameObject()->rectTransform();
    if (scrollRect) scrollRect->SetHorizontal(false);
    if (pages && view) {
        const float width = view->rect().width;
        const size_t n = pages->gameObject()->childCount();
        pages->SetSizeDelta({width * static_cast<float>(n), view->rect().height});
        // Normalized positions are measured over the travel, not the full width: four pages 300
        // wide give 1200 of content, 900 of travel and positions 0, 1/3, 2/3 and 1.
        const float travel = width * static_cast<float>(n) - width;
        pagePositions.clear();
        // A single page has nowhere to scroll: it sits at the start.
        for (size_t i = 0; i < n; ++i) pagePositions.push_back(travel > 0 ? width * i / travel : 0.0f);
    }
    toggles.clear();
    // A list hidden until later still counts; a toggle switched off inside it does not.
    if (Engine::Transform* list = toggleList.empty() ? nullptr : transform()->Find(toggleList))
        for (auto* toggle : list->gameObject()->GetComponentsInChildren<Engine::Toggle>(true)) {
            bool shown = true;
            // Checks activeSelf on the toggle and its parents below the list, so the state of the
            // list itself plays no part. Toggle i of the filtered result stands for page i.
            for (Engine::GameObject* g = toggle->gameObject(); g && g != list->gameObject(); g = g->parent())
                shown = shown && g->activeSelf();
            if (shown) toggles.emplace_back(toggle);
        }
    if (scrollRect) scrollRect->SetHorizontal(true);
}

void PageView::OnBeginDrag(Engine::PointerEventData&) {
    isDragging = true;
    if (scrollRect) dragStartPosition = scrollRect->horizontalNormalizedPosition();
}

void PageView::OnEndDrag(Engine::PointerEventData&) {
    if (!scrollRect || pagePositions.empty()) {
        isDragging = false;
        return;
    }
    const float p = scrollRect->horizontalNormalizedPosition();
    // sensitivity extends the drag in its own direction. On four pages, a drag from 0 to 0.15 with
    // sensitivity 0.5 aims at 0.225, which is nearer to 1/3 than to 0; with 0 it aims at 0.15 and
    // returns to page 0. Equal distances keep the lower page.
    const float aimed = std::clamp(p + (p - dragStartPosition) * sensitivity, 0.0f, 1.0f);
    int page = 0;
    for (size_t i = 1; i < pagePositions.size(); ++i)
        if (std::abs(pagePositions[i] - aimed) < std::abs(pagePositions[page] - aimed))
            page = static_cast<int>(i);
    if (page != currentPage) {
        // Stored before the callback, so GetPageIndex called from there gives the new page.
        // currentPage starts at -1, so the first turn is reported even for page 0.
        currentPage = page;
        if (OnPageChanged) OnPageChanged(page);
    }
    GetIndex(page);
    SetTabIndex(page);
    targetPosition = pagePositions[page];
    isDragging = false;
    snapTime = 0;
    snapFinished = false;
}

void PageView::Update() {
    if (isDragging || snapFinished || !scrollRect) return;
    snapTime += Engine::Time::deltaTime();
    const float k = snapTime * smooting;
    const float position = scrollRect->horizontalNormalizedPosition();
    // Each frame covers a growing share k of the distance left, and k = 1 lands on the target.
    // With smooting 4 that takes 0.25 s; smooting must be above 0 or k never gets there.
    scrollRect->SetHorizontalNormalizedPosition(position +
                                                std::clamp(k, 0.0f, 1.0f) * (targetPosition - position));
    if (k >= 1) snapFinished = true;
}

void PageView::pageTo(int index, bool toggleSwitch) {
    if (index < 0) return;
    // An index past the measured pages skips the scroll but is still stored, reported and passed
    // to the tabs.
    if (index < static_cast<int>(pagePositions.size()) && scrollRect)
        scrollRect->SetHorizontalNormalizedPosition(pagePositions[index]);
    if (index != currentPage) {
        currentPage = index;
        if (OnPageChanged) OnPageChanged(index);
    }
    if (toggleSwitch) GetIndex(index);
    SetTabIndex(index);
}

void PageView::SlideTo(int index) {
    if (index < 0) return;
    if (!isActiveAndEnabled() || !scrollRect || index >= static_cast<int>(pagePositions.size())) {
        pageTo(index, true);
        return;
    }
    if (index != currentPage) {
        currentPage = index;
        if (OnPageChanged) OnPageChanged(index);
    }
    GetIndex(index);
    SetTabIndex(index);
    targetPosition = pagePositions[index];
    // Update stands still while isDragging is set, so a slide asked for during a drag needs it
    // cleared.
    isDragging = false;
    snapTime = 0;
    snapFinished = false;
}

void PageView::GetIndex(int index) {
    for (size_t i = 0; i < toggles.size(); ++i)
        if (toggles[i]) toggles[i]->SetIsOn(static_cast<int>(i) == index);
}

void PageView::SetTabIndex(int index) {
    if (!hasTab) return;
    // A 1080 x 1920 screen gives 0.5625 and counts as wide; 1080 x 2400 gives 0.45 and does not.
    // The wide scales are 0.93 times the others: 1.2 becomes 1.116.
    const bool wide = Engine::Screen::height() > 0 &&
                      static_cast<float>(Engine::Screen::width()) / Engine::Screen::height() >= 0.5f;
    for (size_t i = 0; i < tabs.size(); ++i) {
        Engine::Transform* t = transform()->Find(tabs[i]);
        Engine::RectTransform* tab = t ? t->gameObject()->rectTransform() : nullptr;
        if (!tab) continue;
        const bool selected = static_cast<int>(i) == index;
        tab->SetAnchoredPosition({tab->localPosition().x, selected ? tabOnY : tabOffY});
        if (Engine::GameObject* parent = tab->gameObject()->parent())
            if (auto* image = parent->GetComponent<Engine::Image>()) {
                Engine::Color c = image->color();
                c.a = selected ? 1.0f : 0.0f;
                image->SetColor(c);
            }
        const float scale = wide ? (selected ? 1.116f : 0.93f) : (selected ? 1.2f : 1.0f);
        Engine::Tweens::Scale(tab, scale, 0.2f);
    }
}

}  // namespace DrelkGame
