#include "app/server/ServerStore.h"

#include "app/server/PostgresStore.h"
#include "app/server/SqliteStore.h"

namespace DrelkServer {

bool IsPostgresLocation(const std::string& where) {
    return where.rfind("postgresql://", 0) == 0 || where.rfind("postgres://", 0) == 0;
}

std::string RedactedLocation(const std::string& where) {
    if (!IsPostgresLocation(where)) return where;
    std::string out = where;
    // scheme://user:password@host
    const size_t authority = out.find("://") + 3;
    const size_t end = out.find_first_of("/?", authority);
    const size_t at = out.rfind('@', end == std::string::npos ? out.size() : end);
    if (at != std::string::npos && at >= authority) {
        const size_t colon = out.find(':', authority);
        if (colon != std::string::npos && colon < at) out.replace(colon + 1, at - colon - 1, "***");
    }
    // ...?password=...&...
    for (size_t p = out.find('?'); p != std::string::npos; p = out.find('&', p + 1)) {
        if (out.compare(p + 1, 9, "password=") != 0) continue;
        const size_t value = p + 10;
        const size_t stop = out.find('&', value);
        out.replace(value, (stop == std::string::npos ? out.size() : stop) - value, "***");
    }
    return out;
}

std::unique_ptr<ServerStore> OpenServerStore(const std::string& where, int connections, std::string& error) {
    if (IsPostgresLocation(where)) {
        auto store = std::make_unique<PostgresStore>();
        if (!store->Open(where, connections, error)) return nullptr;
        return store;
    }
    auto store = std::make_unique<SqliteStore>();
    if (!store->Open(where, error)) return nullptr;
    return store;
}

}  // namespace DrelkServer
