/*
 * Holds the text ids that raisers and listeners pass to the string event bus. The bus takes an id
 * as a std::string, so each constant is converted at the call, and both sides meet only if their
 * text is the same. Two constants with equal text would therefore name one event.
 */
#pragma once
// The names of the string event bus. Raisers and listeners take their id from here, never from a
// literal of their own. Most names are kept for completeness; few are raised or heard.
namespace DrelkGame {

// The constants point to string literals, which live as long as the program, so a pointer taken
// from here may be kept.
class BusEventNames {
  public:
    static constexpr const char* UpdateGamePage = "UpdateGamePage";
    static constexpr const char* LoginByWeiXinFinish = "LoginByWeiXinFinish";
    static constexpr const char* WithDrawInfoFinish = "WithDrawInfoFinish";
    static constexpr const char* WithdrawGetVersion = "Withdraw::GetVersion";
    static constexpr const char* WelfareInfoFinish = "WelfareInfoFinish";
    static constexpr const char* ShowWelfareIconRedDot = "ShowWelfareIconRedDot";
    static constexpr const char* LevelGuideAnimFinish = "LevelGuideAnimFinish";
    static constexpr const char* WithDrawGradeRewardUpdate = "WithDrawGradeRewardUpdate";
    static constexpr const char* GetWithDraw230PlusVersion = "GetWithDraw230PlusVersion";
    static constexpr const char* GetGoodsInfoFinish = "GetGoodsInfoFinish";
    static constexpr const char* WithDrawBackGuide = "WithDrawBackGuide";
    static constexpr const char* CloseNativeAd = "CloseNativeAd";
    static constexpr const char* LevelBtnNeedRefresh = "LevelBtnNeedRefresh";
    static constexpr const char* SeedRefresh = "SeedRefresh";
    static constexpr const char* GameSceneActive = "GameSceneActive";
    static constexpr const char* LevelSceneActive = "LevelSceneActive";
    // The text differs from the constant's name here: the bus sees "AD::ADVideoComplete", not
    // "AdVideoComplete". Log searches and comparisons have to use the text.
    static constexpr const char* AdVideoComplete = "AD::ADVideoComplete";
    static constexpr const char* AdShow = "AD::ADShow";
    static constexpr const char* AdClose = "AD::ADClose";
    static constexpr const char* OfflineTimesNoticeEvent = "NormalEvent::OfflineTimesNoticeEvent";
    static constexpr const char* CurtainShowEvent = "CurtainShowEvent";
    static constexpr const char* ShowLayerEvent = "ShowLayerEvent";
    static constexpr const char* SelectIconEvent = "SelectIconEvent";
};

}  // namespace DrelkGame
