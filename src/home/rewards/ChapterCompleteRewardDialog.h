#pragma once
// The end of a chapter (form 10016): a gift box flies in from the task dialog's chapter box; a tap
// opens it on 300 diamonds, 20 minutes of unlimited lives and (with the VIP features) 10 silver
// coins; a tap collects them; with two or more worn task skins (while the wardrobe is open to the
// player) the skins show and a tap sends them to the wardrobe button; then the story's next
// chapter starts.
//
// Paid once: the collecting tap grants everything in one save together with the chapter's reward
// step (ChapterRewardProgress), and only then do the rewards fly; a form opened again for a
// chapter already paid goes to the skins or the story without granting. The landings only move
// the counters.
#include <functional>
#include <string>

#include "foundations/pool/ChildItemPool.h"
#include "home/rewards/ChapterRewardDialogBase.h"
#include "home/rewards/ChapterRewardSkins.h"
#include "makeover/effects/ChapterFinishSkinItem.h"

namespace DrelkGame {

class ChapterCompleteRewardDialog : public ChapterRewardDialogBase {
  public:
    using Data = ChapterRewardOpenData;  // design name
    static constexpr int kMaxSkinCells = 8;
    static constexpr int SliverCoinCount = 10;
    static constexpr const char* kHomeWardrobe = "BottomMainArea/NewDressModeBar/wardrobeBtn";
    static constexpr const char* kHomeWardrobeTab = "BottomBar/wardrobeIcomBtn";

    // design names; paths below the form
    std::string Panel2 = "Panel2";
    std::string DiamondImage = "Panel/DiamondImage";
    std::string CoinImage = "Panel/CoinImage";
    std::string EnergyImage = "Panel/EnergyImage";
    std::string SliverCoinImage = "Panel/SliverCoinImage";
    std::string EnergyImageLight = "Panel/EnergyImageLight";
    std::string CoinBgLight = "Panel/CoinBgLight";
    std::string DiamondBgLight = "Panel/DiamondBgLight";
    std::string TxtSliverCoinNum = "Panel/SliverCoinImage/TxtSliverCoinNum";
    std::string TxtDiamondCount = "Panel/DiamondImage/TxtDiamondCount";
    std::string TxtCoinCount = "Panel/CoinImage/TxtCoinCount";
    std::string TxtEnergyCount = "Panel/EnergyImage/TxtEnergyCount";
    std::string SkinCell = "Panel2/SkinCellParent/SkinCell";
    std::string SkinCellParent = "Panel2/SkinCellParent";
    std::string lockSkinCell = "Panel2/lockSkinCellParent/lockSkinCell";
    std::string lockSkinCellParent = "Panel2/lockSkinCellParent";
    std::string TxtSkinTitle = "Panel2/Title/Text";
    std::string TxtLockTitle = "Panel2/LockTitle";
    std::string TxtSendToWardrobe = "Panel2/TxtSendToWardrobe";

    ChildItemPool<ChapterFinishSkinItem> SkinCellList;      // design name
    ChildItemPool<ChapterFinishSkinItem> lockSkinCellList;  // design name
    ChapterRewardSkins skins;

    // Queued behind a showing mutex dialog.
    static void Open(Engine::Vector3 position);
    // Whether the wardrobe is open to the player; a test or the debug tools may answer instead.
    static bool IsWardrobeActive();  // design name
    static void SetWardrobeActiveCheck(std::function<bool()> check) { s_WardrobeActive = std::move(check); }

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    bool WantsUpdates() const override { return false; }
    void OnTapToContinue() override;  // design name
    // Flies the shown worn skins (eight at most) to the wardrobe button and runs `completion` when
    // the last has landed; the number that fly, 0 (and no completion) without a button to fly to.
    int ShowSkinAnimation(std::function<void()> completion);  // design name

    // The multiplier hook, which nothing calls.
    void RollingAction(float m);                  // design name
    void SpineFinishAction(bool adGet, float m);  // design name

  protected:
    void OnOpen(const std::any& userData) override;

  private:
    void OpenBox();
    void Collect();
    void SendSkins();
    // Diamonds, silver coins, lives and the skins, with the reward step, in one save.
    void GrantAll(int32_t chapter);
    void AfterDiamonds();
    void ShowSkinViewOrLeave();
    void ShowSkinView();
    void TapColse();  // design name

    int32_t m_Chapter = 0;
    static inline std::function<bool()> s_WardrobeActive;
};

}  // namespace DrelkGame
