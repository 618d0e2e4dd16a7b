#pragma once
// The collector on the device: every event becomes one JSON line (type, event, properties, time in
// unix milliseconds) in <persistent>/services/analytics-events.jsonl, written in batches off the
// main thread and flushed when the app pauses or quits. The app id, the address and any property
// whose name looks secret are written masked, personal ones removed, folders as placeholders.
// "analytics" section: enabled, bufferLimit, maxFileBytes.
#include <deque>

#include "services/analytics/AnalyticsCollector.h"
#include "services/core/BatchedLineWriter.h"
#include "services/core/Deliveries.h"

namespace Services {

class LocalAnalyticsCollector final : public AnalyticsCollector {
  public:
    static constexpr const char* kFileName = "analytics-events.jsonl";

    LocalAnalyticsCollector();
    ~LocalAnalyticsCollector() override;

    void Start(const std::string& appId, const std::string& serverUrl) override;
    bool IsStarted() const override { return m_Started; }
    void EnableAutoEvents(unsigned events) override;
    void EnableAttributionSharing() override;
    std::string DistinctId() const override { return m_DistinctId; }
    void Track(const std::string& eventName, nlohmann::json properties = nlohmann::json::object()) override;

    std::string FilePath() const { return m_Writer.Path(); }
    // Waits until every event recorded so far is in the file.
    void Flush() { m_Writer.Flush(); }
    size_t Buffered() const { return m_Buffer.size(); }

  private:
    void Record(nlohmann::json line);
    void TrackAuto(const std::string& eventName);
    void WatchForeground();

    BatchedLineWriter m_Writer;
    std::string m_DistinctId;
    bool m_Started = false;
    bool m_Sharing = false;
    unsigned m_AutoEvents = 0;
    std::deque<nlohmann::json> m_Buffer;
    bool m_DropReported = false;
    Deliveries::Id m_Watch = 0;
    bool m_WasPaused = false;
    bool m_QuitSeen = false;
    size_t m_MaxBytes = 0;  // the writer's bound as last set
};

}  // namespace Services
