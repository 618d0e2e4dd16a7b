/*
 * Checks the stored log by appending through the static calls and then reading the raw string back
 * from Preferences. Entries share one string, joined by "&" and held under a cap on entries and a
 * cap on bytes. Message text may itself contain "&", so the number of entries and the number of
 * pieces from ReadEntries can differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "foundations/io/CommandMessageLog.h"
#include "support/FoundationsFixture.h"

using namespace DrelkGame;

namespace {

class CommandMessageLogTest : public FoundationsTest {
  protected:
    static std::string Log() { return Engine::Preferences::GetString(CommandMessageLog::kKey); }
    static size_t Entries(const std::string& log) {
        size_t n = log.empty() ? 0 : 1;
        // An entry opens with "[", so "&[" marks a real boundary, while the "&" inside "m&7" is
        // not counted.
        for (size_t at = log.find("&["); at != std::string::npos; at = log.find("&[", at + 1)) ++n;
        return n;
    }
};

TEST_F(CommandMessageLogTest, TheLogKeepsOnlyItsNewestEntries) {
    // Of 250 messages, 150 to 249 survive, which is 100 entries. The "&" in the text would expose
    // trimming that cuts at a bare separator.
    for (int i = 0; i < 250; ++i) CommandMessageLog::AppendMessage("m&" + std::to_string(i));
    const std::string log = Log();
    EXPECT_EQ(Entries(log), CommandMessageLog::MaxEntries);
    EXPECT_EQ(log.rfind("[", 0), 0u) << "starts at an entry";
    EXPECT_NE(log.find("]:m&249"), std::string::npos);
    EXPECT_EQ(log.find("]:m&149"), std::string::npos);
    EXPECT_NE(log.find("]:m&150"), std::string::npos);

    // Two commands of a third of the cap fit together, but not with everything before them unless
    // older entries go.
    CommandMessageLog::AppendCommand(std::string(CommandMessageLog::MaxBytes / 3, 'x'));
    CommandMessageLog::AppendCommand(std::string(CommandMessageLog::MaxBytes / 3, 'y'));
    EXPECT_LE(Log().size(), CommandMessageLog::MaxBytes);
    EXPECT_NE(Log().find("执行了[yyy"), std::string::npos);
    // This message alone exceeds the cap, so it must be shortened, and it pushes out the other
    // entries.
    CommandMessageLog::AppendMessage("长" + std::string(CommandMessageLog::MaxBytes, 'z') + "尾");
    EXPECT_LE(Log().size(), CommandMessageLog::MaxBytes);
    EXPECT_EQ(Entries(Log()), 1u);
}

// The stored form: no separator at either end, one "&" between entries, split at every "&".
TEST_F(CommandMessageLogTest, EntriesJoinAndSplitAtEveryAmpersand) {
    EXPECT_EQ(CommandMessageLog::ReadEntries(), std::vector<std::string>{""});
    CommandMessageLog::AppendMessage("a");
    const std::string first = Log();
    EXPECT_EQ(first.front(), '[');
    EXPECT_EQ(first.substr(first.size() - 3), "]:a");
    CommandMessageLog::AppendCommand("X");
    CommandMessageLog::AppendMessage("b&c");
    std::vector<std::string> entries = CommandMessageLog::ReadEntries();
    // Three appends give four pieces, because "b&c" is split as well: its stamp and "b" form piece
    // 2, "c" piece 3.
    ASSERT_EQ(entries.size(), 4u);
    const std::string command = "]:执行了[X]指令";
    EXPECT_EQ(entries[1].substr(entries[1].size() - command.size()), command);
    EXPECT_EQ(entries[3], "c");
    CommandMessageLog::Clear();
    EXPECT_EQ(Log(), "");
    CommandMessageLog::AppendMessage("d");
    EXPECT_EQ(Log().find('&'), std::string::npos);
}

TEST_F(CommandMessageLogTest, TheTimeStampIsDayAndClock) {
    const std::string stamp = CommandMessageLog::FormatTime();
    // "dd号HH:mm:ss": two digits, the three bytes of 号, then three two-digit fields.
    ASSERT_EQ(stamp.size(), 2u + 3u + 8u);
    EXPECT_EQ(stamp.substr(2, 3), "号");
    // Two day digits, three bytes of 号 and two hour digits put the first colon at byte 7.
    EXPECT_EQ(stamp[7], ':');
    EXPECT_EQ(stamp[10], ':');
}

}  // namespace
