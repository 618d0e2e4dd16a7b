#pragma once
// The club's guides: the silver guide (form 10159) gives the first 40 silver coins, the gold
// benefits guide (form 10167) the first crystal once per install, and the crown guide (form
// 10158) sells the crown tier. Each is a dialog hosting its panel; a guide opened with a
// VipGuideData runs its onClose when its close button closes it.
#include <any>
#include <functional>
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "shell/ui/BaseDialog.h"
#include "shop/vip/VipTypes.h"

namespace DrelkGame {

class DRShop;
class PageView;

class SliverVipGuidePanel : public Engine::MonoBehaviour {
  public:
    using Data = VipGuideData;
    static constexpr const char* txtSliverLive = "Bubble/Benefits/Live/Value";
    static constexpr const char* txtSliverMove = "Bubble/Benefits/Move/Value";
    static constexpr const char* sliverRewardTrans = "Bubble/Rewards";
    static constexpr const char* sliverIcon = "Bubble/Gift";
    static constexpr const char* bubble = "Bubble";

    void Awake() override;
    void Open(const std::any& userData);
    void ClickPlay();
    void OnClickCloseBtn();
    void DoBubbleScale();

  private:
    std::shared_ptr<Data> data;
    bool m_Collected = false;
};

class GoldBenefitsGuidePanel : public Engine::MonoBehaviour {
  public:
    using Data = VipGuideData;
    static constexpr const char* txtCoinBonusRate = "Bubble/Benefits/Bonus/Value";
    static constexpr const char* goldRewardTrans = "Bubble/Rewards";
    static constexpr const char* sliverIcon = "Bubble/Gift";
    static constexpr const char* bubble = "Bubble";

    void Awake() override;
    void Open(const std::any& userData);
    void ClickPlay();
    void OnClickCloseBtn();
    void DoBubbleScale();

  private:
    std::shared_ptr<Data> data;
    bool m_Collected = false;
};

class DiamondVipGuidePanel : public Engine::MonoBehaviour {
  public:
    using Data = VipGuideData;
    static constexpr const char* bubble = "Bubble";
    static constexpr const char* goldRewardTrans = "Bubble/Rewards";
    static constexpr const char* txtVipDay = "Bubble/Day";
    static constexpr const char* txtPrice = "Bubble/BtnBuy/Price";
    static constexpr const char* txtOriginPrice = "Bubble/BtnBuy/OriginPrice";
    static constexpr const char* btnBuy = "Bubble/BtnBuy";
    static constexpr const char* imgBtnbg = "Bubble/BtnBuy";
    static constexpr const char* txtVipSubsDesc = "Bubble/SubsDesc";
    static constexpr const char* pageView = "Bubble/Pages";
    static constexpr const char* pageToggleList = "Bubble/Pages/Toggles";
    static constexpr const char* txtMonthTips = "Bubble/Pages/Viewport/Content/Month";
    static constexpr const char* txtWeekTips = "Bubble/Pages/Viewport/Content/Week";
    static constexpr const char* monthTrans = "Bubble/MonthOption";
    static constexpr const char* monthPageToggle = "Bubble/MonthOption/Month";
    static constexpr const char* weekPageToggle = "Bubble/MonthOption/Week";
    static constexpr const char* woman = "Woman";
    static constexpr const char* man = "Man";
    static constexpr const char* tipsMask = "TipsMask";
    static constexpr const char* noAdDetailTip = "NoAdDetailTip";
    static constexpr const char* btnBgWoman = "atlas/VipClub:btn_pink";
    static constexpr const char* btnBgMan = "atlas/VipClub:btn_blue";
    // The outline of the day and price texts, by look.
    static constexpr Engine::Color colorZi{0.45f, 0.12f, 0.45f, 1.0f};
    static constexpr Engine::Color colorLan{0.1f, 0.25f, 0.55f, 1.0f};
    // A random number in [0, 1) picks the look (tests give their own).
    static inline std::function<float()> random01;

    void Awake() override;
    void Open(const std::any& userData);
    void OnClickCloseBtn();
    void OnBuyVipClick();
    void OnPreviewClick();
    void OnClickAdQuestion();
    void HideNoAdRewardTips();
    void DoBubbleScale();
    // Back to the first page once the player is past the fifth chapter.
    void ResetPageOnClose();
    // Turns to `index` after 0.1 s.
    void DelayPageTo(int index);
    bool WomanLook() const { return m_Woman; }
    PageView* Pager() const;

  private:
    void BindPageToggles();
    const DRShop* vipShopData = nullptr;
    std::shared_ptr<Data> data;
    bool m_Woman = true;
};

class SliverVipGuideDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10159;
    SliverVipGuidePanel* panel = nullptr;
    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;
    void AfterScaleAnimation(const std::any& userData) override;
};

class GoldBenefitsGuideDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10167;
    GoldBenefitsGuidePanel* panel = nullptr;
    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;
    void AfterScaleAnimation(const std::any& userData) override;
};

class DiamondVipGuideDialog : public BaseDialog {
  public:
    static constexpr int FormId = 10158;
    DiamondVipGuidePanel* panel = nullptr;
    void Awake() override;

  protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void AfterScaleAnimation(const std::any& userData) override;
};

}  // namespace DrelkGame
