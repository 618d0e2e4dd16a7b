/*
 * Keeps accounts, sessions, nonces and save snapshots in SQLite behind the ServerStore interface.
 * A new object holds no database, so Open comes before the store calls. A second mutex, a
 * condition variable and a closing flag go with a separate checkpoint thread.
 */
#pragma once
// The store in one SQLite file behind one lock: the default, for a player's own computer and tests.
// Every statement binds its values.
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "app/server/ServerStore.h"

namespace DrelkServer {

class SqliteStore final : public ServerStore {
  public:
    static constexpr int kSchemaVersion = 1;

    SqliteStore() = default;
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool Open(const std::string& path, std::string& error);

    int64_t CreateAccount(const std::string& loginType, const std::optional<std::string>& subject,
                          int64_t now) override;
    int64_t FindAccount(const std::string& loginType, const std::string& subject) override;
    std::string AccountLoginType(int64_t account) override;
    bool DeleteAccount(int64_t account) override;
    bool AddSession(const std::string& tokenHash, int64_t account, int64_t expires, int64_t now) override;
    int64_t SessionAccount(const std::string& tokenHash, int64_t now) override;
    bool DeleteSession(const std::string& tokenHash) override;
    bool RememberNonce(const std::string& nonce, int64_t expires, int64_t now) override;
    std::optional<Snapshot> LoadSnapshot(int64_t account) override;
    SaveResult SaveSnapshot(int64_t account, int64_t baseRevision, const std::string& writer,
                            const std::string& userInfo, int64_t now, Snapshot& stored) override;
    bool PurgeAbandonedGuests(int64_t createdBefore) override;
    bool Healthy(std::string& reason) override;
    std::pair<int, int> PoolUse() override;

  private:
    bool Exec(const char* sql);
    // The path comes by value, so a run on another thread holds its own copy and does not depend
    // on Open's reference argument staying alive.
    void Checkpoint(std::string path);
    sqlite3* m_Db = nullptr;
    std::mutex m_Lock;
    std::mutex m_CheckpointLock;
    std::condition_variable m_CheckpointWake;
    // A plain bool, not an atomic, so threads that share it must read and write it under one
    // mutex.
    bool m_Closing = false;
    // A std::thread that is still joinable when destroyed terminates the program, so it has to be
    // joined before the members go.
    std::thread m_Checkpointer;
};

}  // namespace DrelkServer
