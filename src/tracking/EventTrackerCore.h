#pragma once
// The tracker's two entry paths and its queue. The object path adds the common "user_level" and
// "chapter" and sends at once; the string path waits in the pending queue until the shell has
// started the collector and the attribution service. The analytics collector receives an event
// only under the region-or-language rule; an event token always reaches the attribution service.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tracking/TrackProperties.h"

namespace DrelkGame {

class UserAjustEventConfig;

struct PendingTrackEvent {
    std::string path;
    TrackStringMap paramDic;
    std::string adjustEventToken;
};

class EventTrackerCore {
  public:
    // Consent may be withheld all run: past this many the oldest queued event is dropped.
    static constexpr size_t kMaxPending = 500;

    static inline bool IsInitialized = false;                         // design name
    static inline std::vector<PendingTrackEvent> PendingEvents;       // design name
    static inline int32_t CachedLifetimeDay = 0;                      // design name
    static inline const UserAjustEventConfig* EventConfig = nullptr;  // design name

    static void Track(const std::string& path, std::optional<TrackObjectMap> paras = std::nullopt,
                      const std::string& adjustEventToken = {});
    static void TrackStrings(const std::string& path, std::optional<TrackStringMap> paras = std::nullopt,
                             const std::string& adjustEventToken = {});
    static void RecordInternal(const std::string& path, const TrackStringMap& paramDic,
                               const std::string& adjustEventToken);
    static void RecordInternal(const std::string& path, const TrackObjectMap& paramDic,
                               const std::string& adjustEventToken);
    static void FlushPending();

    static void CountAdClick();
    static void CountAdShow();

    // Region code exactly "US", or the game's language English; read at each send.
    static bool RegionOrLanguageAllows();

    // A new run (tests): not initialised, nothing queued, nothing cached.
    static void ResetState();

  private:
    static void SendToAttribution(const std::string& token);
    static inline bool s_DropLogged = false;
};

}  // namespace DrelkGame
