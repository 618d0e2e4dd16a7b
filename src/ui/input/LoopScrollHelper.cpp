/*
 * Runs a carousel on a fixed row of slots by moving the content and swapping sprites. Awake
 * records the slot positions and calls Recentre, which lays the pictures out around the centre
 * slot and starts the Auto wait. When that wait or a drag ends, MovePage slides to a slot and its
 * callback calls Recentre again, which closes the loop. Between moves, picture currentIndex sits
 * in slot centerSlot.
 */
#include "ui/input/LoopScrollHelper.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"

namespace DrelkGame {

void LoopScrollHelper::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("imgList", imgList);
    v.Field("dotList", dotList);
    v.Field("spriteList", spriteList);
    v.Field("selectedDot", selectedDot);
    v.Field("normalDot", normalDot);
    v.Field("scrollContent", scrollContent);
}

Engine::RectTransform* LoopScrollHelper::Content() const {
    Engine::Transform* t = transform()->Find(scrollContent);
    return t ? t->gameObject()->rectTransform() : nullptr;
}

void LoopScrollHelper::Awake() {
    float width = 0;
    if (!imgList.empty())
        if (Engine::Transform* t = transform()->Find(imgList[0]))
            if (auto* r = t->gameObject()->rectTransform()) width = r->rect().width;
    slotPositions.clear();
    // Moving the content left brings later slots into view, so positions fall: width 600 gives 0,
    // -600, -1200 and so on.
    for (size_t i = 0; i < imgList.size(); ++i) slotPositions.push_back(-width * static_cast<float>(i));
    currentIndex = 0;
    Recentre();
}

void LoopScrollHelper::Recentre() {
    const int slots = static_cast<int>(imgList.size());
    const int n = static_cast<int>(spriteList.size());
    // Five slots give centre 3, which leaves slot 4 for the automatic step. One or two slots give
    // a centre outside the row, and the method stops there.
    centerSlot = slots / 2 + 1;
    if (slots == 0 || n == 0 || centerSlot >= slots) return;
    if (Engine::RectTransform* content = Content())
        content->SetAnchoredPosition({slotPositions[centerSlot], 0});
    for (int i = 0; i < slots; ++i) {
        // With 5 slots, 4 sprites and currentIndex 0, the slots show pictures 1, 2, 3, 0, 1. The
        // jump above goes unseen because the centre slot now shows the picture the slide ended on.
        // With fewer sprites than centerSlot the sum can be negative, hence the second modulo
        // below.
        const int picture =
            i < centerSlot ? (i + currentIndex + n - centerSlot) % n : (i + currentIndex - centerSlot) % n;
        if (Engine::Transform* t = transform()->Find(imgList[i]))
            if (auto* image = t->gameObject()->GetComponent<Engine::Image>())
                image->SetSprite(Engine::UIAssetResolver::ResolveSprite(spriteList[((picture % n) + n) % n]));
    }
    for (size_t i = 0; i < dotList.size(); ++i) {
        Engine::Transform* t = transform()->Find(dotList[i]);
        if (!t) continue;
        const bool on = static_cast<int>(i) == currentIndex;
        if (auto* image = t->gameObject()->GetComponent<Engine::Image>())
            image->SetSprite(Engine::UIAssetResolver::ResolveSprite(on ? selectedDot : normalDot));
        if (auto* r = t->gameObject()->rectTransform()) r->SetSizeDelta({on ? 18.0f : 11.0f, 11.0f});
    }
    if (gameObject()->activeInHierarchy()) {
        // Stops a pending wait first, so that two cannot both advance the carousel.
        if (m_AutoRunning) StopCoroutine(autoRoutine);
        autoRoutine = StartCoroutine(Auto());
        m_AutoRunning = true;
    }
}

Engine::Coroutine LoopScrollHelper::Auto() {
    co_await Engine::WaitForSeconds(AutoSeconds);
    // Cleared before the slide: the wait is over, so a drag or Recentre has nothing left to stop.
    m_AutoRunning = false;
    Engine::Ref<LoopScrollHelper> self(this);
    MovePage(centerSlot + 1, [self] {
        if (self) self->Recentre();
    });
}

void LoopScrollHelper::MovePage(int slot, std::function<void()> end) {
    const int n = static_cast<int>(spriteList.size());
    if (n == 0 || slot < 0 || slot >= static_cast<int>(slotPositions.size())) return;
    // The index moves by as many pictures as the content moves slots, so it needs the old
    // centerSlot. From slot 3 to 4 with currentIndex 3 and 4 sprites: (4 + 3 + 4 - 3) % 4 = 0.
    currentIndex = (slot + currentIndex + n - centerSlot) % n;
    centerSlot = slot;
    Engine::RectTransform* content = Content();
    if (!content) return;
    Engine::Tween::KillTarget(content);
    Engine::Tweens::AnchorPosX(content, slotPositions[slot], MoveSeconds)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([end] {
            if (end) end();
        });
}

// An x beyond either end gives the end slot. With slots 100 wide, -140 is above the midpoint -150
// and gives slot 1, while -150 gives slot 2.
int LoopScrollHelper::NearestSlot(float x) const {
    if (slotPositions.empty()) return 0;
    if (x > slotPositions.front()) return 0;
    if (x <= slotPositions.back()) return static_cast<int>(slotPositions.size()) - 1;
    for (size_t i = 0; i + 1 < slotPositions.size(); ++i)
        if (x <= slotPositions[i] && x > slotPositions[i + 1])
            return x > (slotPositions[i] + slotPositions[i + 1]) / 2 ? static_cast<int>(i)
                                                                     : static_cast<int>(i + 1);
    return 0;
}

void LoopScrollHelper::OnBeginDrag(Engine::PointerEventData&) {
    if (m_AutoRunning) StopCoroutine(autoRoutine);
    m_AutoRunning = false;
}

void LoopScrollHelper::OnEndDrag(Engine::PointerEventData&) {
    Engine::RectTransform* content = Content();
    if (!content) return;
    Engine::Ref<LoopScrollHelper> self(this);
    // Recentre runs after the slide and starts a new wait in place of the one OnBeginDrag stopped.
    MovePage(NearestSlot(content->anchoredPosition().x), [self] {
        if (self) self->Recentre();
    });
}

}  // namespace DrelkGame
