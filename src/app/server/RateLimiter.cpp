#include "app/server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace DrelkServer {

RateLimiter::RateLimiter(double ratePerSecond, double burst, size_t maxKeys)
    : m_Rate(ratePerSecond), m_Burst(std::max(1.0, burst)), m_MaxKeys(maxKeys) {}

bool RateLimiter::Take(const std::string& key, int& retryAfter, Clock::time_point now) {
    retryAfter = 0;
    if (m_Rate <= 0) return true;
    std::lock_guard<std::mutex> lock(m_Lock);
    auto it = m_Buckets.find(key);
    if (it == m_Buckets.end()) {
        if (m_Buckets.size() >= m_MaxKeys) DropFull(now);
        // Still full of live floods: the newcomer shares the refusal rather than the memory.
        if (m_Buckets.size() >= m_MaxKeys) {
            retryAfter = 1;
            return false;
        }
        it = m_Buckets.emplace(key, Bucket{m_Burst, now}).first;
    }
    Bucket& b = it->second;
    const double elapsed = std::chrono::duration<double>(now - b.at).count();
    b.tokens = std::min(m_Burst, b.tokens + elapsed * m_Rate);
    b.at = now;
    if (b.tokens >= 1) {
        b.tokens -= 1;
        return true;
    }
    retryAfter = std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / m_Rate)));
    return false;
}

void RateLimiter::DropFull(Clock::time_point now) {
    for (auto it = m_Buckets.begin(); it != m_Buckets.end();) {
        const double elapsed = std::chrono::duration<double>(now - it->second.at).count();
        if (it->second.tokens + elapsed * m_Rate >= m_Burst)
            it = m_Buckets.erase(it);
        else
            ++it;
    }
}

}  // namespace DrelkServer
