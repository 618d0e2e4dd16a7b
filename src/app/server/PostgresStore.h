#pragma once
// The store in a PostgreSQL database through libpq, for several server processes on one database:
// a pool of connections, every statement prepared once per connection with its values bound, and a
// transaction around each request that changes more than one row.
#include "app/server/PgConnectionPool.h"
#include "app/server/ServerStore.h"

namespace DrelkServer {

class PostgresStore final : public ServerStore {
  public:
    static constexpr int kSchemaVersion = 2;

    bool Open(const std::string& uri, int connections, std::string& error);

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
    PgConnectionPool m_Pool;
};

}  // namespace DrelkServer
