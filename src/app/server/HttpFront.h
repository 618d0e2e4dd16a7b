#pragma once
// The server's HTTP side on GNU libmicrohttpd: a few event loops hold every connection, so a slow
// or silent client costs a socket, never a thread. Around them: a deadline for each request, caps
// on open connections (by client address and in all), a request rate by client address (429),
// the body limit, and the drain that SIGTERM starts.
#include <microhttpd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/server/RateLimiter.h"
#include "app/server/ServerMetrics.h"

namespace DrelkServer {

struct FrontLimits {
    int threads = 4;             // event loops
    int requestSeconds = 5;      // a request's line, headers and body, from its first byte on
    int idleSeconds = 5;         // a kept-alive connection without a request
    int maxConnections = 2000;   // open at once, in all
    int maxPerAddress = 64;      // open at once from one client address (a carrier's NAT shares one)
    double ratePerAddress = 50;  // requests a second from one client address; 0: no limit
    double burstPerAddress = 100;
    size_t maxBodyBytes = 1 << 20;
    int drainSeconds = 10;                 // what is in flight at SIGTERM gets this long
    std::set<std::string> trustedProxies;  // peers whose X-Forwarded-For names the client
};

struct HttpRequest {
    std::string method;
    std::string path;
    std::string cookie;
    std::string client;  // the client's address: the peer's, or a trusted proxy's X-Forwarded-For
    std::string body;
};

struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    int fileFd = -1;  // a file to send instead of the body (closed after)
    uint64_t fileSize = 0;
    bool close = false;
};

// An answer of `status` with a body of `type`.
inline HttpAnswer Answered(int status, std::string body = {}, std::string type = "text/plain") {
    HttpAnswer a;
    a.status = status;
    a.body = std::move(body);
    a.contentType = std::move(type);
    return a;
}

class HttpFront {
  public:
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;
    // Whether a request of this method and path may carry a body; others are refused before it.
    using TakesBody = std::function<bool(const std::string& method, const std::string& path)>;
    // The label a path counts under in the metrics.
    using RouteLabel = std::function<std::string(const std::string& path)>;

    HttpFront(FrontLimits limits, ServerMetrics& metrics);
    ~HttpFront();
    HttpFront(const HttpFront&) = delete;
    HttpFront& operator=(const HttpFront&) = delete;

    // Binds "HOST:PORT" ("[V6]:PORT"); `bound` is the address taken, the port filled in.
    bool Bind(const std::string& hostPort, std::string& bound, std::string& error);
    bool Start(Handler handler, TakesBody takesBody, RouteLabel label, std::string& error);
    // New requests are answered 503 with Connection: close from now on; what is in flight goes on.
    void Drain();
    bool Draining() const { return m_Draining; }
    // Waits until nothing is in flight or the drain bound passes; true when nothing was cut off.
    bool WaitDrained();
    void Stop();

  private:
    struct Connection;
    struct Request;
    static MHD_Result OnAccept(void* self, const sockaddr* addr, socklen_t len);
    static void OnConnection(void* self, MHD_Connection* c, void** socketContext,
                             MHD_ConnectionNotificationCode code);
    static MHD_Result OnRequest(void* self, MHD_Connection* c, const char* url, const char* method,
                                const char* version, const char* data, size_t* size, void** requestContext);
    static void OnCompleted(void* self, MHD_Connection* c, void** requestContext,
                            MHD_RequestTerminationCode code);
    MHD_Result Answer(MHD_Connection* c, Request& r, HttpAnswer answer);
    std::string ClientOf(MHD_Connection* c, const std::string& peer);
    void Reap();

    FrontLimits m_Limits;
    ServerMetrics& m_Metrics;
    Handler m_Handler;
    TakesBody m_TakesBody;
    RouteLabel m_Label;
    RateLimiter m_Rate;
    int m_Listen = -1;
    bool m_V6 = false;
    MHD_Daemon* m_Daemon = nullptr;
    std::atomic<bool> m_Draining{false};

    std::mutex m_Lock;  // the counts and connections below
    std::condition_variable m_Idle;
    std::map<std::string, int> m_PerAddress;
    int m_Open = 0;
    int m_InFlight = 0;
    std::set<Connection*> m_Connections;

    std::atomic<bool> m_Stopping{false};
    std::thread m_Reaper;
};

// "1.2.3.4" or "::1" of a socket address; "" for another family.
std::string AddressText(const sockaddr* addr);

}  // namespace DrelkServer
