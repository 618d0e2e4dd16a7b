#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "LocalServiceFixture.h"
#include "engine/io/Application.h"
#include "services/analytics/LocalAnalyticsCollector.h"
#include "services/analytics/PersonalDataScrub.h"
#include "services/core/BatchedLineWriter.h"

using namespace Services;

namespace {

class CollectorBatchTest : public LocalServiceFixture {
  protected:
    void TearDown() override {
        BatchedLineWriter::SetBeforeWriteForTest({});
        LocalServiceFixture::TearDown();
    }
    // Each line of the file, parsed or not.
    static std::vector<std::string> RawLines(const std::string& path) {
        std::vector<std::string> out;
        std::istringstream in(ReadText(path));
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

// The disk hangs: events still return at once, and all of them are written once it answers.
TEST_F(CollectorBatchTest, AStalledWriteDoesNotStallTheCaller) {
    std::atomic<bool> release{false};
    std::atomic<int> stalled{0};
    BatchedLineWriter::SetBeforeWriteForTest([&] {
        ++stalled;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    LocalAnalyticsCollector collector;
    collector.Start("app", "https://collector.invalid");
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 500; ++i) collector.Track("burst", {{"i", i}});
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::milliseconds(250)) << "the caller waited on the stalled disk";
    while (stalled == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    release = true;
    collector.Flush();
    std::vector<nlohmann::json> lines = ReadLines(collector.FilePath());
    ASSERT_EQ(lines.size(), 501u);
    EXPECT_EQ(lines.back()["properties"]["i"], 499);
}

// A kill tore the last line: the earlier lines still read, and the next run's lines never join it.
TEST_F(CollectorBatchTest, ALineTornByAKillStaysApartFromTheNextRun) {
    std::string path;
    {
        LocalAnalyticsCollector first;
        first.Start("app", "https://collector.invalid");
        first.Track("before_kill", {{"n", 1}});
        first.Flush();
        path = first.FilePath();
    }
    { std::ofstream(path, std::ios::app) << R"({"type":"event","event":"torn","prop)"; }
    LocalAnalyticsCollector next;
    next.Start("app", "https://collector.invalid");
    next.Track("after_restart");
    next.Flush();
    std::vector<std::string> lines = RawLines(path);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "before_kill");
    EXPECT_TRUE(nlohmann::json::parse(lines[2], nullptr, false).is_discarded()) << "the torn line alone";
    EXPECT_EQ(nlohmann::json::parse(lines[3])["type"], "start");
    EXPECT_EQ(nlohmann::json::parse(lines[4])["event"], "after_restart");
}

// Pausing writes what waits: a paused app may be killed without another frame.
TEST_F(CollectorBatchTest, PausingWritesWhatWaits) {
    LocalAnalyticsCollector collector;
    collector.Start("app", "https://collector.invalid");
    collector.Track("level_start");
    Engine::Application::NotifyPause(true);
    Frames(1);
    EXPECT_EQ(ReadLines(collector.FilePath()).size(), 2u);
    Engine::Application::NotifyPause(false);
}

// Nothing personal or secret reaches the file, and folders of the machine become placeholders.
TEST_F(CollectorBatchTest, PersonalValuesAndFoldersNeverReachTheFile) {
    const char* home = std::getenv("HOME");
    LocalAnalyticsCollector collector;
    collector.Start("app", "https://collector.invalid");
    collector.Track("unity_error", {{"condition", "cannot open " + dir.string() + "/save.db"},
                                    {"stack_trace", std::string(home ? home : "/home/player") + "/x"},
                                    {"email", "player@example.com"},
                                    {"PlayerName", "Rosa"},
                                    {"receipt", "MIIT-receipt-data"},
                                    {"push_token", "fcm-123"},
                                    {"nested", {{"device_id", "dev-42"}, {"access_token", "tok-9"}}}});
    collector.Flush();
    const std::string text = ReadText(collector.FilePath());
    for (const std::string& value :
         {std::string("player@example.com"), std::string("Rosa"), std::string("MIIT-receipt-data"),
          std::string("fcm-123"), std::string("dev-42"), std::string("tok-9"), dir.string()})
        EXPECT_EQ(text.find(value), std::string::npos) << value;
    if (home && std::string(home).size() > 1)
        EXPECT_EQ(text.find(std::string(home) + "/"), std::string::npos);
    const nlohmann::json p = ReadLines(collector.FilePath()).back()["properties"];
    EXPECT_EQ(p["condition"], "cannot open <save>/save.db");
    EXPECT_EQ(p["email"], PersonalDataScrub::kRemoved);
}

// A file that never answers (a pipe nobody reads stands in for a stuck disk): flush and quit each
// give the writer up within the bound, with one log line, instead of hanging the game.
TEST_F(CollectorBatchTest, AWriterStuckInTheDiskHoldsNeitherFlushNorQuit) {
    const std::string path = JsonLineFile::Folder() + "/stuck.jsonl";
    std::filesystem::create_directories(JsonLineFile::Folder());
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const auto bound = BatchedLineWriter::kWaitBound;
    auto start = std::chrono::steady_clock::now();
    {
        BatchedLineWriter writer("stuck.jsonl");
        writer.Append({{"n", 1}});
        EXPECT_FALSE(writer.Flush());
        EXPECT_LT(std::chrono::steady_clock::now() - start, bound * 2);
        writer.Append({{"n", 2}});
        start = std::chrono::steady_clock::now();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100))
        << "quit waited again";
    EXPECT_EQ(Logged("did not answer", Engine::LogLevel::Error), 1u);
    // The pipe answers at last: the given-up thread writes and ends on its own.
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    std::string got;
    char buf[256];
    for (int i = 0; i < 200 && got.find("\"n\":2") == std::string::npos; ++i) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) got.append(buf, static_cast<size_t>(n));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
    EXPECT_NE(got.find("\"n\":1"), std::string::npos) << got;
}

}  // namespace
