/*
 * Shows the manager's record and turns taps into calls on the manager. OnOpen copies the config
 * and SetView rebuilds the whole view from the data; after a collected pack DoRoundNextAnima
 * instead moves the shown entries on by one in a single tween sequence. That counts on the manager
 * having stepped already, as the newcomer is read for slot 2 of the new position. The sequence
 * holds bare pointers to entries and to the fill image, so it is killed before SetView destroys
 * the entries and when the dialog closes.
 */
#include "events/treasure/EndlessTreasureDialog.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/season/VelmoraSeasonTips.h"
#include "events/treasure/EndlessTreasureManager.h"
#include "events/treasure/TreasureItem.h"
#include "foundations/constant/Constant.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "player/item/ItemManager.h"
#include "shell/event/EventManager.h"
#include "shell/ui/UIExtension.h"
#include "ui/layout/GiftPackIcon.h"

namespace DrelkGame {

namespace {

// Looked up from the dialog's own transform, so these must match the template's object names; a
// path that is not found gives null from Obj.
constexpr const char* kColumn = "Panel/Items/Column";
constexpr const char* kTemplate = "Panel/Items/Template";
constexpr const char* kTouch = "Panel/Touch";
constexpr const char* kFill = "Panel/Process/Bar/Fill";
constexpr const char* kCount = "Panel/Process/Count";
constexpr const char* kTip = "Panel/Tip";

template <class T>
T* Get(Engine::GameObject* go) {
    // Passes a null object through, so a lookup by path and a component fetch can be chained with
    // one test at the end.
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace

Engine::GameObject* EndlessTreasureDialog::Obj(const std::string& path) const {
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void EndlessTreasureDialog::Reflect(Engine::FieldVisitor& v) {
    BaseDialog::Reflect(v);
    v.Field("spriteBorder0", spriteBorders[0]);
    v.Field("spriteBorder1", spriteBorders[1]);
    v.Field("spriteBorder2", spriteBorders[2]);
}

void EndlessTreasureDialog::Awake() {
    BaseDialog::Awake();
    Engine::Ref<EndlessTreasureDialog> self(this);
    auto bind = [&](const char* path, void (EndlessTreasureDialog::*handler)()) {
        // Each handler tests the Ref before it calls the member, because the button's listener
        // list may still hold the handler when the dialog is gone.
        if (auto* button = Get<Engine::Button>(Obj(path)))
            button->onClick().Add([self, handler] {
                if (self) (self.get()->*handler)();
            });
    };
    bind("Panel/BtnClose", &EndlessTreasureDialog::OnCloseClick);
    bind("Panel/BtnHideTips", &EndlessTreasureDialog::HideTips);
    if (Engine::GameObject* tpl = Obj(kTemplate)) tpl->SetActive(false);
}

void EndlessTreasureDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    ConfigData = EndlessTreasureManager::Instance()->Config;
    // DoRoundNextAnima puts Touch up and its OnComplete takes it down; OnClose can kill that
    // sequence first, so each opening starts by hiding it.
    if (Engine::GameObject* touch = Obj(kTouch)) touch->SetActive(false);
    HideTips();
    SetView();
}

void EndlessTreasureDialog::SetLayout(bool on) {
    if (auto* layout = Get<Engine::VerticalLayoutGroup>(Obj(kColumn))) layout->SetEnabled(on);
}

void EndlessTreasureDialog::SetView() {
    // Comes before the entries are destroyed below: a running sequence's callbacks and tweens
    // would otherwise go on using their pointers.
    AnimaSequence.Kill();
    SetLayout(true);
    isAnimating = false;
    const EndlessTreasureData& data = EndlessTreasureManager::Instance()->Data;
    if (auto* text = Get<Engine::Text>(Obj(kCount))) text->SetText(std::to_string(data.collectedCount));
    for (int i = 0; i < 3; ++i)
        if (auto* text = Get<Engine::Text>(Obj("Panel/Process/Goal" + std::to_string(i))))
            text->SetText(std::to_string(ConfigData.GetOnceTreasureNeedConfig(i)));
    RefreshGiftPack();
    // A 1080 by 1920 screen gives 0.5625 and counts as wide, so the entries shrink to 0.85 and the
    // bar to 0.9; 1080 by 2400 gives 0.45 and keeps full size. A height of zero counts as not
    // wide, which also avoids the division.
    const bool wide =
        Engine::Screen::height() > 0 &&
        static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height()) >= 0.5f;
    auto* group = dynamic_cast<Engine::RectTransform*>(transform()->Find("Panel/Items"));
    auto* process = transform()->Find("Panel/Process");
    if (group) {
        const float s = wide ? 0.85f : 1.0f;
        group->SetLocalScale({s, s, 1});
        group->SetAnchoredPosition({group->anchoredPosition().x, wide ? -708.0f : -786.0f});
    }
    if (process) {
        const float s = wide ? 0.9f : 1.0f;
        process->SetLocalScale({s, s, 1});
    }
    if (auto* fill = Get<Engine::Image>(Obj(kFill))) fill->SetFillAmount(GetProcessFillAmount());
    for (TreasureItem* item : treasureItems)
        if (item) Engine::Object::Destroy(item->gameObject());
    treasureItems.clear();
    // The list position is the slot, so a slot that could not be made is still pushed as null;
    // code that walks treasureItems has to test each pointer.
    for (int i = 0; i < static_cast<int>(spriteBorders.size()); ++i)
        treasureItems.push_back(CreateTreasureItem(i));
}

TreasureItem* EndlessTreasureDialog::CreateTreasureItem(int slot) {
    Engine::GameObject* tpl = Obj(kTemplate);
    Engine::Transform* column = transform()->Find(kColumn);
    if (!tpl || !column) {
        Engine::Log::Error("EndlessTreasureDialog: the template has no chain column");
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(tpl, column);
    // Awake switched the template off, so the copy is switched on explicitly.
    copy->SetActive(true);
    copy->SetName("Item" + std::to_string(slot));
    auto* item = copy->GetComponent<TreasureItem>();
    if (!item) return nullptr;
    item->AnimaSpeed = AnimaSpeed;
    int round = 0;
    // GetTreasureData fills round with the wrapped chain index, so it must run before Init. At
    // chain position 8, slot 2 gives round 1, since (2 + 8) % 9 = 1.
    const EndlessTreasureItemData data = EndlessTreasureManager::Instance()->GetTreasureData(slot, round);
    item->Init(data, round);
    item->SetBorder(spriteBorders[static_cast<size_t>(std::clamp(slot, 0, 2))]);
    // Only slot 0 starts open, matching Purchase, which accepts just the current chain index. An
    // entry made for slot 2 is opened later by DoUnLockAnima, once it has become the top one.
    item->SetLock(slot != 0);
    Engine::Ref<EndlessTreasureDialog> self(this);
    item->OnClikPurchase = [self](TreasureItem* clicked) {
        if (self) self->OnClickkPurchase(clicked);
    };
    return item;
}

// Runs on every SetView, after each collected pack and after a milestone claim. It can be repeated
// freely because OnClick is assigned, not added to, so an icon keeps one handler.
void EndlessTreasureDialog::RefreshGiftPack() {
    const EndlessTreasureData& data = EndlessTreasureManager::Instance()->Data;
    for (int i = 0; i < 3; ++i) {
        auto* icon = Get<GiftPackIcon>(Obj("Panel/Process/Gift" + std::to_string(i)));
        if (!icon) continue;
        icon->Init(i, data.collectedCount >= ConfigData.GetOnceTreasureNeedConfig(i),
                   data.IsMilestoneClaimed(i));
        Engine::Ref<EndlessTreasureDialog> self(this);
        icon->OnClick = [self](GiftPackIcon* clicked) {
            if (self) self->OnclickGiftPack(clicked);
        };
    }
}

// Every goal owns an equal share of the bar however far apart the goals are. With goals 6, 12 and
// 21 a share is 1/3: a count of 3 gives 1/3 * 3/6 = 0.167, and a count of 9 gives 1/3 + 1/3 * 3/6
// = 0.5.
float EndlessTreasureDialog::GetProcessFillAmount() const {
    const auto& g = ConfigData.OnceTreasureNeedConfig;
    const int n = static_cast<int>(g.size());
    if (n == 0) return 0;
    const int c = EndlessTreasureManager::Instance()->Data.collectedCount;
    const float b = 1.0f / static_cast<float>(n);
    if (c <= g[0]) return b * static_cast<float>(c) / static_cast<float>(g[0]);
    if (c >= g[static_cast<size_t>(n - 1)]) return 1.0f;
    // k becomes the last goal reached, stopping one short of the end so that g[k + 1] exists. A
    // count of 15 gives k = 1 and a fill of 2/3 + 1/3 * 3/9 = 0.778.
    int k = 0;
    while (k + 1 < n - 1 && g[static_cast<size_t>(k + 1)] <= c) ++k;
    const float fill = static_cast<float>(k + 1) * b +
                       b * static_cast<float>(c - g[static_cast<size_t>(k)]) /
                           static_cast<float>(g[static_cast<size_t>(k + 1)] - g[static_cast<size_t>(k)]);
    // Keeps the fill inside its segment's limits: a count of exactly 12 gives 0.667 and is raised
    // to 0.67, and nothing below the last goal passes 0.99. The min keeps the index inside the
    // three limits if the config has more goals.
    const Engine::Vector2 limit = processlimit[static_cast<size_t>(std::min(k + 1, 2))];
    return std::clamp(fill, limit.x, limit.y);
}

Engine::Vector2 EndlessTreasureDialog::PanelPoint(Engine::GameObject* target, Engine::Vector2 offset) const {
    Engine::Transform* panel = transform()->Find("Panel");
    if (!target || !panel) return offset;
    // Goes through world space because the target may sit at any depth under the panel. Without a
    // target or panel the bare offset is returned.
    const Engine::Vector3 local = panel->InverseTransformPoint(target->transform()->position());
    return {local.x + offset.x, local.y + offset.y};
}

void EndlessTreasureDialog::ShowTip(const std::string& text, const std::vector<RewardItem>* rewards,
                                    Engine::Vector2 at) {
    // Set before the bubble is looked up, so LastTip gives the latest text even when the template
    // has no bubble. A reward tip passes an empty text and so clears it.
    m_LastTip = text;
    auto* tips = Get<VelmoraSeasonTips>(Obj(kTip));
    if (!tips) {
        Engine::Log::Warning("EndlessTreasureDialog: the template has no tips bubble");
        return;
    }
    if (rewards) {
        // Up to five rewards take one row, six or more take two.
        tips->SetGridGroupRowCount(rewards->size() < 6 ? 1 : 2);
        tips->RefreshContext(*rewards, "", false, false, at, {});
    } else {
        tips->SetGridGroupRowCount(1);
        tips->OnlyRefreshContext(text, false, false, at, {});
    }
    tips->ShowHide(true);
    // BtnHideTips is active only while a tip is up; its click leads to HideTips, which switches it
    // off again.
    if (Engine::GameObject* hide = Obj("Panel/BtnHideTips")) hide->SetActive(true);
}

void EndlessTreasureDialog::HideTips() {
    if (auto* tips = Get<VelmoraSeasonTips>(Obj(kTip)); tips && tips->gameObject()->activeSelf())
        tips->ShowHide(false);
    if (Engine::GameObject* hide = Obj("Panel/BtnHideTips")) hide->SetActive(false);
}

void EndlessTreasureDialog::OnClickkPurchase(TreasureItem* item) {
    if (!item || isAnimating) return;
    // A locked entry never reaches the manager; the tap plays its lock animation and points the
    // bubble at the Lock child, or at the entry itself if that child is missing.
    if (item->IsLock) {
        item->DoClickLockAnima();
        auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
        const std::string text = localization ? localization->GetString("30603") : "30603";
        Engine::Log::Info("EndlessTreasureDialog: " + text);
        Engine::Transform* lock = item->transform()->Find("Lock");
        ShowTip(text, nullptr, PanelPoint(lock ? lock->gameObject() : item->gameObject(), {-25, -10}));
        return;
    }
    Engine::Ref<EndlessTreasureDialog> self(this);
    // The column moves only in the success callback, so a purchase that is refused or not
    // completed leaves the view as it was.
    EndlessTreasureManager::Instance()->Purchase(item->Index(), [self] {
        if (self) self->DoRoundNextAnima();
    });
}

void EndlessTreasureDialog::OnclickGiftPack(GiftPackIcon* icon) {
    if (!icon) return;
    // Three cases in order: goal not reached shows the contents, already claimed does nothing,
    // otherwise the pack is claimed and the icons are redrawn by the callback.
    if (!icon->UnLock()) {
        // What the milestone holds, in the bubble.
        auto items = ItemManager::Instance().HandleRewardStr(
            ConfigData.GetOnceTreasureConfig(icon->Index()).GetRewardStr());
        const std::vector<RewardItem> rewards = items ? *items : std::vector<RewardItem>{};
        ShowTip("", &rewards, PanelPoint(icon->gameObject(), {-25, 0}));
        return;
    }
    if (icon->HasTrick()) return;
    Engine::Ref<EndlessTreasureDialog> self(this);
    EndlessTreasureManager::Instance()->TrickGiftPack(icon->Index(), [self] {
        if (self) self->RefreshGiftPack();
    });
}

void EndlessTreasureDialog::DoRoundNextAnima() {
    if (treasureItems.empty()) return SetView();
    // Made now but kept hidden until its turn in the sequence, so the list holds four entries
    // until the first callback removes the old top one.
    TreasureItem* incoming = CreateTreasureItem(2);
    if (incoming) incoming->gameObject()->SetActive(false);
    treasureItems.push_back(incoming);
    isAnimating = true;
    if (Engine::GameObject* touch = Obj(kTouch)) touch->SetActive(true);
    AnimaSequence.Kill();
    AnimaSequence = Engine::Sequence::Create();
    Engine::Ref<EndlessTreasureDialog> self(this);
    TreasureItem* top = treasureItems.front();
    // Taken before the front is erased; this is the entry that becomes the new top and is unlocked
    // at the end.
    TreasureItem* second = treasureItems.size() > 1 ? treasureItems[1] : nullptr;
    if (top) AnimaSequence.Append(top->DoDisapearAnima());
    auto* fill = Get<Engine::Image>(Obj(kFill));
    if (fill) {
        // The target is worked out here, when the sequence is built, from a count that already
        // includes the new pack. AnimaSpeed acts as a length of time, so a larger value slows
        // things down: 0.5 * 0.6 is 0.3 seconds.
        AnimaSequence.Append(Engine::Tween::To([fill] { return fill->fillAmount(); },
                                               [fill](float v) { fill->SetFillAmount(v); },
                                               GetProcessFillAmount(), 0.5f * AnimaSpeed));
    }
    AnimaSequence.AppendCallback([self] {
        if (!self) return;
        if (auto* text = Get<Engine::Text>(self->Obj(kCount)))
            text->SetText(std::to_string(EndlessTreasureManager::Instance()->Data.collectedCount));
        self->RefreshGiftPack();
        if (!self->treasureItems.empty()) {
            if (self->treasureItems.front())
                Engine::Object::Destroy(self->treasureItems.front()->gameObject());
            self->treasureItems.erase(self->treasureItems.begin());
        }
        // The remaining two have each moved up a slot and take that slot's border; the newcomer
        // got the third one when it was made.
        for (size_t i = 0; i < 2 && i < self->treasureItems.size(); ++i)
            if (self->treasureItems[i]) self->treasureItems[i]->SetBorder(self->spriteBorders[i]);
    });
    AnimaSequence.AppendInterval(0.5f * AnimaSpeed);
    AnimaSequence.AppendCallback([self, incoming] {
        if (!self) return;
        if (incoming) {
            incoming->gameObject()->SetActive(true);
            // Scaled to zero in the same callback that shows it, so it is not seen at full size
            // before the scale tween starts.
            incoming->transform()->SetLocalScale({0, 0, 1});
        }
    });
    if (incoming) AnimaSequence.Append(Engine::Tweens::Scale(incoming->transform(), 1.0f, AnimaSpeed));
    if (second) AnimaSequence.Append(second->DoUnLockAnima());
    AnimaSequence.OnComplete([self] {
        if (!self) return;
        self->isAnimating = false;
        if (Engine::GameObject* touch = self->Obj(kTouch)) touch->SetActive(false);
    });
    AnimaSequence.Play();
}

void EndlessTreasureDialog::OnCloseClick() {
    // Closing in mid-sequence would cut off the swap of entries, so the tap is dropped, not
    // queued.
    if (isAnimating) return;
    EventManager::Instance().NotifyEvent(Constant::Event::EndlessTreasureUpdate, {});
    UIExtension::CloseUIForm(UIExtension::UI(), this);
}

void EndlessTreasureDialog::Update() {
#ifndef NDEBUG
    // A developer's shortcut, in debug builds only: one more pack in memory, not saved.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::M)) {
        ++EndlessTreasureManager::Instance()->Data.collectedCount;
        SetView();
    }
#endif
}

void EndlessTreasureDialog::OnClose(bool isShutdown, const std::any& userData) {
    // Done before the base class closes the form, so no callback of the sequence runs on a closed
    // dialog.
    AnimaSequence.Kill();
    isAnimating = false;
    BaseDialog::OnClose(isShutdown, userData);
}

}  // namespace DrelkGame
