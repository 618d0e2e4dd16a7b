#pragma once
// The game server's store: accounts, sessions (hashes of their tokens, never the tokens), the
// player snapshot of each account with its revision, and the nonces of the credentials seen.
// One SQLite connection behind a lock; every statement binds its values.
#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace DrelkServer {

struct Snapshot {
    int64_t revision = 0;
    std::string userInfo;  // JSON text
};

enum class SaveResult { Saved, Stale, Failed };

class ServerDb {
  public:
    ServerDb() = default;
    ~ServerDb();
    ServerDb(const ServerDb&) = delete;
    ServerDb& operator=(const ServerDb&) = delete;

    bool Open(const std::string& path, std::string& error);

    // A new account; its id, or 0 on failure.
    int64_t CreateAccount(const std::string& loginType, const std::optional<std::string>& subject,
                          int64_t now);
    // The account of a provider's subject, 0 when none.
    int64_t FindAccount(const std::string& loginType, const std::string& subject);
    std::string AccountLoginType(int64_t account);
    bool DeleteAccount(int64_t account);

    bool AddSession(const std::string& tokenHash, int64_t account, int64_t expires);
    // The account of a live session; 0 when unknown, -1 when expired (the session is dropped).
    int64_t SessionAccount(const std::string& tokenHash, int64_t now);
    bool DeleteSession(const std::string& tokenHash);

    // False when the nonce was seen before (or the write failed); it is kept until `expires`.
    bool RememberNonce(const std::string& nonce, int64_t expires, int64_t now);

    std::optional<Snapshot> LoadSnapshot(int64_t account);
    // Saves when `baseRevision` is the stored one (any, when none is stored), or when `writer` (the
    // uploading device) wrote the stored one; `stored` is what the store holds afterwards.
    SaveResult SaveSnapshot(int64_t account, int64_t baseRevision, const std::string& writer,
                            const std::string& userInfo, int64_t now, Snapshot& stored);

  private:
    bool Exec(const char* sql);
    sqlite3* m_Db = nullptr;
    std::mutex m_Lock;
};

}  // namespace DrelkServer
