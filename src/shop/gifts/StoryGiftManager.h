#pragma once
// The story gift: an offer the game server recommends after a chapter's end while the player is
// short of coins. The trigger values live on the device and are carried into every answer; the
// offer's countdown survives a restart (not time in the background), and the saved offer is sold
// again from the start of a run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundations/singleton/MonoSingleton.h"
#include "player/model/StoryGiftConfigModel.h"

namespace DrelkGame {

class PersistentCountdown;
class StoryGiftProxy;

class StoryGiftManager : public MonoSingleton<StoryGiftManager> {
  public:
    static constexpr const char* kStoryGiftTimestamp = "kStoryGiftTimestamp";
    static constexpr const char* kStoryGiftRecommend = "kStoryGiftRecommend";
    static constexpr const char* kStoryGiftLastPrice = "kStoryGiftLastPrice";
    static constexpr const char* kStoryGiftLastLevel = "kStoryGiftLastLevel";
    static constexpr const char* kCountdownKey = "story_gift_cd";
    static constexpr const char* kPauseTimeKey = "story_gift_cd_pause_time";
    static constexpr const char* kPath = "/a/gb/open/story-gift/get";
    static constexpr float SaveInterval = 0.5f;

    struct ReqStoryGift {
        int64_t last_gift_show_ts = 0;
        bool last_gift_show = false;
    };

    // What the story areas tell about where the player is; registered at start-up.
    struct StoryPosition {
        bool chapterHasFinishScene = false;
        bool hasPart = false;
        int32_t lineId = 0;
        int32_t lineSequence = 0;
    };
    static void SetStoryPositionSource(std::function<StoryPosition()> source);

    StoryGiftManager();
    ~StoryGiftManager() override;

    void Init();
    bool IsInitialized() const { return hasInit; }
    void CheckOpenStoryGift();
    // Whether the saved configuration asks the server now.
    bool ShouldRequest() const;
    void ReqNewStoryGift();
    // The data of an answer that has some.
    void OnAnswer(StoryGiftConfigModel answer);
    void SyncServerData(const StoryGiftConfigModel& model);
    bool HasEntry() const;
    float CurrentCD() const;
    std::string CurrentCDFormat() const;
    static std::shared_ptr<StoryGiftProxy> Proxy();

    static int64_t LastRemmondTimeStamp();
    static void SetLastRemmondTimeStamp(int64_t value);
    static bool LastRemmondSuccess();
    static void SetLastRemmondSuccess(bool value);
    static int32_t LastRemmondPrice();
    static void SetLastRemmondPrice(int32_t value);
    static int32_t LastRemmondLevel();
    static void SetLastRemmondLevel(int32_t value);
    std::string RecordUpDown() const;

    void Update() override;

  private:
    void StartProductRegistration();
    void AfterAnswer();

    bool hasInit = false;                                   // design name
    std::unique_ptr<PersistentCountdown> activityCDHelper;  // design name
};

}  // namespace DrelkGame
