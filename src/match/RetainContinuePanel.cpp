/*
 * Holds back a player who is about to give up by showing, one press at a time, what is at stake in
 * the running events. OnOpen resets the sequence and fills the event cells; each TryRetainContinue
 * then moves on to the next page that applies, or reports that the player gives up. The pages come
 * from the dialog's template or are built here, and BindChildren finds them by path in both cases.
 * Event state is read through the functions in Seam(), and InstallInReliveDialog connects the
 * panel to the dialog with form id 10151.
 */
#include "match/RetainContinuePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "framework/core/Components.h"
#include "framework/localization/LocalizationComponent.h"
#include "match/PuzzleMatchManager.h"
#include "match/dialogs/RetainContinueLink.h"
#include "match/dialogs/TileGameLink.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

namespace {

constexpr int kReliveDialogFormId = 10151;
constexpr const char* kPanelName = "RetainContinuePanel";

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa" and ends. An empty search text would
// match everywhere and the loop would not end, hence the early return.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// A page that doesn't exist counts as not showing, so retainStage has to be what keeps the
// sequence moving past it.
bool Showing(const Engine::Ref<Engine::GameObject>& go) {
    return go && go->activeSelf();
}

Engine::GameObject* Node(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                         Engine::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetSizeDelta(size);
    return go;
}

Engine::GameObject* Picture(const std::string& name, Engine::Transform* parent, const std::string& sprite,
                            Engine::Vector2 at, Engine::Vector2 size) {
    Engine::GameObject* go = Node(name, parent, at, size);
    auto* image = go->AddComponent<Engine::Image>();
    image->SetSprite(Engine::UIAssetResolver::ResolveSprite(sprite));
    // Pictures don't take clicks, so they can't block a button that lies beneath them.
    image->SetRaycastTarget(false);
    return go;
}

Engine::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, int size,
                    Engine::Vector2 at, Engine::Vector2 box) {
    Engine::GameObject* go = Node(name, parent, at, box);
    auto* label = go->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // Needed for texts with colour tags, such as the coin rush level, which is set with a <color>
    // tag around its number.
    label->SetSupportRichText(true);
    label->SetColor({0.36f, 0.2f, 0.16f, 1});
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

// The function in Seam() goes first, then the localization component. With neither, the key itself
// is returned, so a label shows the number of its text instead of staying empty.
std::string RetainContinuePanel::Localized(const std::string& key) {
    if (Seam().localize) return Seam().localize(key);
    auto* localization = Framework::Components::Get<Framework::LocalizationComponent>();
    return localization ? localization->GetString(key) : key;
}

int RetainContinuePanel::CollectNum() const {
    return TileGameLink::Get().CollectNum();
}

void RetainContinuePanel::Awake() {
    BindChildren();
    // The events page stands for the whole template: when it is found, none of the pages are
    // built, and other parts the template lacks stay null.
    if (!continueContent) BuildPages();
}

// Looks up each part by its path below this panel. Whatever is missing becomes null, which is why
// the code that fills the pages tests each label first. The paths have to match the names used in
// BuildPages, or a built page would stay without its values.
void RetainContinuePanel::BindChildren() {
    Engine::Transform* t = transform();
    auto go = [t](const char* path) -> Engine::GameObject* {
        Engine::Transform* found = t->Find(path);
        return found ? found->gameObject() : nullptr;
    };
    auto text = [t](const char* path) -> Engine::Text* {
        Engine::Transform* found = t->Find(path);
        return found ? found->gameObject()->GetComponent<Engine::Text>() : nullptr;
    };
    continueContent = go(continueContentPath);
    winStreakContinue = go(winStreakContinuePath);
    collectProgressContinue = go(collectProgressContinuePath);
    coinRushContinue = go(coinRushContinuePath);
    txtContinueTip = text("Events/Tip");
    moneyBoxCell = go("Events/MoneyBox");
    moneyBoxAmounts = text("Events/MoneyBox/Amounts");
    fantasyPassV2Cell = go("Events/Pass");
    fantasyPassCrowns = text("Events/Pass/Crowns");
    collectCell = go("Events/Collect");
    collectNumtxt = text("Events/Collect/Num");
    collectProgressBarFill = go("CollectProgress/Bar/Fill");
    textCoinRushLevel = text("CoinRush/Level");
    textCoinRushReward = text("CoinRush/Reward");
    textCoinRushTip = text("CoinRush/Tip");
    winStreakNextLevel = go("WinStreak/Next");
    txtWinStreakNextLevel = text("WinStreak/Next/Level");
    txtWinStreakNextBox = text("WinStreak/Box/Level");
}

// The pages as the dialogs show them when their template brings none, in the player's language.
void RetainContinuePanel::BuildPages() {
    Engine::Transform* root = transform();
    const Engine::Vector2 page{940, 900};
    // Pages start hidden; ShowOnly is what brings one of them up.
    auto makePage = [&](const char* name, const std::string& icon, const std::string& title) {
        Engine::GameObject* p = Node(name, root, {0, 0}, page);
        Picture("Bg", p->transform(), "atlas/LevelDialogs:slot_bg", {0, 60}, {820, 620});
        Picture("Icon", p->transform(), icon, {0, 250}, {200, 200});
        Label("Title", p->transform(), title, 52, {0, 100}, {760, 90});
        p->SetActive(false);
        return p;
    };
    Engine::GameObject* events =
        makePage(continueContentPath, "atlas/LevelDialogs:chest", Localized("36025"));
    // The three cells stand side by side at x -200, 0 and 200. With centred pivots the 150 wide
    // outer ones end at -125 and 125, clear of the middle one, which reaches from -60 to 60.
    Engine::GameObject* box =
        Picture("MoneyBox", events->transform(), "atlas/Flight:money_box", {-200, -60}, {150, 150});
    // What one more win adds to the bank: its coins and its diamonds.
    Picture("CoinIcon", box->transform(), "atlas/Flight:coin", {-75, -110}, {50, 50});
    Label("Coin", box->transform(), "", 34, {-10, -110}, {90, 60});
    Picture("DiamondIcon", box->transform(), "atlas/Flight:diamond", {55, -110}, {50, 50});
    Label("Diamond", box->transform(), "", 34, {120, -110}, {90, 60});
    Engine::GameObject* pass =
        Picture("Pass", events->transform(), "atlas/LevelDialogs:crown", {200, -60}, {150, 150});
    Label("Crowns", pass->transform(), "", 40, {0, -110}, {300, 60});
    Engine::GameObject* collect =
        Picture("Collect", events->transform(), "atlas/Collect:gold_tile", {0, -60}, {120, 120});
    Label("Num", collect->transform(), "0", 40, {0, -100}, {200, 60});
    Label("Tip", events->transform(), "", 36, {0, 10}, {760, 120});

    Engine::GameObject* progress =
        makePage(collectProgressContinuePath, "atlas/Collect:gold_tile", Localized("36026"));
    Engine::GameObject* bar =
        Picture("Bar", progress->transform(), "atlas/UiHelpers:bar_bg", {0, -40}, {600, 70});
    // The fill is 20 narrower and 16 lower than its bar, which leaves a rim of 10 at the sides and
    // 8 above and below.
    Engine::GameObject* fill =
        Picture("Fill", bar->transform(), "atlas/UiHelpers:bar_fill", {0, 0}, {580, 54});
    if (auto* image = fill->GetComponent<Engine::Image>()) {
        image->SetType(Engine::Image::Type::Filled);
        image->SetFillAmount(0.5f);
    }

    Engine::GameObject* rush =
        makePage(coinRushContinuePath, "atlas/LevelDialogs:trophy", Localized("36011"));
    Label("Level", rush->transform(), "", 48, {0, 10}, {400, 70});
    Label("Reward", rush->transform(), "", 36, {0, -70}, {760, 70});
    Label("Tip", rush->transform(), "", 32, {0, -150}, {760, 100});

    Engine::GameObject* streak =
        makePage(winStreakContinuePath, "atlas/LevelDialogs:fire", Localized("36027"));
    Engine::GameObject* next = Node("Next", streak->transform(), {-180, -60}, {300, 160});
    Label("Caption", next->transform(), Localized("36028"), 32, {0, 40}, {300, 50});
    Label("Level", next->transform(), "", 48, {0, -20}, {300, 70});
    Engine::GameObject* chest = Node("Box", streak->transform(), {180, -60}, {300, 160});
    Picture("Chest", chest->transform(), "atlas/LevelDialogs:chest", {-110, -20}, {80, 80});
    Label("Caption", chest->transform(), Localized("36029"), 32, {0, 40}, {300, 50});
    Label("Level", chest->transform(), "", 48, {0, -20}, {300, 70});
    // The first lookup in Awake ran before these objects existed, so the fields are bound once
    // more.
    BindChildren();
}

// Passing null hides all the pages: a missing page is skipped by SetShown, and an existing one
// never equals null.
void RetainContinuePanel::ShowOnly(Engine::GameObject* page) {
    for (Engine::GameObject* p : {continueContent.get(), winStreakContinue.get(),
                                  collectProgressContinue.get(), coinRushContinue.get()})
        SetShown(p, p == page);
}

// Below level 16 the answer is no without asking the service.
bool RetainContinuePanel::HasPiggyBank() const {
    return PuzzleMatchManager::CurrentLevel() >= 16 && Ask(Seam().hasPiggyBank);
}

bool RetainContinuePanel::HasPassCrown() const {
    return Ask(Seam().couldGetCrown);
}

bool RetainContinuePanel::HasCollect() const {
    return Ask(Seam().hasCollect);
}

void RetainContinuePanel::OnOpen() {
    // Minus 1 means no page has been shown yet, and canRetain opens the sequence again after an
    // earlier give-up.
    retainStage = -1;
    canRetain = true;
    ShowOnly(nullptr);
    const Services& s = Seam();
    const bool piggy = HasPiggyBank();
    const bool crown = HasPassCrown();
    SetShown(moneyBoxCell.get(), piggy);
    // The service fills the cell and returns the item's name for the tip. Without the service or
    // the cell, the name comes from the localized texts and the amounts are written here, so 120
    // coins and 5 diamonds read "120 / 5".
    if (piggy && s.updatePiggyBankCell && moneyBoxCell) {
        moneyBoxItemName = s.updatePiggyBankCell(*moneyBoxCell);
    } else if (piggy) {
        moneyBoxItemName = Localized("30218");
        if (moneyBoxAmounts)
            moneyBoxAmounts->SetText(std::to_string(Number(s.piggyBankCoins)) + " / " +
                                     std::to_string(Number(s.piggyBankDiamonds)));
    }
    SetShown(fantasyPassV2Cell.get(), crown);
    // Unlike the money box, this runs even when the cell is hidden. The name does no harm then, as
    // the tip below uses it only when crown is true.
    if (s.updateSeasonCell && fantasyPassV2Cell) {
        fantasyPassItemName = s.updateSeasonCell(*fantasyPassV2Cell);
    } else {
        fantasyPassItemName = Localized("30224");
        if (fantasyPassCrowns) fantasyPassCrowns->SetText("✖" + std::to_string(Number(s.crownsThisLevel)));
    }

    const int collected = CollectNum();
    // When the collected number already earns the collect progress page, the small collect cell is
    // left out of the events page, so the same event isn't shown twice in the sequence.
    const bool completes = s.showCollectProgressContinue && s.showCollectProgressContinue(collected);
    const bool showCollect = HasCollect() && !completes;
    SetShown(collectCell.get(), showCollect);
    if (showCollect && collectNumtxt) collectNumtxt->SetText(std::to_string(collected));

    // With neither reward there is nothing to name and the tip keeps its text. Both rewards use a
    // text with {item1} and {item2}, a single one uses a text with {item}; the colour code in the
    // text is swapped as well.
    if (!txtContinueTip || (!piggy && !crown)) return;
    std::string tip;
    if (piggy && crown) {
        tip = Localized("30208");
        ReplaceAll(tip, "{item1}", moneyBoxItemName);
        ReplaceAll(tip, "#FFFBF2", "#FFF690");
        ReplaceAll(tip, "{item2}", fantasyPassItemName);
        ReplaceAll(tip, "#FFFBF2", "#FFF690");
    } else {
        tip = Localized("30207");
        ReplaceAll(tip, "{item}", piggy ? moneyBoxItemName : fantasyPassItemName);
        ReplaceAll(tip, "#FFFBF2", "#FFF690");
    }
    txtContinueTip->SetText(tip);
}

// Makes one step per call. The stages run events 0, collect 1, coin rush 2, win streak 3, and a
// page is shown only if the stage hasn't reached it, so none comes twice and pages that don't
// apply are jumped over. With just events and a streak, the first call shows the events, the
// second the streak and the third gives up. True means the call was handled, by a page or by
// giving up, and closeInvoke tells the two apart; false comes back once canRetain is off.
bool RetainContinuePanel::TryRetainContinue(bool& closeImmediately, bool& closeInvoke) {
    closeImmediately = false;
    closeInvoke = false;
    if (!canRetain) return false;
    const Services& s = Seam();
    if (HasActivity() && !Showing(continueContent) && retainStage < 0) {
        ShowOnly(continueContent.get());
        retainStage = 0;
        return true;
    }
    const int collected = CollectNum();
    if (s.showCollectProgressContinue && s.showCollectProgressContinue(collected) &&
        !Showing(collectProgressContinue) && retainStage <= 0) {
        ShowOnly(collectProgressContinue.get());
        const bool eventBar =
            s.showCollectMax && collectProgressContinue && s.showCollectMax(*collectProgressContinue.get());
        // If showCollectMax returns true, the whole bar, which is the parent of the fill, is
        // hidden. Otherwise the fill is set to full, in place of the half that BuildPages gives
        // it.
        if (eventBar && collectProgressBarFill && collectProgressBarFill->transform()->parent())
            collectProgressBarFill->transform()->parent()->gameObject()->SetActive(false);
        else if (collectProgressBarFill)
            if (auto* image = collectProgressBarFill->GetComponent<Engine::Image>())
                image->SetFillAmount(1.0f);
        retainStage = 1;
        return true;
    }
    const bool coinRush = Ask(s.coinRushShowInMatchGame);
    if (coinRush && !Showing(coinRushContinue) && retainStage <= 1) {
        ShowOnly(coinRushContinue.get());
        retainStage = 2;
        if (textCoinRushLevel)
            textCoinRushLevel->SetText("<color=#F05692>" + std::to_string(Number(s.coinRushLevel)) +
                                       "</color>/" + std::to_string(CoinRushTopLevel));
        if (textCoinRushReward) {
            std::string reward = Localized("30657");
            // The amount is written as 10000 in the localized text, so the constant takes its
            // place there rather than through a placeholder.
            ReplaceAll(reward, "10000", std::to_string(CoinRushReward));
            textCoinRushReward->SetText(reward);
        }
        if (textCoinRushTip) textCoinRushTip->SetText(Localized("30656"));
        return true;
    }
    const bool streak = Ask(s.streakWinShowInMatchGame);
    if (streak && !Showing(winStreakContinue) && retainStage < 3) {
        ShowOnly(winStreakContinue.get());
        const int next = Number(s.streakNextLevel);
        const int box = Number(s.streakNextBoxLevel);
        // The next level has its own block only while it differs from the box level. With 4 and 5
        // both are shown; with 5 and 5 the box alone says it.
        SetShown(winStreakNextLevel.get(), next != box);
        if (txtWinStreakNextLevel) txtWinStreakNextLevel->SetText(std::to_string(next));
        if (txtWinStreakNextBox) txtWinStreakNextBox->SetText(std::to_string(box));
        retainStage = 3;
        return true;
    }
    // Giving up: the pages make way for the dialog's own give-up look.
    ShowOnly(nullptr);
    if (coinRush && Ask(s.coinRushCheckFailShowDialog) && s.hideBanner) s.hideBanner();
    // From here on the caller is told to give up. If the streak asks for its retry dialog,
    // closeImmediately is set and canRetain stays on; otherwise canRetain goes off and the next
    // call returns false.
    closeInvoke = true;
    if (streak && Ask(s.streakCheckShowRetryDialog))
        closeImmediately = true;
    else
        canRetain = false;
    return true;
}

// Looks for the panel under the given child of the dialog, or under the dialog itself when the
// path is empty or not found. An existing panel is returned as it is, which matters because the
// stage reached is kept in it: a new panel on each call would start the sequence over.
RetainContinuePanel* RetainContinuePanel::FindOrCreate(Engine::GameObject& dialog,
                                                       const std::string& parentPath) {
    Engine::Transform* parent =
        parentPath.empty() ? dialog.transform() : dialog.transform()->Find(parentPath);
    if (!parent) parent = dialog.transform();
    if (Engine::Transform* found = parent->Find(kPanelName))
        if (auto* panel = found->gameObject()->GetComponent<RetainContinuePanel>()) return panel;
    Engine::GameObject* host = Engine::GameObject::CreateUI(kPanelName, parent);
    host->rectTransform()->SetSizeDelta({940, 900});
    return host->AddComponent<RetainContinuePanel>();
}

void RetainContinuePanel::InstallInReliveDialog() {
    // The dialog is looked up by its form id on each call instead of keeping a panel pointer,
    // since the form can close and open again between calls. Null means that it isn't open, and
    // onOpen then does nothing.
    auto panelOfOpenDialog = []() -> RetainContinuePanel* {
        UGuiForm* form = UIExtension::GetUIForm(UIExtension::UI(), kReliveDialogFormId);
        if (!form || !form->gameObject()) return nullptr;
        return FindOrCreate(*form->gameObject(), "Panel");
    };
    RetainContinueLink& link = RetainContinueLink::Get();
    link.onOpen = [panelOfOpenDialog] {
        if (RetainContinuePanel* panel = panelOfOpenDialog()) panel->OnOpen();
    };
    link.tryRetainContinue = [panelOfOpenDialog](bool& closeImmediately, bool& closeInvoke) {
        RetainContinuePanel* panel = panelOfOpenDialog();
        if (panel) return panel->TryRetainContinue(closeImmediately, closeInvoke);
        // No dialog to show pages on: give up once, then nothing is left.
        closeImmediately = false;
        closeInvoke = false;
        return false;
    };
}

}  // namespace DrelkGame
