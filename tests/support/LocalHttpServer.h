#pragma once
// An HTTP server on 127.0.0.1 and a free port, in this process, for the tests that fetch over the
// network; and a frame pump that waits for the transfers on wall time.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"

namespace TestSupport {

class LocalHttpServer {
  public:
    LocalHttpServer() = default;
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;
    ~LocalHttpServer() { Stop(); }

    // Answers GET <prefix><name> with files[name], 404 for a name not there. `files` stays the
    // caller's, so a test may change it while the server runs.
    void ServeFiles(const std::string& prefix, const std::map<std::string, std::string>& files) {
        http.Get(prefix + "(.+)", [&files](const httplib::Request& req, httplib::Response& res) {
            auto it = files.find(req.matches[1]);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
    }
    // Call after the handlers are added.
    void Start() {
        port = http.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        m_Thread = std::thread([this] { http.listen_after_bind(); });
        // A stop before the thread listens would be lost and the join would hang: wait for it.
        for (int i = 0; i < 500 && !http.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Lets slow handlers finish (they poll `release`) and stops; safe to call twice.
    void Stop() {
        release = true;
        http.stop();
        if (m_Thread.joinable()) m_Thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server http;
    int port = 0;
    std::atomic<bool> release{false};

  private:
    std::thread m_Thread;
};

// Runs frames until `done`, for at most `seconds` of wall time (transfers run on real time).
inline bool PumpUntil(const std::function<bool()>& done, double seconds = 30.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::Runtime::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace TestSupport
