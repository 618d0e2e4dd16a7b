#pragma once
// Token buckets by key (a client address): `rate` a second refilled up to `burst`. The buckets of
// addresses gone quiet are dropped, so that a scan of many addresses holds a bounded memory.
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace DrelkServer {

class RateLimiter {
  public:
    using Clock = std::chrono::steady_clock;
    // A rate of 0 or less lets everything through.
    RateLimiter(double ratePerSecond, double burst, size_t maxKeys = 100000);
    // True and one token taken, or false and the seconds until one comes in `retryAfter`.
    bool Take(const std::string& key, int& retryAfter, Clock::time_point now = Clock::now());

  private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };
    void DropFull(Clock::time_point now);

    double m_Rate;
    double m_Burst;
    size_t m_MaxKeys;
    std::mutex m_Lock;
    std::unordered_map<std::string, Bucket> m_Buckets;
};

}  // namespace DrelkServer
