/*
 * Fills the saved command log past its limits on entries and bytes and reads it back from the
 * preferences, checking that the oldest entries go first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/Preferences.h"
#include "foundations/io/CommandMessageLog.h"
#include "player/util/BoundedCommandLog.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;

namespace {

class BoundedCommandLogTest : public PlayerTest {
  protected:
    static std::string Log() { return Engine::Preferences::GetString(CommandMessageLog::kKey); }
    static size_t Entries(const std::string& log) {
        // Entries are joined by "&", and each starts with "[", so every "&[" marks one more: two
        // of them in a log mean three entries.
        size_t n = log.empty() ? 0 : 1;
        for (size_t at = log.find("&["); at != std::string::npos; at = log.find("&[", at + 1)) ++n;
        return n;
    }
};

TEST_F(BoundedCommandLogTest, TheLogKeepsOnlyItsNewestEntries) {
    // Of messages 0 to 249, the newest hundred stay: 150 is the first kept and 149 the last
    // dropped.
    for (int i = 0; i < 250; ++i) BoundedCommandLog::AppendMessage("m&" + std::to_string(i));
    const std::string log = Log();
    EXPECT_EQ(Entries(log), BoundedCommandLog::MaxEntries);
    EXPECT_EQ(log.rfind("[", 0), 0u) << "starts at an entry";
    EXPECT_NE(log.find("]:m&249"), std::string::npos);
    EXPECT_EQ(log.find("]:m&149"), std::string::npos);
    EXPECT_NE(log.find("]:m&150"), std::string::npos);

    BoundedCommandLog::AppendCommand(std::string(BoundedCommandLog::MaxBytes / 3, 'x'));
    BoundedCommandLog::AppendCommand(std::string(BoundedCommandLog::MaxBytes / 3, 'y'));
    EXPECT_LE(Log().size(), BoundedCommandLog::MaxBytes);
    EXPECT_NE(Log().find("执行了[yyy"), std::string::npos);
    // A message over the byte limit on its own is cut, not dropped, and pushes out all older
    // entries.
    BoundedCommandLog::AppendMessage("长" + std::string(BoundedCommandLog::MaxBytes, 'z') + "尾");
    EXPECT_LE(Log().size(), BoundedCommandLog::MaxBytes);
    EXPECT_EQ(Entries(Log()), 1u);
}

}  // namespace
