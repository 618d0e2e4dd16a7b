/*
 * Checks the MD5 of files and the SHA-1 of memory against published digests, along with the hex
 * text they are given in. The file tests also cover a missing file, which yields an empty optional
 * and a logged error, not an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundations/io/FileHashUtil.h"
#include "foundations/io/FileUtility.h"
#include "foundations/io/Sha1Hex.h"
#include "support/FoundationsFixture.h"

using namespace DrelkGame;

class FileHashUtilTest : public FoundationsTest {};

TEST_F(FileHashUtilTest, KnownMd5Digests) {
    struct Case {
        std::string content;
        const char* md5;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string(200000, 'a'), "561b1994f6baacd6e5eaf4baaa12849f"},  // more than one read chunk
    };
    for (const Case& c : cases) {
        // The cases reuse one path, so each write must fully replace the longer or shorter content
        // before it.
        FileUtility::WriteAllBytes(Path("level.zip"), c.content.data(), c.content.size());
        EXPECT_EQ(FileHashUtil::BuildFileMd5(Path("level.zip")), c.md5) << c.content.size() << " bytes";
    }
}

TEST_F(FileHashUtilTest, MissingFileGivesNoDigestAndOneErrorLine) {
    std::vector<std::string> errors;
    int sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view m) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(m);
    });
    EXPECT_EQ(FileHashUtil::BuildFileMd5(Path("missing.zip")), std::nullopt);
    // Removed before the ASSERT, which may leave the test early; the sink refers to the local
    // vector and must not outlive it.
    Engine::Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix check.
    EXPECT_EQ(errors[0].rfind("BuildFileMd5 ", 0), 0u) << errors[0];
}

TEST(Sha1HexTest, KnownDigests) {
    EXPECT_EQ(Sha1Hex::Compute(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1Hex::Compute("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1Hex::Compute("中文"), "7be2d2d20c106eee0836c9bc2b939890a78e8fb3");  // UTF-8 bytes
    EXPECT_EQ(Sha1Hex::Compute(std::vector<uint8_t>{'a', 'b', 'c'}), Sha1Hex::Compute("abc"));
    // Every byte takes two lowercase digits, so 0x0f gives "0f" and the leading zero is kept.
    EXPECT_EQ(FileHashUtil::BytesToHex(std::vector<uint8_t>{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
}
