#pragma once
// The game server's store: accounts, sessions (hashes of their tokens, never the tokens), the
// player snapshot of each account with its revision, and the nonces of the credentials seen. One
// contract, two engines: a SQLite file (one machine) or a PostgreSQL database that several server
// processes share. Nothing a request needs lives in the process, only in the store.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace DrelkServer {

struct Snapshot {
    int64_t revision = 0;
    std::string userInfo;  // JSON text
};

enum class SaveResult { Saved, Stale, Failed };

// Sessions one account keeps; a new one beyond them ends the oldest.
inline constexpr int kMaxSessionsPerAccount = 10;
inline constexpr int64_t kSessionStoreFailed = -2;
// Expired rows one request removes at most, so that no request pays for a long backlog.
inline constexpr int kPurgeBatch = 100;

class ServerStore {
  public:
    virtual ~ServerStore() = default;

    // A new account; its id, or 0 on failure (also when the subject has one already).
    virtual int64_t CreateAccount(const std::string& loginType, const std::optional<std::string>& subject,
                                  int64_t now) = 0;
    // The account of a provider's subject, 0 when none.
    virtual int64_t FindAccount(const std::string& loginType, const std::string& subject) = 0;
    virtual std::string AccountLoginType(int64_t account) = 0;
    // The account, its sessions and its snapshot, in one transaction.
    virtual bool DeleteAccount(int64_t account) = 0;

    // Keeps at most kMaxSessionsPerAccount for the account, and drops some expired sessions.
    virtual bool AddSession(const std::string& tokenHash, int64_t account, int64_t expires, int64_t now) = 0;
    // The account of a live session; 0 when unknown, -1 when expired (the session is dropped),
    // kSessionStoreFailed when the store could not tell (a player is not signed out for that).
    virtual int64_t SessionAccount(const std::string& tokenHash, int64_t now) = 0;
    virtual bool DeleteSession(const std::string& tokenHash) = 0;

    // False when the nonce was seen before, by any process on the store (or the write failed); it
    // is kept until `expires`.
    virtual bool RememberNonce(const std::string& nonce, int64_t expires, int64_t now) = 0;

    virtual std::optional<Snapshot> LoadSnapshot(int64_t account) = 0;
    // Saves when `baseRevision` is the stored one (any, when none is stored), or when `writer` (the
    // uploading device) wrote the stored one; `stored` is what the store holds afterwards. Of two
    // uploads on one base at once, whichever process takes them, one is saved and one is stale.
    virtual SaveResult SaveSnapshot(int64_t account, int64_t baseRevision, const std::string& writer,
                                    const std::string& userInfo, int64_t now, Snapshot& stored) = 0;

    // Removes some guest accounts made before `createdBefore` that never uploaded, with their
    // sessions (kPurgeBatch at most).
    virtual bool PurgeAbandonedGuests(int64_t createdBefore) = 0;
    // Whether the store answers a trivial query (a file: takes its write lock) within about a
    // second; the reason in `reason` when it does not.
    virtual bool Healthy(std::string& reason) = 0;
    // The store's connections lent to requests, and the requests waiting for one.
    virtual std::pair<int, int> PoolUse() = 0;
};

// `where` is a PostgreSQL connection URI (postgresql://... or postgres://...) or a SQLite file.
// The schema is made on first use; a database of a newer schema than this server knows is refused.
std::unique_ptr<ServerStore> OpenServerStore(const std::string& where, int connections, std::string& error);

// `where` fit for a log: a URI's password (in its user part or its parameters) is masked.
std::string RedactedLocation(const std::string& where);

bool IsPostgresLocation(const std::string& where);

}  // namespace DrelkServer
