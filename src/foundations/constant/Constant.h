#pragma once
// Names and numbers shared across the game: event ids, item ids, setting keys, config keys and web
// pages, procedure data keys, render layers and load priorities. Every user takes its key from here,
// never from a literal of its own.
#include <cstdint>

namespace DrelkGame {

class Constant {
  public:
    // Ids of the integer-keyed event manager. The game raises no id outside this table.
    class Event {
      public:
        static constexpr int32_t LoadingProcess = 108;
        static constexpr int32_t SceneChangeUpdate = 132;

        static constexpr int32_t SceneLoadedSuccess = 200;
        static constexpr int32_t SceneChangeSuccess = 201;
        static constexpr int32_t LanguageChangeSuccess = 202;

        static constexpr int32_t UGUIFormOpen = 300;
        static constexpr int32_t UGUIFormClose = 301;
        static constexpr int32_t ApplicationStart = 302;

        static constexpr int32_t UserDataCoinChangeNotify = 400;
        static constexpr int32_t CurrentTaskGroupFinishNotify = 401;
        static constexpr int32_t AllStoryReachEnd = 402;
        static constexpr int32_t SwitchTabBarIndex = 403;
        static constexpr int32_t UserDataDiamondChangeNotify = 404;
        static constexpr int32_t UserDataLiveChangeNotify = 405;
        static constexpr int32_t DozevBoosterNumUpdate = 406;
        static constexpr int32_t LiveCountDownTypeChangeNotify = 408;
        static constexpr int32_t SpecialOfferPurchased = 409;
        static constexpr int32_t CurrentTaskFinishNotify = 410;
        static constexpr int32_t SalesDialogPurchased = 411;
        static constexpr int32_t CollectItemActivityStatusChanged = 412;
        static constexpr int32_t PremiumUserStatusChangeNotify = 413;
        static constexpr int32_t LevelConfigUpdate = 415;
        static constexpr int32_t MoneyBoxStatusChanged = 416;
        static constexpr int32_t MoneyBoxAddReward = 417;
        static constexpr int32_t VipSubscriptOrGetVipDialyReward = 418;  // design name
        static constexpr int32_t ServerLanguageRequestSucceed = 419;
        static constexpr int32_t UIMainButtonRefresh = 420;
        static constexpr int32_t FantasyPassInfoUpdate = 421;
        static constexpr int32_t GetCommonBootServerData = 422;
        static constexpr int32_t UserDataCrystalChangeNotify = 423;
        static constexpr int32_t UserDataSliverChangeNotify = 424;  // design name
        static constexpr int32_t RemoveAdsOfferPurchased = 425;
        static constexpr int32_t UserDataMoneyChangeNotify = 426;

        static constexpr int32_t UserLoginStatusChanged = 500;
        static constexpr int32_t NewUserGuideStatusChanged = 501;
        static constexpr int32_t VipSubscriptStatusChanged = 502;
        static constexpr int32_t FantasyPassPurchasedStatusChanged = 503;
        static constexpr int32_t FantasyPassPurchasedStatusChangedAfterAnimation = 504;

        static constexpr int32_t StoryInteractionModeChanged = 600;
        static constexpr int32_t StorySkipButtonClick = 601;
        static constexpr int32_t StorySkipButtonShow = 602;
        static constexpr int32_t StorySkipButtonHide = 603;
        static constexpr int32_t StoryAutoPlayButtonShow = 605;
        static constexpr int32_t StoryReplayTalk = 606;
        static constexpr int32_t StoryBackButtonShow = 607;
        static constexpr int32_t StoryDirsytemPanelShow = 608;  // design name

        static constexpr int32_t GoldenSpecialTickCountChange = 701;
        static constexpr int32_t BlitzmaraCrushHolidayGiftChange = 705;
        static constexpr int32_t WeekendBonusOver = 706;
        static constexpr int32_t NotepadDoDailyTask = 750;
        static constexpr int32_t NotepaClaimDailyTask = 751;
        static constexpr int32_t ShopDailyGiftGot = 752;
        static constexpr int32_t GetShopListData = 753;
        static constexpr int32_t ShopDateTimeUpdate = 754;
        static constexpr int32_t ThirtyDaySignInDataChange = 755;

        static constexpr int32_t ExplosionSingleTile = 801;
        static constexpr int32_t UpdateHomeTaskProgress = 802;
        static constexpr int32_t RefreshRedDot = 803;
        static constexpr int32_t WardrobeTab = 804;
        static constexpr int32_t UpdateWardrobeList = 805;
        static constexpr int32_t ChangeWardrobeRole = 806;
        static constexpr int32_t UpdateWardrobeCharm = 807;
        // These two share an id on purpose: a notify of 808 reaches the handlers of both names.
        static constexpr int32_t UpdateShopInfo = 808;
        static constexpr int32_t UpdateOneWardrobe = 808;
        static constexpr int32_t UpdateCatState = 809;
        static constexpr int32_t ShowWardrobeBottom = 810;
        static constexpr int32_t ChangeWardrobeBg = 811;

        static constexpr int32_t SliverVIPEnd = 901;  // design name
        static constexpr int32_t OnBuyVipSuccess = 902;
        static constexpr int32_t GoldVIPEnd = 903;
        static constexpr int32_t VIPDataChange = 904;
        static constexpr int32_t NewVIPEnd = 905;
        static constexpr int32_t FetchVIPDataDone = 906;

        static constexpr int32_t UMPAccept = 1001;
        static constexpr int32_t UpdateTileTheme = 1011;
        static constexpr int32_t RefreshTileCollect = 1012;
        static constexpr int32_t RefreshTileCollectBubble = 1013;
        static constexpr int32_t BackgroundPackPurchased = 1014;
        static constexpr int32_t UpdateTileThemeBg = 1015;
        static constexpr int32_t CoinRushUpdate = 1016;
        static constexpr int32_t EndlessTreasureUpdate = 1017;
    };

    // Item ids: currencies, lives and boosters.
    class Item {
      public:
        static constexpr int32_t Live = 1;
        static constexpr int32_t Diamond = 2;
        static constexpr int32_t Coin = 3;
        static constexpr int32_t SliverCoin = 15;  // design name
        static constexpr int32_t Crystal = 16;
        static constexpr int32_t Money = 17;
        // A reward count of this item is seconds of unlimited lives.
        static constexpr int32_t Live_Limit = 101;  // design name
        static constexpr int32_t BlitzmaraGift = 200;
        static constexpr int32_t Booster_Gloves = 1001;    // design name
        static constexpr int32_t Booster_RollBack = 1002;  // design name
        static constexpr int32_t Booster_Fan = 1003;       // design name
        static constexpr int32_t Booster_Magnet = 1004;    // design name
        static constexpr int32_t Booster_AddSlot = 1005;   // design name
        // A reward count of this item is time of the unlimited extra-slot booster.
        static constexpr int32_t Booster_Limit_AddSlot = 1006;  // design name
    };

    // Keys of stored values. Most live in the framework's setting store; ActivateDate,
    // ActivateVersion and NewThreeMatch live in the engine's preferences.
    class Setting {
      public:
        static constexpr const char* Language = "Setting.Language";
        static constexpr const char* QualityLevel = "Setting.QualityLevel";
        // Formed with a sound group name: "Setting.MusicMuted", "Setting.SoundVolume", ...
        static constexpr const char* SoundGroupMuted = "Setting.{0}Muted";
        static constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
        static constexpr const char* MusicMuted = "Setting.MusicMuted";
        static constexpr const char* SoundMuted = "Setting.SoundMuted";
        static constexpr const char* UISoundMuted = "Setting.UISoundMuted";
        // Not the key the settings dialog switches: that one is VibrateMuted below.
        static constexpr const char* VibrationMuted = "Setting.VibrationMuted";
        static constexpr const char* EULA = "EULA";
        static constexpr const char* SignDate = "SignDate";
        static constexpr const char* ActivateDate = "ActivateDate";
        static constexpr const char* ActivateVersion = "ActivateVersion";
        static constexpr const char* UBaseToken = "UBaseToken";
        static constexpr const char* IsFirstIntoWelfare = "IsFirstIntoWelfare";
        // The member and its text are spelled differently; saved data uses the text.
        static constexpr const char* LevelSuccessOpenSarping = "LevelSuccessOpenSparping";
        static constexpr const char* IsFirstGuideCoin = "IsFirstGuideCoin";
        static constexpr const char* IsFirstGuideBackToHall = "IsFirstGuideBackToHall";
        static constexpr const char* IsFirstGuideHall = "IsFirstGuideHall";
        static constexpr const char* SubmitEmail = "SubmitEmail";
        static constexpr const char* NewThreeMatch = "NewThreeMatch";
        static constexpr const char* VibrateMuted = "Setting.VibrateMuted";

        static constexpr int QualityLevelDefault = 5;
    };

    // Config dictionary keys (the scene keys hold scene ids of the "Scene" table) and the game's
    // web pages.
    class Config {
      public:
        static constexpr const char* GameId = "Game.Id";
        static constexpr const char* DozevScene = "Scene.DozevGameScene";
        static constexpr const char* DressUpScene = "Scene.DressUpScene";
        static constexpr const char* MakeUpScene = "Scene.MakeUpScene";
        static constexpr const char* StoryScene = "Scene.StoryScene";
        static constexpr const char* ChapterFinishScene = "Scene.ChapterFinishScene";
        static constexpr const char* URL_Privacy_Policy =
            "https://www.drelkgames.example/privacy-policy.html";  // design name
        static constexpr const char* URL_User_Agreement =
            "https://www.drelkgames.example/user-agreement.html";  // design name
        static constexpr const char* URL_Subscription_Terms =
            "https://www.drelkgames.example/subscription-terms.html";  // design name
        // design name
        static constexpr const char* URL_Terms_Of_Use = "https://www.drelkgames.example/terms-of-use.html";
        static constexpr const char* URL_Feedback = "";  // design name
        static constexpr const char* APPStoreURL = "";
        static constexpr const char* FeedBack_Email = "support@drelkgames.example";  // design name
    };

    // Keys of the data procedures hand to each other.
    class ProcedureData {
      public:
        static constexpr const char* NextSceneId = "NextSceneId";
        static constexpr const char* GameMode = "GameMode";
        static constexpr const char* GameLevelId = "GameLevelId";
        static constexpr const char* IsHomePage = "IsHomePage";
        static constexpr const char* AutoShowTaskDialog = "AutoShowTaskDialog";
        static constexpr const char* LastSceneId = "LastSceneId";
        // -1 for none.
        static constexpr const char* ReplayChapterId = "ReplayChapterId";
    };

    // Render layers by name and number. The numbers are looked up once, on first use.
    class Layer {
      public:
        static constexpr const char* DefaultLayerName = "Default";
        static constexpr const char* UILayerName = "UI";
        static constexpr const char* BaseUILayer = "BaseUI";
        static int DefaultLayerId();
        static int UILayerId();
        static int BaseUILayerId();
        // The render layer number of a layer name; -1 for a name the game does not define.
        static int NameToLayer(const char* name);
    };

    // Load priorities handed to the framework's resource component.
    class AssetPriority {
      public:
        static constexpr int32_t ConfigAsset = 100;
        static constexpr int32_t DataTableAsset = 100;
        static constexpr int32_t DictionaryAsset = 100;
        static constexpr int32_t FontAsset = 50;
        static constexpr int32_t MusicAsset = 20;
        static constexpr int32_t SceneAsset = 0;
        static constexpr int32_t SoundAsset = 30;
        static constexpr int32_t UIFormAsset = 50;
        static constexpr int32_t UISoundAsset = 30;
        static constexpr int32_t ActorAsset = 90;
        static constexpr int32_t HairAsset = 80;
        static constexpr int32_t PropAsset = 70;
    };

    class ProxyName {
      public:
        // Unused: every proxy registers under its own name.
        static constexpr const char* PLAYER_PROXY = "player-proxy";  // design name
    };
};

}  // namespace DrelkGame
