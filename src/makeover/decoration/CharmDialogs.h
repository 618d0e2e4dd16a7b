#pragma once
// Charm: the charm dialog (form 10145: the level, the progress and the ladder of reward tiers),
// its tier cell, the reward dialog (form 10149) and the tips dialog (form 10147).
// A tier is claimed at the tap, and only when it is reached and not claimed yet: the claim and its
// coins, diamonds and items are stored in one write before the reward dialog flies them.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "shell/ui/BaseDialog.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class TrailPlayUI;

class DRCharmReward;

struct CharacterCharmDialogData {
    int characterId = 0;  // 0: the total charm
    int sourceType = 0;
};

struct CharmRewardDialogData {
    const DRCharmReward* reward = nullptr;
    std::string sourceType;
};

// Finds children and wires buttons by path.
class CharmFormBase : public BaseDialog {
  public:
    Engine::GameObject* Find(const std::string& path) const;

  protected:
    void Button(const std::string& path, std::function<void()> run);
    void SetText(const std::string& path, const std::string& text) const;
    void SetActive(const std::string& path, bool on) const;
};

class CharmRewardCell : public Engine::MonoBehaviour {
  public:
    // Child paths (design names).
    std::string bgDefault = "BgDefault", bgCurret = "BgCurrent", initialImage = "Initial",
                SkinImage = "Reward/Skin";
    std::string CoinText = "Reward/Coin/Text", DiamondText = "Reward/Diamond/Text", LevelText = "Level";
    std::string claimBtn = "ClaimBtn", claimIcon = "Claimed", coinIcon = "Reward/Coin",
                diamondIcon = "Reward/Diamond";
    std::string itemIcon = "Reward/Skin", progressFab = "Progress", startFab = "Start",
                ProgressSlider = "Progress/Fill";
    std::string suo = "Lock", rewardObj = "Reward";

    const DRCharmReward* rewardData = nullptr;
    std::function<void(const DRCharmReward&)> ClickClaim;

    void SetData(const DRCharmReward& data, bool isActive, int characterId, float slideValue, int userlevel);
    void claimReward();  // design name
    bool Claimable() const { return m_Claimable; }

    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor&) override {}

  private:
    Engine::GameObject* Child(const std::string& path) const;
    bool m_Claimable = false;
};

class CharacterCharmDialog : public CharmFormBase {
  public:
    static constexpr int FormId = 10145;
    static constexpr int RewardDialog = 10149;
    static constexpr int TipsDialog = 10147;

    std::string Level = "Panel/Header/Level", progressTxt = "Panel/Header/Progress/Text",
                progressSlider = "Panel/Header/Progress/Fill", initialImage = "Panel/Header/Initial";
    std::string itemParent = "Panel/Scroll/Viewport/Content",
                cellTemplate = "Panel/Scroll/Viewport/Content/Cell";
    std::string scrollRect = "Panel/Scroll";  // design name; carries the ScrollViewNevigation
    static constexpr float kFirstScrollDelay = 0.3f;
    // The first refresh of the form object scrolls to the tier reached; later ones keep the place.
    bool scrollPending = true;  // design name

    CharacterCharmDialogData openData;
    CharacterCharmData charmData;
    int currentLevel = 0;
    std::vector<const DRCharmReward*> rewardRows;
    std::vector<Engine::Ref<CharmRewardCell>> cells;

    void refreshView();  // design name
    void UpdateList();
    Engine::Coroutine DelayScroll(Engine::Ref<Engine::RectTransform> rect);
    // Claims a tier (reached and not claimed) and shows its reward dialog; false otherwise.
    bool getReward(const DRCharmReward& item);  // design name
    void openTipsDialog();
    void OnCloseClick();

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
};

class CharmRewardDialog : public CharmFormBase {
  public:
    static constexpr int FormId = 10149;
    static constexpr float CloseAfter = 3.0f;
    static constexpr float kSkinFlySeconds = 0.8f;
    static constexpr int kMainPageUI = 10000;

    CharmRewardDialogData openData;
    bool tapped = false;

    void OnTapToContinue();
    void OnCloseClick();
    // A tier's item flies from the dialog to the wardrobe's tab that holds it.
    void FlySkin(TrailPlayUI& trail);  // design name

    // The home page's diamond and coin cells stand above the dialog while it shows (0.2 s after it
    // opens, and again at once whenever its depth changes).
    Engine::Coroutine HighlightTopBarLater();  // design name
    void HighlightTopBar();

  protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
};

class CharmTipsDialog : public CharmFormBase {
  public:
    static constexpr int FormId = 10147;
    void OnCloseClick() { Close(true); }

  protected:
    void OnInit(const std::any& userData) override;
};

}  // namespace DrelkGame
