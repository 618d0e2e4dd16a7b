#pragma once
// A fixed number of libpq connections shared by the server's request threads. A request holds one
// for as long as it runs (a Lease) and waits when all are out; a connection found broken is reset,
// and its statements prepared again, before it is lent.
#include <libpq-fe.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace DrelkServer {

class PgConnectionPool {
  public:
    // Prepares what a connection needs; false (with the reason) when it cannot.
    using Setup = std::function<bool(PGconn*, std::string& error)>;

    class Lease {
      public:
        Lease(PgConnectionPool* pool, PGconn* conn) : m_Pool(pool), m_Conn(conn) {}
        ~Lease();
        Lease(Lease&& other) noexcept : m_Pool(other.m_Pool), m_Conn(other.m_Conn) { other.m_Conn = nullptr; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        // Null when the connection could not be made good again.
        PGconn* get() const { return m_Conn; }
        explicit operator bool() const { return m_Conn != nullptr; }

      private:
        PgConnectionPool* m_Pool;
        PGconn* m_Conn;
    };

    PgConnectionPool() = default;
    ~PgConnectionPool();
    PgConnectionPool(const PgConnectionPool&) = delete;
    PgConnectionPool& operator=(const PgConnectionPool&) = delete;

    bool Open(const std::string& uri, int size, Setup setup, std::string& error);
    Lease Acquire();
    // As Acquire, but gives up after `ms` (an empty lease, `timedOut` set).
    Lease TryAcquire(int ms, bool& timedOut);
    // Connections lent out, and callers waiting for one.
    std::pair<int, int> Use();

  private:
    void Give(PGconn* conn);
    // Resets a broken connection and prepares it again; false when it stays broken.
    bool Heal(PGconn* conn);

    Setup m_Setup;
    std::vector<PGconn*> m_All;
    std::vector<PGconn*> m_Free;
    std::mutex m_Lock;
    std::condition_variable m_Returned;
    int m_Waiting = 0;
};

}  // namespace DrelkServer
