#pragma once
// Two records of an ad on screen, kept in the setting store and saved on every change: the show
// record (open from the hand-over to the service until the reward, or an interstitial's close, or a
// failure) and the close record (open until the ad closes). A record still open at the next start
// tells that the previous run ended while an ad was up; the launch page reports it once.
//
// Stored objects ("AdPersistenceInfo", "kAdPersistenceCloseInfo"):
//   {"show": bool, "type": int, "platform": text, "ad_space": text, "ad_tag": text, "tu": int}
// A record of any other form (an older build's field names) reads as closed.
#include <cstdint>
#include <string>

namespace DrelkGame {

class AdHelper {
  public:
    // design names
    static constexpr const char* kAdPersistenceInfo = "AdPersistenceInfo";
    static constexpr const char* kAdPersistenceCloseInfo = "kAdPersistenceCloseInfo";

    struct AdPersistenceInfo {
        // design names
        bool show = false;
        int32_t type = 0;  // 1 rewarded, 2 interstitial
        std::string platform;
        std::string ad_space;
        std::string ad_tag;
        int32_t tu = 0;
    };

    // design names
    static void PersistenceAdInfo(int32_t type, const std::string& platform, const std::string& ad_space,
                                  const std::string& ad_tag, int32_t tu);
    static void PersistenceAdInfoClose(int32_t type, const std::string& platform, const std::string& ad_space,
                                       const std::string& ad_tag, int32_t tu);
    static void OnShowReplacePlatform(const std::string& platform);
    static void OnShowReplacePlatformClose(const std::string& platform);
    static void ClearPersistenceAdInfo(bool success);
    static void ClearPersistenceAdInfoClose();
    static void RecoardIfHasPersistence();
    static void RecoardIfHasPersistenceClose();

    static AdPersistenceInfo Read(const char* key);

  private:
    static void Write(const char* key, const AdPersistenceInfo& info);
    static const char* TypeText(int32_t type) { return type == 1 ? "Reward" : "Inter"; }
};

}  // namespace DrelkGame
