/*
 * Runs the HTTP side of the server on libmicrohttpd: it listens, admits connections, collects each
 * request's body and hands the whole request to the handler given to Start. The calls go Bind,
 * Start, then Drain and WaitDrained for an orderly end, and Stop. The library's loop threads call
 * the static On... functions, while a separate reaper thread shuts connections that miss their
 * deadline. Both sides share the connection set and the open, per-address and in-flight counts,
 * which m_Lock guards. A connection's phase and start time are atomics, since the loops write them
 * without that lock.
 */
#include "app/server/HttpFront.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace DrelkServer {

using Clock = std::chrono::steady_clock;

// Gives the numeric text of a peer, or an empty string for a family other than IPv4 and IPv6. This
// text is the key of m_PerAddress and is compared as a string with trustedProxies, so an IPv6
// proxy must be listed in the form inet_ntop writes.
std::string AddressText(const sockaddr* addr) {
    char text[INET6_ADDRSTRLEN] = {};
    if (addr->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(addr)->sin_addr, text, sizeof text);
    else if (addr->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(addr)->sin6_addr, text, sizeof text);
    return text;
}

namespace {

// Accepts a bare address only: an empty string, a host name or an address with a port fails, which
// makes ClientOf fall back to the peer. The buffer has the size of the larger, IPv6 form.
bool IsAddress(const std::string& text) {
    unsigned char buf[sizeof(in6_addr)];
    return inet_pton(AF_INET, text.c_str(), buf) == 1 || inet_pton(AF_INET6, text.c_str(), buf) == 1;
}

// Methods whose refusal must also end the connection, because unread body bytes could follow. PRI
// is the method name in the opening line of an HTTP/2 client.
bool CarriesBody(const std::string& method) {
    return method == "POST" || method == "PUT" || method == "PATCH" || method == "PRI" || method == "DELETE";
}

// The 1001 in the text equals ErrorCode::kBadRequest, and the 1002 in the rate refusal equals
// kTooManyRequests; they are written out here, so a change of either constant must be repeated.
// The connection closes because part of the body may still be unread.
HttpAnswer OverLimit() {
    HttpAnswer big = Answered(413, R"({"data":null,"error_code":1001,"msg":"the body is over the limit"})",
                              "application/json");
    big.close = true;
    return big;
}

double SecondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

}  // namespace

// One open connection, known to the reaper from its start to its close.
struct HttpFront::Connection {
    // Borrowed from the library, which closes it; the reaper may only shut it down.
    int fd = -1;
    std::string peer;
    // 0: waiting for a request's headers; 1: reading its body; 2: answering it.
    std::atomic<int> phase{0};
    std::atomic<int64_t> since{
        0};  // steady ticks: the connection's start or its last answer, then the headers
    // Read and written by the reaper alone, under m_Lock, so a plain bool is enough.
    bool cut = false;
};

// State of one request, made at the library's first call for it and freed in OnCompleted.
struct HttpFront::Request {
    HttpRequest req;
    Clock::time_point start = Clock::now();
    std::string label;
    // An answer was queued or the request given up; body data that still arrives is discarded.
    bool answered = false;
    // The announced length is over the limit: the body is dropped as it comes and the 413 is sent
    // at its end.
    bool over = false;
};

// The limits are moved into m_Limits, so m_Rate reads them from there and not from the emptied
// parameter. This needs m_Limits to be declared before m_Rate.
HttpFront::HttpFront(FrontLimits limits, ServerMetrics& metrics)
    : m_Limits(std::move(limits)),
      m_Metrics(metrics),
      m_Rate(m_Limits.ratePerAddress, m_Limits.burstPerAddress) {}

// m_Listen is still set here only if no daemon took the socket over, as when Bind was called and
// Start was not.
HttpFront::~HttpFront() {
    Stop();
    if (m_Listen >= 0) close(m_Listen);
}

bool HttpFront::Bind(const std::string& hostPort, std::string& bound, std::string& error) {
    std::string host, port;
    // For "[A]:80" the "]:" is found at index 2, so the host is the one character from index 1 and
    // the port is the text from index 4.
    if (!hostPort.empty() && hostPort[0] == '[') {
        const size_t close = hostPort.find("]:");
        if (close == std::string::npos) {
            error = "an IPv6 address is written [ADDRESS]:PORT";
            return false;
        }
        host = hostPort.substr(1, close - 1);
        port = hostPort.substr(close + 2);
    } else {
        const size_t colon = hostPort.rfind(':');
        // A second colon means an IPv6 address without brackets, where the port could not be told
        // from the address.
        if (colon == std::string::npos || hostPort.find(':') != colon) {
            error = "the address is written HOST:PORT";
            return false;
        }
        host = hostPort.substr(0, colon);
        port = hostPort.substr(colon + 1);
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV | AI_PASSIVE;
    addrinfo* found = nullptr;
    // The digits are checked first, so an empty or signed port never reaches getaddrinfo. With the
    // numeric flags no name lookup takes place.
    if (port.empty() || port.find_first_not_of("0123456789") != std::string::npos ||
        getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
        error = hostPort + " is no numeric address and port";
        return false;
    }
    m_V6 = found->ai_family == AF_INET6;
    m_Listen = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    // Lets a restarted server bind while old connections of the same port are still in TIME_WAIT.
    setsockopt(m_Listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // An IPv6 socket takes IPv6 clients only, so no IPv4 client shows up under a mapped IPv6
    // address, which would not match its plain form in the address tables.
    if (m_V6) setsockopt(m_Listen, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    const bool ok = m_Listen >= 0 && bind(m_Listen, found->ai_addr, found->ai_addrlen) == 0 &&
                    listen(m_Listen, 1024) == 0;
    freeaddrinfo(found);
    if (!ok) {
        error = std::string("cannot listen on ") + hostPort + ": " + std::strerror(errno);
        return false;
    }
    // With port 0 the system chooses the port during bind, so the real one is read back from the
    // socket.
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    getsockname(m_Listen, reinterpret_cast<sockaddr*>(&local), &length);
    const int actual = ntohs(m_V6 ? reinterpret_cast<sockaddr_in6*>(&local)->sin6_port
                                  : reinterpret_cast<sockaddr_in*>(&local)->sin_port);
    const std::string address = AddressText(reinterpret_cast<sockaddr*>(&local));
    bound = (m_V6 ? "[" + address + "]" : address) + ":" + std::to_string(actual);
    return true;
}

bool HttpFront::Start(Handler handler, TakesBody takesBody, RouteLabel label, std::string& error) {
    // The callbacks are stored before the daemon starts, since its threads may use them at once.
    m_Handler = std::move(handler);
    m_TakesBody = std::move(takesBody);
    m_Label = std::move(label);
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ITC;
    if (m_V6) flags |= MHD_USE_IPv6;
    m_Daemon = MHD_start_daemon(flags, 0, &HttpFront::OnAccept, this, &HttpFront::OnRequest, this,
                                MHD_OPTION_LISTEN_SOCKET, m_Listen, MHD_OPTION_THREAD_POOL_SIZE,
                                static_cast<unsigned>(m_Limits.threads), MHD_OPTION_CONNECTION_TIMEOUT,
                                static_cast<unsigned>(m_Limits.idleSeconds), MHD_OPTION_CONNECTION_LIMIT,
                                static_cast<unsigned>(m_Limits.maxConnections + 64),
                                MHD_OPTION_NOTIFY_CONNECTION, &HttpFront::OnConnection, this,
                                MHD_OPTION_NOTIFY_COMPLETED, &HttpFront::OnCompleted, this, MHD_OPTION_END);
    if (!m_Daemon) {
        error = "the HTTP loops did not start";
        return false;
    }
    m_Listen = -1;  // the daemon closes it
    m_Reaper = std::thread([this] { Reap(); });
    return true;
}

// Only raises the flag: the daemon keeps accepting, and OnRequest answers each new request with a
// 503.
void HttpFront::Drain() {
    m_Draining = true;
}

// Waits until no request is in flight or drainSeconds have passed, and returns false in the second
// case. It does not raise the draining flag or stop the loops.
bool HttpFront::WaitDrained() {
    std::unique_lock<std::mutex> lock(m_Lock);
    return m_Idle.wait_for(lock, std::chrono::seconds(m_Limits.drainSeconds),
                           [this] { return m_InFlight == 0; });
}

void HttpFront::Stop() {
    // The exchange lets one caller through, so the destructor may call Stop again after an
    // explicit one. The reaper is joined before the daemon goes, so that it never works on sockets
    // the daemon is closing.
    if (m_Stopping.exchange(true)) return;
    if (m_Reaper.joinable()) m_Reaper.join();
    if (m_Daemon) MHD_stop_daemon(m_Daemon);
    m_Daemon = nullptr;
}

// Admits or refuses a new connection before any of it is read. The counts are raised here, under
// the same lock as the test, so two loops cannot both take the last place; OnConnection lowers
// them at the close. With maxPerAddress 2 the third open connection of one address is refused.
// Trusted proxies skip that test, as many clients share their address, but still count towards the
// total.
MHD_Result HttpFront::OnAccept(void* self, const sockaddr* addr, socklen_t) {
    auto* front = static_cast<HttpFront*>(self);
    const std::string peer = AddressText(addr);
    const char* refusal = nullptr;
    {
        std::lock_guard<std::mutex> lock(front->m_Lock);
        if (front->m_Open >= front->m_Limits.maxConnections)
            refusal = "total";
        else if (!front->m_Limits.trustedProxies.count(peer) &&
                 front->m_PerAddress[peer] >= front->m_Limits.maxPerAddress)
            refusal = "per_address";
        if (!refusal) {
            ++front->m_Open;
            // The per-address test above may have made an empty entry through operator[]. It is
            // erased on refusal, so refused addresses do not pile up in the map.
            ++front->m_PerAddress[peer];
        } else if (front->m_PerAddress[peer] == 0) {
            front->m_PerAddress.erase(peer);
        }
    }
    if (!refusal) return MHD_YES;
    front->m_Metrics.ConnectionRefused(refusal);
    return MHD_NO;
}

void HttpFront::OnConnection(void* self, MHD_Connection* c, void** socketContext,
                             MHD_ConnectionNotificationCode code) {
    auto* front = static_cast<HttpFront*>(self);
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
        auto* conn = new Connection;
        if (auto* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD))
            conn->fd = info->connect_fd;
        if (auto* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
            conn->peer = AddressText(info->client_addr);
        // Set before the connection enters the set: with a zero start time the reaper would see it
        // as long overdue.
        conn->since = Clock::now().time_since_epoch().count();
        *socketContext = conn;
        std::lock_guard<std::mutex> lock(front->m_Lock);
        front->m_Connections.insert(conn);
        return;
    }
    auto* conn = static_cast<Connection*>(*socketContext);
    if (!conn) return;
    {
        // The connection leaves the set under the lock before it is deleted, so the reaper cannot
        // meet a freed pointer. Its peer text comes from the same AddressText as in OnAccept and
        // finds the entry counted there; the entry goes when its count reaches zero.
        std::lock_guard<std::mutex> lock(front->m_Lock);
        front->m_Connections.erase(conn);
        --front->m_Open;
        auto it = front->m_PerAddress.find(conn->peer);
        if (it != front->m_PerAddress.end() && --it->second <= 0) front->m_PerAddress.erase(it);
    }
    delete conn;
    *socketContext = nullptr;
}

// Finds the address that the rate limit is charged to. The header is believed only from a trusted
// proxy, and is read from right to left. With trusted proxies P1 and P2, peer P1 and the header
// "X, C, P2", P2 is skipped and C is returned; X is never looked at. An item that is no address,
// or a list of trusted proxies only, gives the peer.
std::string HttpFront::ClientOf(MHD_Connection* c, const std::string& peer) {
    if (!m_Limits.trustedProxies.count(peer)) return peer;
    const char* forwarded = MHD_lookup_connection_value(c, MHD_HEADER_KIND, "X-Forwarded-For");
    if (!forwarded) return peer;
    // The nearest address that no trusted proxy wrote: the ones before it the client could forge.
    std::string list = forwarded;
    size_t end = list.size();
    while (end > 0) {
        size_t comma = list.rfind(',', end - 1);
        size_t begin = comma == std::string::npos ? 0 : comma + 1;
        std::string item = list.substr(begin, end - begin);
        const size_t a = item.find_first_not_of(" \t"), b = item.find_last_not_of(" \t");
        item = a == std::string::npos ? std::string() : item.substr(a, b - a + 1);
        if (!IsAddress(item)) return peer;
        if (!m_Limits.trustedProxies.count(item)) return item;
        if (comma == std::string::npos) break;
        end = comma;
    }
    return peer;
}

// Called several times for one request: first with an empty request context once the headers are
// in, then for each piece of body, and last with a size of zero. The first call does the refusals
// that need only headers, the middle ones gather the body, and the last runs the handler. Setting
// *size to zero tells the library that the piece was consumed.
MHD_Result HttpFront::OnRequest(void* self, MHD_Connection* c, const char* url, const char* method,
                                const char*, const char* data, size_t* size, void** requestContext) {
    auto* front = static_cast<HttpFront*>(self);
    Connection* conn = nullptr;
    if (auto* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT))
        conn = static_cast<Connection*>(info->socket_context);
    auto* r = static_cast<Request*>(*requestContext);
    if (!r) {
        r = new Request;
        *requestContext = r;
        r->req.method = method;
        r->req.path = url;
        r->label = front->m_Label(r->req.path);
        if (conn) {
            // Starts the shorter deadline for the body. Refusals sent from this first call leave
            // the phase at 1, so their sending falls under that deadline too.
            conn->phase = 1;
            conn->since = r->start.time_since_epoch().count();
        }
        {
            std::lock_guard<std::mutex> lock(front->m_Lock);
            // Counted before any refusal, because OnCompleted lowers the count for each Request,
            // refused or not.
            ++front->m_InFlight;
        }
        const FrontLimits& limits = front->m_Limits;
        if (front->m_Draining) {
            HttpAnswer busy = Answered(503, "draining", "text/plain");
            busy.close = true;
            return front->Answer(c, *r, std::move(busy));
        }
        r->req.client = front->ClientOf(c, conn ? conn->peer : std::string());
        if (const char* cookie = MHD_lookup_connection_value(c, MHD_HEADER_KIND, "Cookie"))
            r->req.cookie = cookie;
        int retryAfter = 0;
        // Health and metrics probes use up no allowance, so they still get through when their
        // address has spent its own.
        if (r->req.path != "/healthz" && r->req.path != "/metrics" &&
            !front->m_Rate.Take(r->req.client, retryAfter)) {
            front->m_Metrics.Limited("rate");
            HttpAnswer limited = Answered(429, R"({"data":null,"error_code":1002,"msg":"too many requests"})",
                                          "application/json");
            limited.headers.emplace_back("Retry-After", std::to_string(retryAfter));
            // A refused request without a body may keep its connection; one with a body may not,
            // as that body is never read.
            limited.close = CarriesBody(r->req.method);
            return front->Answer(c, *r, std::move(limited));
        }
        const bool body = CarriesBody(r->req.method);
        // Asked before any body arrives, so a path that takes none cannot make the server hold
        // one.
        if (body && !front->m_TakesBody(r->req.method, r->req.path)) {
            HttpAnswer missing = Answered(404, "", "text/plain");
            missing.close = true;
            return front->Answer(c, *r, std::move(missing));
        }
        if (const char* length = MHD_lookup_connection_value(c, MHD_HEADER_KIND, "Content-Length")) {
            // A number too large for the type becomes the largest value and is refused. Text that
            // is no number gives 0, and the size test on each piece still bounds the body. With a
            // limit of 1000, a length of 1000 passes, 1001 to 4000 is read and dropped, and 4001
            // is answered at once.
            const unsigned long long promised = std::strtoull(length, nullptr, 10);
            if (promised > limits.maxBodyBytes) {
                front->m_Metrics.BodyRefused();
                r->over = true;
                // A body a little over the limit is let in and dropped, so that its client hears
                // the 413 rather than a reset in the middle of its send; a large one is not read.
                if (promised > 4 * limits.maxBodyBytes) return front->Answer(c, *r, OverLimit());
            }
        }
        // Even without a body the answer waits for the next call: one queued now would close the
        // connection, as for a refusal.
        return MHD_YES;
    }
    if (r->answered) {
        *size = 0;
        return MHD_YES;
    }
    if (*size > 0 && r->over) {
        *size = 0;
        return MHD_YES;
    }
    if (*size > 0) {
        // The sum is tested before the append, so the stored body never exceeds the limit. Answer
        // is not run on this path, so the metric and the log line are written here.
        if (r->req.body.size() + *size > front->m_Limits.maxBodyBytes) {
            // A chunked body has no length to refuse it by before it comes: what is left of it is
            // never read, and the connection ends here.
            front->m_Metrics.BodyRefused();
            front->m_Metrics.Request(r->label, 413, SecondsSince(r->start));
            std::fprintf(stderr, "drelk-server: %s %s -> 413\n", r->req.method.c_str(), r->req.path.c_str());
            r->answered = true;
            return MHD_NO;
        }
        r->req.body.append(data, *size);
        *size = 0;
        return MHD_YES;
    }
    // Phase 2 keeps the reaper away while the handler works. The handler runs on the loop's own
    // thread, so a slow one delays the other connections of that loop.
    if (conn) conn->phase = 2;
    return front->Answer(c, *r, r->over ? OverLimit() : front->m_Handler(r->req));
}

// Queues the answer and records it. The time measured ends at the queueing, not when the client
// has received everything. The body is copied because `answer` is gone before the loop sends it; a
// file descriptor passes to the response, which closes it.
MHD_Result HttpFront::Answer(MHD_Connection* c, Request& r, HttpAnswer answer) {
    r.answered = true;
    MHD_Response* response =
        answer.fileFd >= 0
            ? MHD_create_response_from_fd64(answer.fileSize, answer.fileFd)
            : MHD_create_response_from_buffer(answer.body.size(), answer.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", answer.contentType.c_str());
    for (const auto& [name, value] : answer.headers)
        MHD_add_response_header(response, name.c_str(), value.c_str());
    // While draining, served requests also end their connection, so a kept-alive client does not
    // bring its next request here.
    if (answer.close || m_Draining) MHD_add_response_header(response, "Connection", "close");
    const MHD_Result queued = MHD_queue_response(c, static_cast<unsigned>(answer.status), response);
    // Drops only this function's reference; a queued response stays alive until it is sent.
    MHD_destroy_response(response);
    m_Metrics.Request(r.label, answer.status, SecondsSince(r.start));
    // The path and the outcome only: bodies and cookies carry credentials.
    std::fprintf(stderr, "drelk-server: %s %s -> %d\n", r.req.method.c_str(), r.req.path.c_str(),
                 answer.status);
    return queued;
}

void HttpFront::OnCompleted(void* self, MHD_Connection* c, void** requestContext,
                            MHD_RequestTerminationCode) {
    auto* front = static_cast<HttpFront*>(self);
    auto* r = static_cast<Request*>(*requestContext);
    if (!r) return;
    delete r;
    *requestContext = nullptr;
    if (auto* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT)) {
        if (auto* conn = static_cast<Connection*>(info->socket_context)) {
            // The connection may be kept alive, so it returns to waiting, with its deadline
            // counted from now.
            conn->phase = 0;
            conn->since = Clock::now().time_since_epoch().count();
        }
    }
    std::lock_guard<std::mutex> lock(front->m_Lock);
    // Wakes WaitDrained when the last request is done.
    if (--front->m_InFlight == 0) front->m_Idle.notify_all();
}

// Closes the connections whose request is not whole by its deadline: the socket is shut, and its
// loop sees the end and lets it go. A request being answered is left to finish.
void HttpFront::Reap() {
    const auto request = std::chrono::seconds(m_Limits.requestSeconds);
    // Phase 0 covers both the idle wait and the arrival of the headers, so it gets both
    // allowances. With requestSeconds 10 and idleSeconds 30, a silent connection is cut after 40
    // seconds and an unfinished body 10 seconds after its headers.
    const auto waiting = request + std::chrono::seconds(m_Limits.idleSeconds);
    while (!m_Stopping) {
        // A deadline can be overrun by about this long, and Stop may wait as long for the thread
        // to end.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto now = Clock::now();
        int cut = 0, open = 0;
        {
            std::lock_guard<std::mutex> lock(m_Lock);
            open = m_Open;
            for (Connection* conn : m_Connections) {
                const int phase = conn->phase;
                if (conn->cut || phase == 2) continue;
                const Clock::time_point since{Clock::duration(conn->since.load())};
                if (now - since < (phase == 0 ? waiting : request)) continue;
                // Shut down, not closed: the descriptor stays the library's, so its number cannot
                // pass to a new connection meanwhile. The cut flag stops a second count before the
                // loop lets the connection go.
                shutdown(conn->fd, SHUT_RDWR);
                conn->cut = true;
                ++cut;
            }
        }
        // Reported after the lock is released, so the metrics calls do not hold up the loops.
        for (int i = 0; i < cut; ++i) m_Metrics.RequestTimedOut();
        m_Metrics.OpenConnections(open);
    }
}

}  // namespace DrelkServer
