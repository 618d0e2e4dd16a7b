#pragma once
// What drelk-server counts, in the Prometheus text format that GET /metrics answers: requests by
// route and status, their time by route, refusals (bodies over the limit, connections past their
// caps, requests past their deadline, floods answered 429), logins by kind, uploads refused for an
// old revision, and the store's pool.
#include <prometheus/counter.h>
#include <prometheus/family.h>
#include <prometheus/gauge.h>
#include <prometheus/histogram.h>
#include <prometheus/registry.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace DrelkServer {

class ServerMetrics {
  public:
    ServerMetrics();

    // `route` is a known route or "other", so that a scan of random paths makes no new series.
    void Request(const std::string& route, int status, double seconds);
    void BodyRefused() { m_BodiesRefused.Increment(); }
    void Login(const std::string& kind);
    void StaleUpload() { m_StaleUploads.Increment(); }
    // reason: "per_address", "total"
    void ConnectionRefused(const std::string& reason);
    void RequestTimedOut() { m_TimedOut.Increment(); }
    // reason: "rate", "guest_address", "guest_global"
    void Limited(const std::string& reason);
    void OpenConnections(double n) { m_Open.Set(n); }
    // Read at each scrape: the store's connections lent out and requests waiting for one.
    std::function<std::pair<int, int>()> pool;

    std::string Text();

  private:
    prometheus::Counter& Labelled(prometheus::Family<prometheus::Counter>& family, const std::string& key,
                                  const std::string& value);

    std::shared_ptr<prometheus::Registry> m_Registry;
    prometheus::Family<prometheus::Counter>& m_Requests;
    prometheus::Family<prometheus::Histogram>& m_Seconds;
    prometheus::Family<prometheus::Counter>& m_Logins;
    prometheus::Family<prometheus::Counter>& m_Refused;
    prometheus::Family<prometheus::Counter>& m_Limited;
    prometheus::Counter& m_BodiesRefused;
    prometheus::Counter& m_StaleUploads;
    prometheus::Counter& m_TimedOut;
    prometheus::Gauge& m_Open;
    prometheus::Gauge& m_PoolInUse;
    prometheus::Gauge& m_PoolWaiting;
    std::mutex m_Lock;  // the lookups below; the metrics count on their own
    std::map<std::pair<std::string, int>, prometheus::Counter*> m_RequestCounters;
    std::map<std::string, prometheus::Histogram*> m_Histograms;
};

}  // namespace DrelkServer
