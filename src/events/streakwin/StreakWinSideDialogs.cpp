/*
 * Drives three dialogs around the streak (cycle over, preview and retry) and the way from them
 * into a level. Each finds or creates its panel in Awake and fills it in OnOpen, so Awake has to
 * come first. Button handlers hold a ref and test it before use. The preview, and a retry bought
 * outside the tile game, go on through StreakWinLevelStart, which asks for a life before the goal
 * dialog. A retry inside the tile game reloads the scene instead.
 */
#include "events/streakwin/StreakWinSideDialogs.h"

#include <algorithm>
#include <memory>

#include "ads/AdManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "events/streakwin/StreakWinManager.h"
#include "events/streakwin/StreakWinRetryFlag.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "match/LevelFlow.h"
#include "match/PuzzleMatchManager.h"
#include "match/board/TileGameScene.h"
#include "player/item/ItemAmountFormat.h"
#include "player/lives/EnergyCDManager.h"
#include "player/lives/GetLifeDialog.h"
#include "player/lives/LiveCurrentCell.h"
#include "player/proxy/UserProxy.h"
#include "player/tables/DRItem.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "themes/ThemeUi.h"

namespace DrelkGame {

namespace {

// A panel already among the dialog's children wins over the template, so no second copy is made.
// On null the over and preview dialogs close themselves in OnOpen.
template <class Panel>
Panel* LoadPanel(Engine::GameObject* dialog, const char* path, const char* who) {
    if (Panel* panel = dialog->GetComponentInChildren<Panel>(true)) return panel;
    if (auto tpl = AssetUtility::LoadGameobjecSync(path))
        if (Engine::GameObject* copy = Engine::Instantiate(tpl, dialog->transform(), false))
            if (Panel* panel = copy->GetComponent<Panel>()) return panel;
    Engine::Log::Error(Engine::Str(who, ": no panel template \"", path, "\"; the dialog closes as it opens"));
    return nullptr;
}

// Either a life in stock or a running no-consume status will do; without a user proxy only the
// status counts.
bool HasLife() {
    auto user = ProxyManager::userProxy();
    return (user && user->Model().LiveCount > 0) || EnergyCDManager::Instance().IsInNoConsumeStatus();
}

// The data travels as a shared_ptr inside the std::any, so the receiver has to cast to that
// pointer type and not to Data itself.
void OpenLifeDialog(std::function<void()> play, std::function<void()> close) {
    auto data = std::make_shared<GetLifeDialog::Data>();
    data->source_type = 3;
    data->PlayAction = std::move(play);
    data->CloseAction = std::move(close);
    UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::RefillLiveDialog, data, true, false);
}

}  // namespace

// The level is read when this runs, not when it is handed over as a callback, so a start delayed
// by the life dialog still gets the level current at that moment.
void StreakWinLevelStart::StartCurrentLevel() {
    LevelGoalDialogData request;
    request.levelNum = PuzzleMatchManager::CurrentLevel();
    request.source = "win_streak_preview";
    request.playAction = &StreakWinLevelStart::OnGoalDialogPlayClick;
    LevelFlow::StartLevelWithGoalData(request.levelNum, request);
}

void StreakWinLevelStart::OnGoalDialogPlayClick() {
    // The lives cell's play: a life changes to the tile game, else the life dialog offers one.
    LiveCurrentCell::OnGoalDialogPlayClick();
}

// With no life, the start is passed on as the life dialog's play action; the empty close action
// means that dismissing it starts nothing.
void StreakWinLevelStart::JumpTosThreeMatch() {
    if (HasLife())
        StartCurrentLevel();
    else
        OpenLifeDialog(&StreakWinLevelStart::StartCurrentLevel, {});
}

// ---------------------------------------------------------------------------------------------

void StreakWinOverPanel::Awake() {
    txtMaxLevel = ThemeUi::Get<Engine::Text>(transform(), "Badge/MaxLevel");
    // Both buttons do the same. The ref is tested at the click, so a handler that outlives the
    // panel does nothing.
    Engine::Ref<StreakWinOverPanel> self(this);
    for (const char* button : {"CloseButton", "OkButton"})
        ThemeUi::OnClick(transform(), button, [self] {
            if (self) self->Close();
        });
}

// Null data is allowed: the level text stays blank instead of showing 0, and closing runs no
// follow-up.
void StreakWinOverPanel::Open(const StreakWinOverData* open) {
    data = open ? *open : StreakWinOverData{};
    if (!txtMaxLevel) return;
    if (Engine::Transform* parent = txtMaxLevel->transform()->parent())
        if (auto* rt = parent->gameObject()->rectTransform())
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    txtMaxLevel->SetText(open ? std::to_string(open->maxLevel) : std::string());
}

void StreakWinOverPanel::Close() {
    UIExtension::CloseUIForm(UIExtension::UI(), StreakWinOverDialog::FormId);
    if (data.closeAction) {
        // Taken out and cleared before it runs, so a second Close finds nothing to call. The
        // explicit clear is needed because a moved-from std::function may still hold a target. The
        // action can open another form, which is why this one is closed first.
        auto action = std::move(data.closeAction);
        data.closeAction = {};
        action();
    }
}

void StreakWinOverDialog::Awake() {
    BaseDialog::Awake();
    panel =
        LoadPanel<StreakWinOverPanel>(gameObject(), StreakWinOverPanel::TemplatePath, "StreakWinOverDialog");
}

void StreakWinOverDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (!panel) {
        Close(true);
        return;
    }
    // The pointer form of any_cast gives null for data of another type, where the reference form
    // would throw; Open accepts that null.
    panel->Open(std::any_cast<StreakWinOverData>(&userData));
}

// ---------------------------------------------------------------------------------------------

void StreakWinPreviewPanel::Awake() {
    rewardItemCells.clear();
    // Cells are kept in the order of the children, and Open fills them by index, so reordering
    // them in the template changes which reward goes where.
    if (Engine::GameObject* cells = ThemeUi::Find(transform(), "Rewards"))
        for (int i = 0; i < cells->transform()->childCount(); ++i)
            rewardItemCells.push_back(cells->transform()->GetChild(i)->gameObject());
    Engine::Ref<StreakWinPreviewPanel> self(this);
    ThemeUi::OnClick(transform(), "CloseButton", [self] {
        if (self) self->Close();
    });
    ThemeUi::OnClick(transform(), "PlayButton", [self] {
        if (self) self->JumpTosThreeMatch();
    });
}

// Cells are shrunk to nothing before they are filled, so they can pop up one by one. With no
// rewards the animation is not started and they stay hidden.
void StreakWinPreviewPanel::Open() {
    for (Engine::GameObject* cell : rewardItemCells) cell->transform()->SetLocalScale({0, 0, 0});
    std::vector<RewardItem> rewards = StreakWinManager::Instance()->GetAllRewards();
    if (rewards.empty()) return;
    // Ordered by item id, so the display does not depend on where a reward sits on the track.
    // Rewards beyond the number of cells are not shown: with six rewards and four cells, the four
    // lowest ids appear.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const RewardItem& a, const RewardItem& b) { return a.rewardID < b.rewardID; });
    for (size_t i = 0; i < rewards.size() && i < rewardItemCells.size(); ++i) {
        Engine::Transform* cell = rewardItemCells[i]->transform();
        if (auto* icon = ThemeUi::Get<Engine::Image>(cell, "Icon"))
            ThemeUi::SetSprite(icon, ThemeUi::RewardIcon(rewards[i]));
        // By the item's style: the lives reward is a duration ("1h"), not its seconds.
        auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
        const auto* items = tables ? tables->GetDataTable<DRItem>() : nullptr;
        const DRItem* row = items ? items->GetDataRow(rewards[i].rewardID) : nullptr;
        ThemeUi::SetText(cell, "Text",
                         row ? ItemAmountFormat::FormatAmount(row, rewards[i].rewardNum)
                             : std::to_string(rewards[i].rewardNum));
    }
    StartCoroutine(ShowBubbleAnim());
}

// The wait is inside the loop, so the first cell starts at 0.2 seconds, the second at 0.4 and the
// third at 0.6. Each growth lasts 0.2 seconds and ends about when the next begins.
Engine::Coroutine StreakWinPreviewPanel::ShowBubbleAnim() {
    for (Engine::GameObject* cell : rewardItemCells) {
        co_await Engine::WaitForSeconds(0.2f);
        if (cell) Engine::Tweens::Scale(cell->transform(), 1.0f, 0.2f);
    }
}

void StreakWinPreviewPanel::Close() {
    UIExtension::CloseUIForm(UIExtension::UI(), StreakWinPreviewDialog::FormId);
}

// The preview is closed before the goal or life dialog is requested, so it does not stay open
// beside them.
void StreakWinPreviewPanel::JumpTosThreeMatch() {
    Close();
    StreakWinLevelStart::JumpTosThreeMatch();
}

void StreakWinPreviewDialog::Awake() {
    BaseDialog::Awake();
    panel = LoadPanel<StreakWinPreviewPanel>(gameObject(), StreakWinPreviewPanel::TemplatePath,
                                             "StreakWinPreviewDialog");
}

void StreakWinPreviewDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    if (!panel) {
        Close(true);
        return;
    }
    panel->Open();
}

// ---------------------------------------------------------------------------------------------

void StreakWinRetryDialog::Awake() {
    BaseDialog::Awake();
    if (auto tpl = AssetUtility::LoadGameobjecSync(TemplatePath))
        panelObject = Engine::Instantiate(tpl, transform(), false);
    // Without a panel the text pointers stay null, which is why OnOpen tests them before writing.
    if (!panelObject) {
        Engine::Log::Error("StreakWinRetryDialog: no panel template; the dialog has no buttons");
        return;
    }
    Engine::Transform* t = panelObject->transform();
    txtWinStreakNextBox = ThemeUi::Get<Engine::Text>(t, "TextBox");
    txtPrice = ThemeUi::Get<Engine::Text>(t, "BtnRetry/TextDiamond");
    Engine::Ref<StreakWinRetryDialog> self(this);
    ThemeUi::OnClick(t, "CloseButton", [self] {
        if (self) self->OnCloseClick();
    });
    ThemeUi::OnClick(t, "BtnRetry", [self] {
        if (self) self->OnStartClick();
    });
}

void StreakWinRetryDialog::OnOpen(const std::any& userData) {
    BaseDialog::OnOpen(userData);
    // Cleared on every open, so the retry button works only when this opening brought its own
    // data.
    hasData = false;
    if (const auto* open = std::any_cast<StreakWinRetryData>(&userData)) {
        data = *open;
        hasData = true;
    }
    if (txtPrice) txtPrice->SetText(std::to_string(data.diamondCost));
    if (txtWinStreakNextBox) txtWinStreakNextBox->SetText(std::to_string(data.nextBoxLevel));
    // From here CheckShowRetryDialog declines until the flag is cleared again.
    StreakWinRetryFlag::HasShownRetry = true;
}

void StreakWinRetryDialog::OnStartClick() {
    if (!hasData) return;
    auto user = ProxyManager::userProxy();
    if (!user) return;
    // Checked before anything closes: when the diamonds are short the shop opens and this dialog
    // stays, so the player can press the button again afterwards.
    if (user->Model().DiamondCount < data.diamondCost) {
        if (openShop)
            openShop(ShopSource);
        else
            UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::ShopDialog, {}, true, false);
        return;
    }
    // Copied to a local because the replay below may run long after this dialog has closed; it
    // captures the number and not the dialog.
    const int cost = data.diamondCost;
    if (!data.inMatchScene) {
        // Here the payment comes before the life check, which JumpTosThreeMatch makes, so the
        // streak is already restored when the life dialog appears.
        StreakWinManager::Instance()->BuyRetry(cost);
        Close(true);
        StreakWinLevelStart::JumpTosThreeMatch();
        return;
    }
    // In the tile game a life is asked for before anything is paid: a player who closes the life
    // dialog keeps the diamonds and goes home without the loss counted a second time.
    auto replay = [cost] {
        // BuyRetry compares the balance again, as it may have changed while the life dialog was
        // open. If it refuses, the player goes to the main screen and the level is not replayed.
        if (!StreakWinManager::Instance()->BuyRetry(cost)) {
            LevelFlow::BackToMain(false);
            return;
        }
        if (TileGameScene* scene = TileGameScene::Instance()) scene->ReloadScene();
    };
    Close(true);
    if (HasLife()) {
        replay();
        return;
    }
    OpenLifeDialog(replay, [] {
        LevelFlow::BackToMain(false);
        AdManager::Instance().HideBanner();
    });
}

// Closes first, then reports through checkDone, and only then leaves the tile game.
void StreakWinRetryDialog::OnCloseClick() {
    Close(true);
    if (data.checkDone) {
        // Called through a copy, so that if the callback opens this dialog again and OnOpen
        // overwrites data, the function still running is not destroyed.
        auto done = data.checkDone;
        done();
    }
    if (data.inMatchScene) {
        LevelFlow::BackToMain(false);
        AdManager::Instance().HideBanner();
    }
}

}  // namespace DrelkGame
