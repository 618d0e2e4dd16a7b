#pragma once
// The attribution service on the device: one JSON line per start and per event in
// <persistent>/services/attribution.jsonl, written in batches off the main thread and flushed
// when the app pauses or quits. The app token and the account id are written masked;
// event tokens are the names the service gives its events and are written as they are. Events
// before the start wait for it. "attribution" section: enabled, bufferLimit, maxFileBytes.
#include <deque>
#include <map>

#include "services/analytics/Attribution.h"
#include "services/core/BatchedLineWriter.h"
#include "services/core/Deliveries.h"

#include <nlohmann/json.hpp>

namespace Services {

class LocalAttribution final : public Attribution {
  public:
    static constexpr const char* kFileName = "attribution.jsonl";

    LocalAttribution();
    ~LocalAttribution() override;
    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return m_Started; }
    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void RemoveGlobalCallbackParameter(const std::string& key) override;
    void TrackEvent(const AttributionEvent& event) override;

    std::string FilePath() const { return m_Writer.Path(); }
    // Waits until every event recorded so far is in the file.
    void Flush() { m_Writer.Flush(); }

  private:
    void Record(nlohmann::json line);
    void Write(nlohmann::json line);
    BatchedLineWriter m_Writer;
    Deliveries::Id m_Watch = 0;
    bool m_WasPaused = false;
    bool m_QuitSeen = false;
    bool m_Started = false;
    std::map<std::string, std::string> m_Globals;
    std::deque<nlohmann::json> m_Buffer;
    bool m_DropReported = false;
};

}  // namespace Services
