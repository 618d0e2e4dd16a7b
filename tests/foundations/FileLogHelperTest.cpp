/*
 * Checks the log file that records a run, the copy kept of the run before, and the masking of
 * secrets on the way to disk. Creating a helper is enough to make engine log lines reach
 * current.log, and creating another one moves the old file to previous.log. The tests therefore
 * use scopes to play several runs in a row. The last test calls the mask directly, without a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "foundations/io/FileLogHelper.h"
#include "foundations/io/FileUtility.h"
#include "foundations/io/LogSecretFilter.h"
#include "framework/base/Log.h"
#include "support/FoundationsFixture.h"

using namespace DrelkGame;
namespace fs = std::filesystem;

class FileLogHelperTest : public FoundationsTest {
  protected:
    // The helper, the filter and the secret list are shared by the whole process, so they are
    // reset here or they would affect later tests.
    void TearDown() override {
        Framework::Log::SetHelper(nullptr);
        Engine::Log::SetFilter(nullptr);
        LogSecretFilter::ClearSecrets();
        FoundationsTest::TearDown();
    }
    std::string Read(const char* name) {
        std::string p = Path(name);
        // The "(none)" text tells a file that does not exist from one that is empty.
        return fs::exists(p) ? FileUtility::ReadAllText(p) : std::string("(none)");
    }
};

TEST_F(FileLogHelperTest, RecordsCarryTimeTypeMessageAndStack) {
    // The clock is fixed to the millisecond, so the three records can be compared as one exact
    // string.
    SetLocal(2026, 2, 3, 4, 5, 6, 789);
    FileLogHelper helper;
    EXPECT_EQ(helper.CurrentLogPath, Path("current.log"));
    EXPECT_EQ(helper.PreviousLogPath, Path("previous.log"));
    Engine::Log::Info("hello");
    Engine::Log::Error("broken");
    // A missing message and an empty stack each get a placeholder, so a record keeps its shape of
    // header line and stack.
    helper.OnLogMessageReceived(std::nullopt, "at Foo()", FileLogHelper::LogType::Exception);
    EXPECT_EQ(Read("current.log"),
              "[2026-02-03 04:05:06.789][Log] hello\n<Empty StackTrace>\n"
              "[2026-02-03 04:05:06.789][Error] broken\n<Empty StackTrace>\n"
              "[2026-02-03 04:05:06.789][Exception] <Empty Message>\nat Foo()\n");
}

TEST_F(FileLogHelperTest, EachStartKeepsThePreviousRun) {
    {
        FileLogHelper first;
        Engine::Log::Info("run one");
    }
    {
        // The first helper is destroyed by now, so the second one starts as a new run would.
        FileLogHelper second;
        Engine::Log::Info("run two");
    }
    FileLogHelper third;
    EXPECT_NE(Read("previous.log").find("run two"), std::string::npos);
    // One earlier run is kept: the third start replaces run one with run two.
    EXPECT_EQ(Read("previous.log").find("run one"), std::string::npos);
    EXPECT_EQ(Read("current.log"), "(none)");  // begins with the first message of the run
    Engine::Log::Info("run three");
    EXPECT_EQ(Read("current.log").find("run two"), std::string::npos);
}

TEST_F(FileLogHelperTest, FilesStayUnderTheCapAndThePreviousRunStaysWhole) {
    {
        FileLogHelper earlier(1024);
        Engine::Log::Info("the run before");
    }
    FileLogHelper helper(1024);
    // Read before the flood below, to compare with afterwards.
    const std::string previous = Read("previous.log");
    ASSERT_NE(previous.find("the run before"), std::string::npos);
    // The dots alone make 200 * 60 = 12000 bytes, so the 1024-byte cap is passed many times.
    for (int i = 0; i < 200; ++i) Engine::Log::Info("message " + std::to_string(i) + std::string(60, '.'));
    Engine::Log::Info(std::string(5000, 'x'));  // one record larger than the cap is cut
    Engine::Log::Info("last");
    EXPECT_LE(fs::file_size(Path("current.log")), 1024u);
    EXPECT_EQ(Read("previous.log"), previous) << "the cap within a run never eats the run before";
    EXPECT_NE(Read("current.log").find("dropped at the size cap"), std::string::npos);
    // The newest record survives in full even after the oversized one; older ones make way and a
    // note of the dropping is left.
    EXPECT_NE(Read("current.log").find("] last\n"), std::string::npos);
}

TEST_F(FileLogHelperTest, SecretsNeverReachTheFile) {
    FileLogHelper::Register();
    ASSERT_TRUE(Framework::Log::UseHelper(FileLogHelper::kTypeName));
    // A registered value is masked wherever it appears, even with no key in front, as in the query
    // below.
    LogSecretFilter::AddSecret("tok-9f8e7d6c5b");
    Framework::Log::Info("login ok, token=abc123def and password: \"hunter2!\"");
    // This line goes through the engine's log and the one above through the framework's, so both
    // routes must be masked.
    Engine::Log::Warning("retry https://game.example/a?x=1&tok-9f8e7d6c5b");
    std::string log = Read("current.log");
    EXPECT_NE(log.find("token=*** and password: \"***\""), std::string::npos) << log;
    EXPECT_EQ(log.find("abc123def"), std::string::npos);
    EXPECT_EQ(log.find("hunter2"), std::string::npos);
    EXPECT_EQ(log.find("tok-9f8e7d6c5b"), std::string::npos);
    EXPECT_NE(log.find("[Warning] retry https://game.example/a?x=1&***"), std::string::npos) << log;
}

TEST(LogSecretFilterTest, MasksValuesOfSecretKeys) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Keys match in any case and inside longer names. Quotes around a value stay, an escaped quote
    // does not end it, and "&" or ";" does. A cookie loses its whole first pair. Without a
    // separator and a value, as in "token expired", the text is left alone.
    const Case cases[] = {
        {"token=abc", "token=***"},
        {"{\"token\":\"a.b.c\",\"uid\":5}", "{\"token\":\"***\",\"uid\":5}"},
        {"loginToken = 'x y z' next", "loginToken = '***' next"},
        {"Authorization: Bearer eyJhbGciOi.x", "Authorization: Bearer ***"},
        {"Cookie: token=abc; lang=en", "Cookie: ***; lang=en"},
        {"?user=me&passward=p4ss&x=1", "?user=me&passward=***&x=1"},
        {"access_token_v2=zz", "access_token_v2=***"},
        {"PASSWORD:secret123", "PASSWORD:***"},
        {"\"client_secret\": \"s\\\"q\"", "\"client_secret\": \"***\""},
        // Ordinary words stay.
        {"Tokenize: bad input", "Tokenize: bad input"},
        {"token expired, asking again", "token expired, asking again"},
        {"password reset mail sent", "password reset mail sent"},
        {"token=", "token="},
    };
    for (const Case& c : cases) EXPECT_EQ(LogSecretFilter::Mask(c.in), c.out) << c.in;
    LogSecretFilter::AddSecret("null");  // too short to be a secret: ignored
    EXPECT_EQ(LogSecretFilter::Mask("value is null"), "value is null");
    // There is no fixture here to clear the shared list.
    LogSecretFilter::ClearSecrets();
}
