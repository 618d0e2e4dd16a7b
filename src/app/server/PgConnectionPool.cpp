/*
 * Opens every connection up front, then lends them from a free list and takes each back when its
 * lease ends. One lock guards that list and the count of waiting callers, and giving a connection
 * back wakes one waiter. Open has to finish before the first Acquire, since it fills both lists
 * without the lock.
 */
#include "app/server/PgConnectionPool.h"

#include <chrono>
#include <cstdio>

namespace DrelkServer {

PgConnectionPool::Lease::~Lease() {
    if (m_Conn) m_Pool->Give(m_Conn);
}

PgConnectionPool::~PgConnectionPool() {
    for (PGconn* c : m_All) PQfinish(c);
}

bool PgConnectionPool::Open(const std::string& uri, int size, Setup setup, std::string& error) {
    m_Setup = std::move(setup);
    for (int i = 0; i < size; ++i) {
        PGconn* c = PQconnectdb(uri.c_str());
        if (!c || PQstatus(c) != CONNECTION_OK) {
            error = c ? PQerrorMessage(c) : "out of memory";
            while (!error.empty() && error.back() == '\n') error.pop_back();
            PQfinish(c);
            return false;
        }
        // Listed in m_All before the setup, so that the destructor still closes a connection whose
        // setup fails.
        m_All.push_back(c);
        if (!m_Setup(c, error)) return false;
        m_Free.push_back(c);
    }
    return true;
}

PgConnectionPool::Lease PgConnectionPool::Acquire() {
    PGconn* c = nullptr;
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        ++m_Waiting;
        m_Returned.wait(lock, [this] { return !m_Free.empty(); });
        --m_Waiting;
        c = m_Free.back();
        m_Free.pop_back();
    }
    // Checked outside the lock, because a reset talks to the server and would hold up other
    // callers. One that stays broken goes back to the free list, where the next borrower tries
    // again.
    if (PQstatus(c) != CONNECTION_OK && !Heal(c)) {
        Give(c);
        return Lease(this, nullptr);
    }
    return Lease(this, c);
}

PgConnectionPool::Lease PgConnectionPool::TryAcquire(int ms, bool& timedOut) {
    PGconn* c = nullptr;
    {
        std::unique_lock<std::mutex> lock(m_Lock);
        ++m_Waiting;
        timedOut =
            !m_Returned.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !m_Free.empty(); });
        --m_Waiting;
        if (timedOut) return Lease(this, nullptr);
        c = m_Free.back();
        m_Free.pop_back();
    }
    if (PQstatus(c) != CONNECTION_OK && !Heal(c)) {
        Give(c);
        return Lease(this, nullptr);
    }
    return Lease(this, c);
}

std::pair<int, int> PgConnectionPool::Use() {
    std::lock_guard<std::mutex> lock(m_Lock);
    // With 4 connections open and 1 free, this gives 3 lent.
    return {static_cast<int>(m_All.size() - m_Free.size()), m_Waiting};
}

void PgConnectionPool::Give(PGconn* conn) {
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Free.push_back(conn);
    }
    m_Returned.notify_one();
}

bool PgConnectionPool::Heal(PGconn* conn) {
    PQreset(conn);
    std::string error;
    if (PQstatus(conn) == CONNECTION_OK && m_Setup(conn, error)) return true;
    std::fprintf(stderr, "drelk-server: a database connection is lost: %s\n",
                 error.empty() ? PQerrorMessage(conn) : error.c_str());
    return false;
}

}  // namespace DrelkServer
