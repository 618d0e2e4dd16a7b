#pragma once
// A set of libcurl transfers driven without blocking from the frame loop: Perform moves every
// transfer on as far as it can go now and reports the finished ones. Main thread only.
#include <curl/curl.h>

#include <functional>
#include <unordered_map>

namespace Framework {

class CurlMulti {
  public:
    // Runs with the easy handle still valid (for its response code and counters); the handle is
    // cleaned up right after.
    using Done = std::function<void(CURL* easy, CURLcode result)>;

    CurlMulti();
    ~CurlMulti();
    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // A fresh easy handle with the settings every transfer shares (no signals, redirects followed).
    static CURL* NewEasy();

    // Takes ownership of `easy`.
    bool Add(CURL* easy, Done done);
    // Aborts a transfer without calling its Done.
    void Remove(CURL* easy);
    void RemoveAll();
    void Perform();
    size_t Count() const { return m_Transfers.size(); }

  private:
    CURLM* m_Multi = nullptr;
    std::unordered_map<CURL*, Done> m_Transfers;
};

}  // namespace Framework
