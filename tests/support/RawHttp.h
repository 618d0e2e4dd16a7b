#pragma once
// HTTP/1.1 on a plain socket, for the server tests that need what a library client hides: a
// connection from a chosen loopback address (127.0.0.2 and on stand for other machines), kept
// alive or left half-sent on purpose.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace TestSupport {

struct RawAnswer {
    int status = 0;  // 0: no answer (the connection ended or timed out)
    std::string head;
    std::string body;
    bool Has(const std::string& header) const { return head.find(header) != std::string::npos; }
};

// A connected socket from `from` to 127.0.0.1:port, or -1. Reads and writes give up after
// `timeoutMs`, so that no test waits on a server for ever.
inline int RawConnect(int port, const std::string& from = "127.0.0.1", int timeoutMs = 10000) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from.c_str(), &local.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(static_cast<uint16_t>(port));
    timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

inline bool RawSend(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Reads one answer (its body by Content-Length).
inline RawAnswer RawRead(int fd) {
    RawAnswer a;
    std::string in;
    char buf[65536];
    size_t headEnd = std::string::npos;
    while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return a;
        in.append(buf, static_cast<size_t>(n));
    }
    a.head = in.substr(0, headEnd + 2);
    size_t length = 0;
    for (const char* name : {"Content-Length: ", "content-length: "})
        if (size_t at = a.head.find(name); at != std::string::npos)
            length = std::strtoul(a.head.c_str() + at + 16, nullptr, 10);
    a.body = in.substr(headEnd + 4);
    while (a.body.size() < length) {
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return a;
        a.body.append(buf, static_cast<size_t>(n));
    }
    if (a.head.rfind("HTTP/1.1 ", 0) == 0) a.status = std::atoi(a.head.c_str() + 9);
    return a;
}

inline std::string RawRequest(const std::string& method, const std::string& path,
                              const std::string& body = {}, const std::string& headers = {}) {
    std::string r = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers;
    if (method == "POST")
        r += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    return r + "\r\n" + body;
}

// One request on a connection of its own.
inline RawAnswer RawOnce(int port, const std::string& request, const std::string& from = "127.0.0.1") {
    int fd = RawConnect(port, from);
    if (fd < 0) return {};
    RawAnswer a = RawSend(fd, request) ? RawRead(fd) : RawAnswer{};
    close(fd);
    return a;
}

}  // namespace TestSupport
