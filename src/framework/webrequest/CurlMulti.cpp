/*
 * Runs transfers side by side on one libcurl multi handle. A handle from NewEasy goes to Add,
 * which takes ownership; it is freed after its done handler, by Remove, or when Add fails. Perform
 * has to be called repeatedly, as transfers advance and done handlers run only there.
 */
#include "framework/webrequest/CurlMulti.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace Framework {

namespace {
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

CurlMulti::CurlMulti() {
    GlobalInit();
    m_Multi = curl_multi_init();
    if (!m_Multi) Engine::Log::Error("http: libcurl could not start; requests will fail");
}

CurlMulti::~CurlMulti() {
    // The easy handles have to leave before the multi handle is cleaned up.
    RemoveAll();
    if (m_Multi) curl_multi_cleanup(m_Multi);
}

CURL* CurlMulti::NewEasy() {
    GlobalInit();
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    return easy;
}

// On failure a non-null handle is already freed and done is not called, so the caller must not
// touch the handle again.
bool CurlMulti::Add(CURL* easy, Done done) {
    if (!easy) return false;
    if (!m_Multi || curl_multi_add_handle(m_Multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        return false;
    }
    m_Transfers[easy] = std::move(done);
    return true;
}

void CurlMulti::Remove(CURL* easy) {
    auto it = m_Transfers.find(easy);
    if (it == m_Transfers.end()) return;
    // The done handler is dropped uncalled.
    m_Transfers.erase(it);
    curl_multi_remove_handle(m_Multi, easy);
    curl_easy_cleanup(easy);
}

void CurlMulti::RemoveAll() {
    while (!m_Transfers.empty()) Remove(m_Transfers.begin()->first);
}

void CurlMulti::Perform() {
    if (!m_Multi || m_Transfers.empty()) return;
    int running = 0;
    curl_multi_perform(m_Multi, &running);
    // Results are copied out first, because a libcurl message doesn't survive removing its handle.
    std::vector<std::pair<CURL*, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m_Multi, &left))
        if (msg->msg == CURLMSG_DONE) finished.emplace_back(msg->easy_handle, msg->data.result);
    // Done handlers may add or remove transfers; each finished one is looked up again first.
    for (auto& [easy, result] : finished) {
        auto it = m_Transfers.find(easy);
        if (it == m_Transfers.end()) continue;
        Done done = std::move(it->second);
        // Erased before the handler runs, so a Remove of the same handle from inside it finds
        // nothing and can't free it twice.
        m_Transfers.erase(it);
        curl_multi_remove_handle(m_Multi, easy);
        if (done) done(easy, result);
        curl_easy_cleanup(easy);
    }
}

}  // namespace Framework
