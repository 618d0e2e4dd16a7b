// The game server's store: one contract, every case run on a SQLite file and on a PostgreSQL
// database of the test's own.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/server/ServerStore.h"
#include "support/ScratchPostgres.h"
#include "support/TestFolder.h"

using namespace DrelkServer;

namespace {

constexpr int64_t kNow = 1'800'000'000;

class ServerStoreTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        folder = TestSupport::FreshTestFolder("server-store");
        std::filesystem::create_directories(folder);
        if (GetParam() == "postgresql") {
            auto& pg = TestSupport::ScratchPostgres::Shared();
            if (pg.Uri().empty()) GTEST_SKIP() << pg.Missing();
            where = pg.NewDatabase();
            ASSERT_FALSE(where.empty());
        } else {
            where = (folder / "store.db").string();
        }
        store = Open();
        ASSERT_TRUE(store) << error;
    }
    void TearDown() override {
        store.reset();
        std::filesystem::remove_all(folder);
    }
    std::unique_ptr<ServerStore> Open() { return OpenServerStore(where, 4, error); }
    // A statement on the database beside the store, as an older or newer server would leave it.
    void Raw(const std::string& sqliteSql, const std::string& postgresSql) {
        if (GetParam() == "postgresql") {
            PGconn* c = PQconnectdb(where.c_str());
            PGresult* r = PQexec(c, postgresSql.c_str());
            EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(c);
            PQclear(r);
            PQfinish(c);
        } else {
            sqlite3* db = nullptr;
            sqlite3_open(where.c_str(), &db);
            EXPECT_EQ(sqlite3_exec(db, sqliteSql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
    }

    std::filesystem::path folder;
    std::string where, error;
    std::unique_ptr<ServerStore> store;
};

TEST_P(ServerStoreTest, AccountsSessionsAndNonces) {
    const int64_t guest = store->CreateAccount("unity", std::nullopt, kNow);
    const int64_t other = store->CreateAccount("unity", std::nullopt, kNow);
    EXPECT_GT(guest, 0);
    EXPECT_NE(other, guest) << "guests share no subject";
    const int64_t apple = store->CreateAccount("apple", "player.1", kNow);
    ASSERT_GT(apple, 0);
    EXPECT_EQ(store->CreateAccount("apple", "player.1", kNow), 0) << "one account a subject";
    EXPECT_EQ(store->FindAccount("apple", "player.1"), apple);
    EXPECT_EQ(store->FindAccount("facebook", "player.1"), 0);
    EXPECT_EQ(store->AccountLoginType(apple), "apple");
    EXPECT_EQ(store->AccountLoginType(999999), "");

    ASSERT_TRUE(store->AddSession("hash-a", apple, kNow + 60, kNow));
    EXPECT_EQ(store->SessionAccount("hash-a", kNow + 59), apple);
    EXPECT_EQ(store->SessionAccount("hash-a", kNow + 60), -1) << "expired";
    EXPECT_EQ(store->SessionAccount("hash-a", kNow), 0) << "an expired session is dropped";
    EXPECT_EQ(store->SessionAccount("never-given", kNow), 0);
    EXPECT_FALSE(store->AddSession("hash-x", 999999, kNow + 60, kNow)) << "no session of no account";
    ASSERT_TRUE(store->AddSession("hash-b", apple, kNow + 60, kNow));
    EXPECT_TRUE(store->DeleteSession("hash-b"));
    EXPECT_FALSE(store->DeleteSession("hash-b")) << "nothing left to end";

    EXPECT_TRUE(store->RememberNonce("n1", kNow + 10, kNow));
    EXPECT_FALSE(store->RememberNonce("n1", kNow + 10, kNow)) << "a replay";
    EXPECT_FALSE(store->RememberNonce("n1", kNow + 10, kNow + 10)) << "kept to its end";
    EXPECT_TRUE(store->RememberNonce("n2", kNow + 100, kNow + 11)) << "the purge took n1";
    EXPECT_TRUE(store->RememberNonce("n1", kNow + 100, kNow + 11));

    // Reopened (a restart), everything is still there.
    store = Open();
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->FindAccount("apple", "player.1"), apple);
    EXPECT_FALSE(store->RememberNonce("n2", kNow + 100, kNow + 12));
}

TEST_P(ServerStoreTest, AnUploadSavesOnTheStoredRevisionOrFromItsWriter) {
    struct Step {
        const char* what;
        int64_t base;
        const char* writer;
        SaveResult result;
        int64_t storedRevision;
    } steps[] = {
        {"the first snapshot, on any base", 7, "a", SaveResult::Saved, 1},
        {"on the stored revision", 1, "b", SaveResult::Saved, 2},
        {"another device on an older one", 1, "a", SaveResult::Stale, 2},
        {"no device on an older one", 1, "", SaveResult::Stale, 2},
        {"the writer on an older one (its answer was lost)", 0, "b", SaveResult::Saved, 3},
        {"a base from the future", 9, "a", SaveResult::Stale, 3},
    };
    Snapshot stored;
    std::string last;
    for (const Step& s : steps) {
        const std::string info = std::string("{\"by\":\"") + s.what + "\"}";
        EXPECT_EQ(store->SaveSnapshot(1, s.base, s.writer, info, kNow, stored), s.result) << s.what;
        if (s.result == SaveResult::Saved) last = info;
        EXPECT_EQ(stored.revision, s.storedRevision) << s.what;
        EXPECT_EQ(stored.userInfo, last) << s.what << ": a refusal carries the stored copy";
    }
    auto loaded = store->LoadSnapshot(1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->revision, 3);
    EXPECT_EQ(loaded->userInfo, last);
    EXPECT_FALSE(store->LoadSnapshot(2));
}

TEST_P(ServerStoreTest, UploadsOnOneAccountAtOnceNeverBothWin) {
    // Eight devices, each uploading on the revision it saw last, all at once.
    std::mutex lock;
    std::vector<std::pair<int64_t, int64_t>> saved;  // revision, the base it was sent on
    std::atomic<int> failed{0};
    std::vector<std::thread> devices;
    for (int d = 0; d < 8; ++d)
        devices.emplace_back([&, d] {
            int64_t seen = 0;
            for (int i = 0; i < 25; ++i) {
                Snapshot stored;
                const std::string info = "{\"d\":" + std::to_string(d) + ",\"i\":" + std::to_string(i) + "}";
                switch (store->SaveSnapshot(5, seen, "", info, kNow, stored)) {
                    case SaveResult::Saved: {
                        std::lock_guard<std::mutex> g(lock);
                        saved.emplace_back(stored.revision, seen);
                    } break;
                    case SaveResult::Stale:
                        break;
                    case SaveResult::Failed:
                        ++failed;
                        break;
                }
                seen = stored.revision;
            }
        });
    for (auto& t : devices) t.join();
    EXPECT_EQ(failed, 0);
    ASSERT_FALSE(saved.empty());
    std::sort(saved.begin(), saved.end());
    for (size_t i = 0; i < saved.size(); ++i) {
        ASSERT_EQ(saved[i].first, static_cast<int64_t>(i + 1)) << "a gap, or a revision saved twice";
        if (i > 0) {
            EXPECT_EQ(saved[i].second, saved[i].first - 1) << "saved over a revision it never saw";
        }
    }
    EXPECT_EQ(store->LoadSnapshot(5)->revision, static_cast<int64_t>(saved.size()));
}

TEST_P(ServerStoreTest, AnAccountKeepsItsTenNewestSessionsAndExpiredOnesGoInBatches) {
    const int64_t account = store->CreateAccount("apple", "busy", kNow);
    const int64_t neighbour = store->CreateAccount("apple", "calm", kNow);
    ASSERT_TRUE(store->AddSession("neighbour", neighbour, kNow + 1000, kNow));
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(store->AddSession("login-" + std::to_string(i), account, kNow + 1000, kNow)) << i;
    int live = 0;
    for (int i = 0; i < 1000; ++i) {
        const int64_t a = store->SessionAccount("login-" + std::to_string(i), kNow);
        EXPECT_TRUE(a == 0 || (a == account && i >= 1000 - kMaxSessionsPerAccount)) << i;
        live += a == account;
    }
    EXPECT_EQ(live, kMaxSessionsPerAccount) << "the newest ten, no more";
    EXPECT_EQ(store->SessionAccount("neighbour", kNow), neighbour) << "another account's stay";

    // 250 sessions that have ended: one login removes a batch of them, not all.
    for (int i = 0; i < 250; ++i) {
        const int64_t a = store->CreateAccount("unity", std::nullopt, kNow);
        ASSERT_TRUE(store->AddSession("old-" + std::to_string(i), a, kNow + 10, kNow));
    }
    ASSERT_TRUE(store->AddSession("fresh", neighbour, kNow + 1000, kNow + 20));
    int gone = 0;
    for (int i = 0; i < 250; ++i) gone += store->SessionAccount("old-" + std::to_string(i), kNow + 20) == 0;
    EXPECT_EQ(gone, kPurgeBatch);
}

TEST_P(ServerStoreTest, DeletingAnAccountTakesItsSessionsAndSnapshotButNoOthers) {
    const int64_t gone = store->CreateAccount("facebook", "leaving", kNow);
    const int64_t stays = store->CreateAccount("facebook", "staying", kNow);
    Snapshot stored;
    for (int64_t a : {gone, stays}) {
        ASSERT_TRUE(store->AddSession("s" + std::to_string(a), a, kNow + 60, kNow));
        ASSERT_EQ(store->SaveSnapshot(a, 0, "", "{}", kNow, stored), SaveResult::Saved);
    }
    ASSERT_TRUE(store->DeleteAccount(gone));
    EXPECT_EQ(store->FindAccount("facebook", "leaving"), 0);
    EXPECT_EQ(store->SessionAccount("s" + std::to_string(gone), kNow), 0);
    EXPECT_FALSE(store->LoadSnapshot(gone));
    EXPECT_EQ(store->SessionAccount("s" + std::to_string(stays), kNow), stays);
    EXPECT_TRUE(store->LoadSnapshot(stays));
    EXPECT_GT(store->CreateAccount("facebook", "leaving", kNow), 0) << "the subject can start again";
}

TEST_P(ServerStoreTest, ADatabaseOfANewerSchemaIsRefused) {
    store.reset();
    Raw("PRAGMA user_version = 99", "INSERT INTO drelk_schema(version) VALUES(99)");
    EXPECT_FALSE(Open());
    EXPECT_NE(error.find("schema version 99"), std::string::npos) << error;
    EXPECT_NE(error.find("newer drelk-server"), std::string::npos) << error;
}

TEST_P(ServerStoreTest, OnlyOldGuestsThatNeverUploadedAreSwept) {
    Snapshot stored;
    const int64_t abandoned = store->CreateAccount("unity", std::nullopt, kNow);
    const int64_t played = store->CreateAccount("unity", std::nullopt, kNow);
    const int64_t young = store->CreateAccount("unity", std::nullopt, kNow + 100);
    const int64_t signedIn = store->CreateAccount("apple", "someone", kNow);
    for (int64_t a : {abandoned, played, young, signedIn})
        ASSERT_TRUE(store->AddSession("s" + std::to_string(a), a, kNow + 1000, kNow));
    ASSERT_EQ(store->SaveSnapshot(played, 0, "", "{}", kNow, stored), SaveResult::Saved);
    ASSERT_TRUE(store->PurgeAbandonedGuests(kNow + 50));
    EXPECT_EQ(store->AccountLoginType(abandoned), "");
    EXPECT_EQ(store->SessionAccount("s" + std::to_string(abandoned), kNow), 0) << "its sessions go with it";
    for (int64_t a : {played, young, signedIn}) {
        EXPECT_NE(store->AccountLoginType(a), "") << a;
        EXPECT_EQ(store->SessionAccount("s" + std::to_string(a), kNow), a);
    }
}

TEST_P(ServerStoreTest, AnOlderSchemaIsBroughtForwardAndTheStoreAnswersHealth) {
    std::string reason;
    EXPECT_TRUE(store->Healthy(reason)) << reason;
    if (GetParam() != "postgresql") return;
    // A database of the first version, as the servers before the guest sweep made it.
    store.reset();
    Raw("", "DROP INDEX accounts_created; DELETE FROM drelk_schema; INSERT INTO drelk_schema VALUES(1)");
    store = Open();
    ASSERT_TRUE(store) << error;
    PGconn* c = PQconnectdb(where.c_str());
    PGresult* r = PQexec(c,
                         "SELECT max(version), (SELECT count(*) FROM pg_indexes WHERE indexname = "
                         "'accounts_created') FROM drelk_schema");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "2");
    EXPECT_STREQ(PQgetvalue(r, 0, 1), "1");
    PQclear(r);
    PQfinish(c);
}

TEST(ServerStoreHealth, ASqliteFileThatTakesNoWriteIsUnhealthy) {
    auto folder = TestSupport::FreshTestFolder("server-store");
    std::filesystem::create_directories(folder);
    std::string error, reason;
    auto store = OpenServerStore((folder / "store.db").string(), 1, error);
    ASSERT_TRUE(store) << error;
    sqlite3* other = nullptr;
    sqlite3_open((folder / "store.db").c_str(), &other);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->Healthy(reason));
    EXPECT_NE(reason.find("does not take a write"), std::string::npos) << reason;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->Healthy(reason)) << reason;
    store.reset();
    std::filesystem::remove_all(folder);
}

// Under writes that never pause, the copying of the log into the file never catches up on its
// own: the log must still be wound back, not grow until the disk is full.
TEST(ServerStoreHealth, TheSqliteLogStaysBoundedUnderWritesThatNeverPause) {
    auto folder = TestSupport::FreshTestFolder("server-store");
    std::filesystem::create_directories(folder);
    const auto db = folder / "store.db";
    std::string error;
    auto store = OpenServerStore(db.string(), 1, error);
    ASSERT_TRUE(store) << error;
    std::vector<int64_t> accounts;
    for (int i = 0; i < 50; ++i) accounts.push_back(store->CreateAccount("unity", std::nullopt, kNow));
    std::string info(16 * 1024, 'x');
    uintmax_t largest = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    for (int64_t n = 0; std::chrono::steady_clock::now() < until; ++n) {
        info[size_t(n) % info.size()] = char('a' + n % 26);
        Snapshot stored;
        const int64_t account = accounts[size_t(n) % accounts.size()];
        const auto old = store->LoadSnapshot(account);
        ASSERT_EQ(
            store->SaveSnapshot(account, old ? old->revision : 0, "d", "\"" + info + "\"", kNow, stored),
            SaveResult::Saved);
        std::error_code ec;
        largest = std::max(largest, std::filesystem::file_size(folder / "store.db-wal", ec));
    }
    // Unbounded, it passes 400 MB here in these seconds; wound back, it stays near half a
    // second of writes.
    EXPECT_LT(largest, uintmax_t(160) << 20) << "the log grew to " << (largest >> 20) << " MB";
    store.reset();
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Engines, ServerStoreTest, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST(ServerStoreLocation, APasswordNeverReachesTheLog) {
    struct Case {
        const char* where;
        const char* shown;
    } cases[] = {
        {"/var/lib/drelk/server.db", "/var/lib/drelk/server.db"},
        {"postgresql://drelk:s3cret@db.local:5432/game", "postgresql://drelk:***@db.local:5432/game"},
        {"postgres://drelk@db.local/game", "postgres://drelk@db.local/game"},
        {"postgresql:///game?host=/run/pg&password=s3cret&user=drelk",
         "postgresql:///game?host=/run/pg&password=***&user=drelk"},
        {"postgresql://u:p@w@host/db?password=x", "postgresql://u:***@host/db?password=***"},
    };
    for (const Case& c : cases) EXPECT_EQ(RedactedLocation(c.where), c.shown) << c.where;
}

}  // namespace
