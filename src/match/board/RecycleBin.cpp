/*
 * Keeps the slot bar's tiles as an ordered list whose index is also the index of a tile's anchor.
 * AddTile inserts a tile beside its own face and starts its flight; on landing, CalcClearUp takes
 * three landed neighbours of one face off the list and, once their clears have finished, closes
 * the gap. Two limits run side by side: tilePos.size() decides whether a tile can still enter,
 * MaxTileNum whether the bar counts as full. Init has to run before each attempt, because it takes
 * back the extra slot and returns leftover tiles.
 */
#include "match/board/RecycleBin.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SpriteRenderer.h"
#include "foundations/text/LocalizedPattern.h"
#include "match/BoosterStore.h"
#include "match/board/BoosterBtn.h"
#include "match/board/TileBoardHooks.h"
#include "match/board/TileItem.h"
#include "player/lives/EnergyCDManager.h"

namespace DrelkGame {

// Scans backwards so that the last equal face wins: for faces 3, 5, 3, 7 and face 3 it returns 3,
// the slot before the 7. The i-- > 0 test lets the unsigned index stop after 0.
size_t RecycleBin::InsertIndex(const std::vector<int>& faces, int face) {
    for (size_t i = faces.size(); i-- > 0;)
        if (faces[i] == face) return i + 1;
    return faces.size();
}

bool RecycleBin::HasTriple(const std::vector<int>& faces) {
    for (size_t i = 0; i + 2 < faces.size(); ++i)
        if (faces[i] == faces[i + 1] && faces[i] == faces[i + 2]) return true;
    return false;
}

// Cuts off fractions, then drops the smaller unit: 3725 seconds give hours 1, minutes 2 and secs
// 5, shown as "1h2m"; 59.9 gives "59s".
std::string RecycleBin::LimitTimeText(float seconds) {
    const long total = static_cast<long>(seconds);
    const long hours = total / 3600, minutes = total / 60 % 60, secs = total % 60;
    // Hours show too: a badge of "1m" for an hour and a minute would undersell the time left.
    using P = LocalizedPattern;
    if (hours > 0)
        return P::Format(P::kShortHoursMinutes, "{0}h{1}m", {std::to_string(hours), std::to_string(minutes)});
    if (minutes >= 1) return P::Format(P::kShortMinutes, "{0}m", {std::to_string(minutes)});
    return P::Format(P::kSeconds, "{0}s", {std::to_string(secs)});
}

BoosterBtn* RecycleBin::AddSlotButton() const {
    return addSlotTrans ? addSlotTrans->GetComponent<BoosterBtn>() : nullptr;
}

void RecycleBin::Init(int pos) {
    pos = std::clamp(pos, 0, 2);
    if (bg && sprites.size() > static_cast<size_t>(pos)) bg->SetSpriteRef(sprites[static_cast<size_t>(pos)]);
    if (bgTop && sprites.size() > static_cast<size_t>(pos + 3))
        bgTop->SetSpriteRef(sprites[static_cast<size_t>(pos + 3)]);
    for (TileItem* t : tileItems) t->ReturnObject();
    tileItems.clear();
    MaxTileNum = kBaseSlots;
    // AddRecycleSlot shrinks this button to nothing, so a new attempt has to scale it back.
    if (addSlotTrans) addSlotTrans->SetLocalScale({1, 1, 1});
    if (addLine) addLine->SetActive(false);
    // Drops anchors past the ninth, such as ones appended by AddRecycleSlot or
    // ForceExpendBinForRelive; a shorter list stays as it is.
    if (tilePos.size() > static_cast<size_t>(kLayoutAnchors)) tilePos.resize(kLayoutAnchors);
    if (addSlotLimitState) {
        const bool limited = BoosterStore::GetUnlimitedLeftTime(BoosterType::Limit_AddSlot) > 0;
        addSlotLimitState->SetActive(limited);
        if (limited)
            if (auto* btn = AddSlotButton()) btn->ShowAmountGroup(false);
    }
    if (imgSliverVipIcon) {
        const auto& hooks = TileBoardHooks::Get();
        imgSliverVipIcon->SetActive(hooks.vipEnabled && hooks.vipEnabled());
        if (auto* r = imgSliverVipIcon->GetComponent<Engine::SpriteRenderer>())
            r->SetColor(startWithSliverVip ? Engine::Color::white() : Engine::Color(0.5f, 0.5f, 0.5f, 1));
    }
    ++m_InitCount;
}

// Later tiles move one anchor on: with faces 2, 2, 5 in the bar, a new 2 goes to index 2 and the 5
// moves to index 3. The free anchor tested first keeps tilePos[i] in range for the longer list.
bool RecycleBin::AddTile(TileItem* tileItem, bool fromRollbackBar,
                         std::function<void(bool)> clearDoneCallback) {
    if (!HasFreeAnchor()) return false;
    std::vector<int> faces;
    for (TileItem* t : tileItems) faces.push_back(t->tileType);
    const size_t at = InsertIndex(faces, tileItem->tileType);
    tileItems.insert(tileItems.begin() + static_cast<long>(at), tileItem);
    // A tile that landed once (it came back from the tray or the glove) is in flight again.
    tileItem->isReach = false;
    // Has to come before the flight starts, while the transform still holds the place the tile
    // leaves from.
    if (addStepData) addStepData(tileItem, tileItem->transform()->position());
    for (size_t i = 0; i < tileItems.size(); ++i) {
        TileItem* t = tileItems[i];
        const Engine::Vector3 dst = tilePos[i]->position();
        if (t == tileItem) {
            t->ShowTrailFx(true);
            Engine::Ref<RecycleBin> self(this);
            t->FlyToRecycleBin(
                [self, clearDoneCallback](TileItem* landed) {
                    if (self) self->CalcClearUp(landed, clearDoneCallback);
                },
                dst, fromRollbackBar);
        } else if (t->isReach) {
            Engine::Tweens::Move(t->transform(), dst, 0.2f);
        } else {
            t->ChangePath(dst);
        }
    }
    return true;
}

void RecycleBin::MoveToAnchors(TileItem* except) {
    for (size_t i = 0; i < tileItems.size() && i < tilePos.size(); ++i) {
        TileItem* t = tileItems[i];
        if (t == except) continue;
        if (t->isReach)
            Engine::Tweens::Move(t->transform(), tilePos[i]->position(), 0.2f);
        else
            t->ChangePath(tilePos[i]->position());
    }
}

// Runs at each landing. A triple whose last tile is still flying stays in the bar until that tile
// lands and its own call finds all three with isReach set.
void RecycleBin::CalcClearUp(TileItem* tileItem, const std::function<void(bool)>& clearDoneCallback) {
    tileItem->ShowTrailFx(false);
    tileItem->isReach = true;
    TileBoardHooks::Get().PlaySound("qizi_luodi");
    bool found = false;
    for (size_t i = 0; i + 2 < tileItems.size(); ++i) {
        TileItem* a = tileItems[i];
        TileItem* b = tileItems[i + 1];
        TileItem* c = tileItems[i + 2];
        if (a->tileType != b->tileType || a->tileType != c->tileType) continue;
        if (a->isMatch || b->isMatch || c->isMatch || !a->isReach || !b->isReach || !c->isReach) continue;
        // Leaving the list at once frees the three slots while the clears still play, and later
        // landings can't match these tiles again.
        tileItems.erase(tileItems.begin() + static_cast<long>(i),
                        tileItems.begin() + static_cast<long>(i) + 3);
        found = true;
        // The undo steps end with the triple, also while its clear still plays: a glove used
        // now must not bring a tile of it back.
        if (clearStepDatas) clearStepDatas();
        // The three copies of done share this counter, so the third clear to finish does the work
        // and the first two return.
        auto finished = std::make_shared<int>(0);
        Engine::Ref<RecycleBin> self(this);
        auto done = [self, finished] {
            if (++*finished < 3 || !self) return;
            TileBoardHooks::Get().PlaySound("qizi_xiaochu");
            if (self->clearStepDatas) self->clearStepDatas();
            if (self->tileItems.empty() && self->isGameEnd) self->isGameEnd();
            self->MoveToAnchors(nullptr);
        };
        a->RecycleMc(done);
        b->RecycleMc(done);
        c->RecycleMc(done);
        if (clearDoneCallback) clearDoneCallback(true);
    }
    if (!found && clearDoneCallback) clearDoneCallback(false);
}

// A bar at its limit does not count as full while it holds a triple, even one with a tile still in
// flight: seven tiles with 4, 4, 4 side by side give false.
bool RecycleBin::IsFull() const {
    if (static_cast<int>(tileItems.size()) < MaxTileNum) return false;
    std::vector<int> faces;
    for (TileItem* t : tileItems) faces.push_back(t->tileType);
    return !HasTriple(faces);
}

bool RecycleBin::HasFlyingTile() const {
    return std::any_of(tileItems.begin(), tileItems.end(), [](const TileItem* t) { return !t->isReach; });
}

Engine::Vector3 RecycleBin::GetCurrentEmptyPos() const {
    return tileItems.size() < tilePos.size() ? tilePos[tileItems.size()]->position() : Engine::Vector3{};
}

void RecycleBin::RemoveItem(TileItem* item) {
    auto it = std::find(tileItems.begin(), tileItems.end(), item);
    if (it != tileItems.end()) tileItems.erase(it);
    UpdateTilePos();
}

void RecycleBin::UpdateTilePos() {
    for (size_t i = 0; i < tileItems.size() && i < tilePos.size(); ++i)
        tileItems[i]->transform()->SetPosition(tilePos[i]->position());
}

bool RecycleBin::AddRecycleSlot() {
    // One extra slot an attempt: a second would add the anchor again.
    if (MaxTileNum >= kBaseSlots + 1) return false;
    if (useAddSlotEffect) useAddSlotEffect->SetActive(true);
    if (addSlotTrans) {
        Engine::Ref<RecycleBin> self(this);
        auto seq = Engine::Sequence::Create();
        seq.Append(Engine::Tweens::Scale(addSlotTrans, 1.1f, 0.1f));
        seq.Append(Engine::Tweens::Scale(addSlotTrans, 0.0f, 0.3f));
        seq.AppendCallback([self] {
            if (self) self->HideAddSlotEffect();
        });
    }
    // Both limits rise together: MaxTileNum for IsFull, the appended anchor for HasFreeAnchor.
    MaxTileNum = kBaseSlots + 1;
    if (addLine) addLine->SetActive(true);
    if (extraPos) tilePos.push_back(extraPos);
    return true;
}

void RecycleBin::HideAddSlotEffect() {
    if (useAddSlotEffect) useAddSlotEffect->SetActive(false);
}

// Adds up to two anchors and leaves MaxTileNum alone. With the eighth slot already open extraPos
// is in use, so both come from posForRelive.
void RecycleBin::ForceExpendBinForRelive() {
    if (MaxTileNum == kBaseSlots) {
        if (extraPos) tilePos.push_back(extraPos);
        if (!posForRelive.empty()) tilePos.push_back(posForRelive[0]);
    } else {
        for (size_t i = 0; i < 2 && i < posForRelive.size(); ++i) tilePos.push_back(posForRelive[i]);
    }
}

// Takes two anchors off the end, whatever they are, so it undoes ForceExpendBinForRelive only if
// that call appended two and none followed.
void RecycleBin::ResetBinTilePos() {
    for (int i = 0; i < 2 && !tilePos.empty(); ++i) tilePos.pop_back();
}

void RecycleBin::Update() {
    // Checked before the frame's time is added, and diffTime starts at 1, so the first frame
    // refreshes the badge. Subtracting 1 keeps the rest: 1.016 goes on as 0.016.
    const bool due = diffTime >= 1.0f;
    diffTime += Engine::Time::deltaTime();
    if (!due) return;
    diffTime -= 1.0f;
    if (addSlotLimitState && addSlotLimitState->activeSelf()) UpdateTimeText();
}

void RecycleBin::UpdateTimeText() {
    const float left = EnergyCDManager::Instance().LimitAddSlotLeftTime;
    if (left > 0) {
        if (setLimitTimeText) setLimitTimeText(LimitTimeText(left));
        return;
    }
    // Hiding the badge also ends the calls from Update, which tests activeSelf.
    if (addSlotLimitState) addSlotLimitState->SetActive(false);
    if (auto* btn = AddSlotButton()) btn->ShowAmountGroup(true);
}

void RecycleBin::ClickSliverIcon() {
    if (!startWithSliverVip) TileBoardHooks::Get().Toast("30575");
}

}  // namespace DrelkGame
