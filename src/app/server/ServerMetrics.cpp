#include "app/server/ServerMetrics.h"

#include <prometheus/text_serializer.h>

namespace DrelkServer {

using namespace prometheus;

ServerMetrics::ServerMetrics()
    : m_Registry(std::make_shared<Registry>()),
      m_Requests(BuildCounter()
                     .Name("drelk_http_requests_total")
                     .Help("Requests answered, by route and status")
                     .Register(*m_Registry)),
      m_Seconds(BuildHistogram()
                    .Name("drelk_http_request_seconds")
                    .Help("Time from a request's headers to its answer, by route")
                    .Register(*m_Registry)),
      m_Logins(BuildCounter().Name("drelk_logins_total").Help("Logins, by kind").Register(*m_Registry)),
      m_Refused(BuildCounter()
                    .Name("drelk_connections_refused_total")
                    .Help("Connections closed at once for a cap, by cap")
                    .Register(*m_Registry)),
      m_Limited(BuildCounter()
                    .Name("drelk_requests_limited_total")
                    .Help("Requests answered 429, by the rate they passed")
                    .Register(*m_Registry)),
      m_BodiesRefused(BuildCounter()
                          .Name("drelk_bodies_refused_total")
                          .Help("Requests refused for a body over the limit")
                          .Register(*m_Registry)
                          .Add({})),
      m_StaleUploads(BuildCounter()
                         .Name("drelk_uploads_stale_total")
                         .Help("Uploads refused for an old revision")
                         .Register(*m_Registry)
                         .Add({})),
      m_TimedOut(BuildCounter()
                     .Name("drelk_requests_timed_out_total")
                     .Help("Connections closed for a request not whole by its deadline")
                     .Register(*m_Registry)
                     .Add({})),
      m_Open(BuildGauge()
                 .Name("drelk_connections_open")
                 .Help("Open client connections")
                 .Register(*m_Registry)
                 .Add({})),
      m_PoolInUse(BuildGauge()
                      .Name("drelk_store_pool_in_use")
                      .Help("Store connections lent to requests")
                      .Register(*m_Registry)
                      .Add({})),
      m_PoolWaiting(BuildGauge()
                        .Name("drelk_store_pool_waiting")
                        .Help("Requests waiting for a store connection")
                        .Register(*m_Registry)
                        .Add({})) {}

Counter& ServerMetrics::Labelled(Family<Counter>& family, const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(m_Lock);
    return family.Add({{key, value}});
}

void ServerMetrics::Request(const std::string& route, int status, double seconds) {
    Counter* counter = nullptr;
    Histogram* histogram = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        auto& c = m_RequestCounters[{route, status}];
        if (!c) c = &m_Requests.Add({{"route", route}, {"status", std::to_string(status)}});
        counter = c;
        auto& h = m_Histograms[route];
        if (!h)
            h = &m_Seconds.Add(
                {{"route", route}},
                Histogram::BucketBoundaries{0.001, 0.0025, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5});
        histogram = h;
    }
    counter->Increment();
    histogram->Observe(seconds);
}

void ServerMetrics::Login(const std::string& kind) {
    Labelled(m_Logins, "kind", kind).Increment();
}

void ServerMetrics::ConnectionRefused(const std::string& reason) {
    Labelled(m_Refused, "cap", reason).Increment();
}

void ServerMetrics::Limited(const std::string& reason) {
    Labelled(m_Limited, "rate", reason).Increment();
}

std::string ServerMetrics::Text() {
    if (pool) {
        auto [inUse, waiting] = pool();
        m_PoolInUse.Set(inUse);
        m_PoolWaiting.Set(waiting);
    }
    std::lock_guard<std::mutex> lock(m_Lock);
    return TextSerializer().Serialize(m_Registry->Collect());
}

}  // namespace DrelkServer
