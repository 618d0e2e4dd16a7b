#pragma once
// Hostile clients of a server on loopback, for the load test and the server bench.
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/RawHttp.h"

namespace TestSupport {

// 200 connections from twenty addresses: the first half send a login's headers promising a body
// and then a byte of it a second, the others nothing. A connection the server closes is opened
// again, so that 200 stand for as long as the run lasts.
class HostileClients {
  public:
    explicit HostileClients(int port) : m_Port(port), m_Fds(200, -1) {
        m_Thread = std::thread([this] { Run(); });
    }
    ~HostileClients() { Stop(); }
    void Stop() {
        m_On = false;
        if (m_Thread.joinable()) m_Thread.join();
    }
    std::atomic<int> reopened{0};

  private:
    void Open(int i) {
        m_Fds[i] = RawConnect(m_Port, "127.0.1." + std::to_string(1 + i / 10), 1000);
        if (m_Fds[i] >= 0 && i < 100)
            RawSend(m_Fds[i],
                    "POST /a/gb/open/user/login HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n");
    }
    void Run() {
        for (int i = 0; i < 200; ++i) Open(i);
        auto tick = std::chrono::steady_clock::now();
        while (m_On) {
            std::vector<pollfd> polls;
            for (int fd : m_Fds) polls.push_back({fd, POLLIN, 0});
            poll(polls.data(), polls.size(), 100);
            const bool second = std::chrono::steady_clock::now() - tick >= std::chrono::seconds(1);
            if (second) tick = std::chrono::steady_clock::now();
            for (int i = 0; i < 200; ++i) {
                bool gone = m_Fds[i] < 0;
                char c;
                if (!gone && (polls[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    gone = recv(m_Fds[i], &c, 1, MSG_DONTWAIT) <= 0;
                if (!gone && second && i < 100) gone = !RawSend(m_Fds[i], "x");
                if (!gone) continue;
                if (m_Fds[i] >= 0) close(m_Fds[i]);
                ++reopened;
                Open(i);
            }
        }
        for (int fd : m_Fds)
            if (fd >= 0) close(fd);
    }
    int m_Port;
    std::vector<int> m_Fds;
    std::atomic<bool> m_On{true};
    std::thread m_Thread;
};

}  // namespace TestSupport
