/*
 * Checks the crash reports written as JSON lines, both those recorded by hand and those caused by
 * an uncaught exception. Breadcrumbs, keys and the user id gather in the reporter and go out with
 * the next report. The fatal path runs in a child process, so the file is the only thing the test
 * can examine afterwards.
 */
#include <exception>
#include <stdexcept>
#include <string>

#include "LocalServiceFixture.h"
#include "services/core/Secrets.h"
#include "services/crash/LocalCrashReporting.h"

using namespace Services;

namespace {

using CrashReportingTest = LocalServiceFixture;

TEST_F(CrashReportingTest, AReportCarriesTheLastBreadcrumbsAndKeysWithSecretsMasked) {
    Set("crash", "maxBreadcrumbs", 2);
    LocalCrashReporting crash;
    crash.Log("scene home");
    crash.Log("open shop");
    crash.Log("buy coins");
    crash.SetCustomKey("level", "12");
    crash.SetCustomKey("sessionToken", "tok-998877");
    crash.SetUserId("player-4242");
    crash.RecordException("std::runtime_error", "table missing", "at Load()");

    auto lines = ReadLines(crash.FilePath());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["type"], "non-fatal");
    EXPECT_EQ(lines[0]["message"], "table missing");
    // Three breadcrumbs were logged with a limit of 2, so the oldest, "scene home", is dropped and
    // the rest keep their order.
    EXPECT_EQ(lines[0]["breadcrumbs"], (nlohmann::json{"open shop", "buy coins"}));
    EXPECT_EQ(lines[0]["keys"]["level"], "12");
    // The key's name decides: level stays readable while sessionToken is masked.
    EXPECT_EQ(lines[0]["keys"]["sessionToken"], Secrets::Mask("tok-998877"));
    EXPECT_EQ(lines[0]["userId"], Secrets::Mask("player-4242"));
    std::string text = ReadText(crash.FilePath());
    EXPECT_EQ(text.find("tok-998877"), std::string::npos);
    EXPECT_EQ(text.find("player-4242"), std::string::npos);

    crash.SetCollectionEnabled(false);
    crash.RecordException("std::runtime_error", "not collected", "");
    // Still the one line from before, since a report made while collection is off is not written.
    EXPECT_EQ(ReadLines(crash.FilePath()).size(), 1u);
}

TEST_F(CrashReportingTest, AnUncaughtExceptionIsWrittenAsAFatalReportBeforeTheProcessEnds) {
    std::string path;
    {
        // This reporter only supplies the path; the one in the death test lives in the child
        // process.
        LocalCrashReporting crash;
        path = crash.FilePath();
    }
    EXPECT_DEATH(
        {
            LocalCrashReporting crash;
            crash.SetReportUncaughtExceptionsAsFatal(true);
            try {
                throw std::runtime_error("boom at level 7");
            } catch (...) {
                // Called inside the catch block so that the exception is still current and the
                // handler can read its message.
                std::terminate();
            }
        },
        "");
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["type"], "fatal");
    EXPECT_EQ(lines[0]["message"], "boom at level 7");

    // Turned off again, the previous handler is back.
    auto before = std::get_terminate();
    // The previous handler was read before this reporter took over, which gives both comparisons
    // their reference.
    LocalCrashReporting crash;
    crash.SetReportUncaughtExceptionsAsFatal(true);
    EXPECT_NE(std::get_terminate(), before);
    crash.SetReportUncaughtExceptionsAsFatal(false);
    EXPECT_EQ(std::get_terminate(), before);
}

}  // namespace
