// Hostile story files (a chapter may come from a resource update): each is refused at load with one
// message naming the file and the object, instead of a crash at every launch or a player stuck for
// good. The small ones are fixtures; the big ones are built here.
#include <chrono>
#include <fstream>
#include <random>

#include "StoryFixture.h"

using DrelkGame::StoryPartLoader;

namespace {
// Gives the file's bytes unchanged, or an empty string when it cannot be opened; callers assert
// that the text is not empty.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
std::string Repeat(const std::string& s, size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}
// Passes only when the loader returns no part and also fills in a message. The checks do not stop
// the test, so the message always comes back for the caller to compare.
std::string Refused(const std::string& text, const std::string& source = "hostile.json") {
    std::string error;
    auto part = StoryPartLoader::Parse(text, source, &error);
    EXPECT_EQ(part, nullptr) << source << " was loaded";
    EXPECT_FALSE(error.empty());
    return error;
}
// A part of one talk with these fields.
std::string OneTalk(const std::string& talkFields) {
    // The given fields go into the talk right after its id, so they are written comma-separated
    // without a leading comma. The scene lists t1 and the part lists s1, so these references
    // resolve and a refusal comes from the given fields.
    return R"({"format": 1, "talks": [{"id": "t1", )" + talkFields +
           R"(}], "scenes": [{"id": "s1", "talks": ["t1"]}], "part": {"scenes": ["s1"]}})";
}
// Enough for a talk to be accepted: a character with a line of dialog. Cases append one bad field
// to it, so that field alone is the reason for the refusal.
const std::string kSpeaks = R"("foreground": {"type": "Character"}, "dialog": {"text": "Hi"})";
}  // namespace

TEST_F(StoryTest, HostileStoryFilesAreRefusedNamingTheFileAndTheObject) {
    struct Case {
        std::string file, message;
    };
    // Messages are matched as substrings, and the first one includes the file name. Numbers meet
    // two checks: whether they fit the field's type, then whether the game allows them. 4294967306
    // is 2^32 + 10, which would turn into a price of 10 if cut to 32 bits, so it fails the first;
    // 2000000000 fits in 32 bits and fails the limit of 100000. In the same way a delay of 1e+300
    // is out of range, while 86400 s is a valid number above the 600 s allowed.
    const std::vector<Case> cases = {
        {"loop.json", "loop.json: talk 'ask' leads into a loop of talks that no choice leaves"},
        {"loop_back_in_scene.json", "talk 'one' leads into a loop"},
        {"loop_choices_stay.json", "talk 'ask' leads into a loop"},
        {"no_dialog.json", "talk 'mute' shows a character without a dialog, a timer or a button"},
        {"no_foreground.json", "talk 'nothing' has no foreground, no timer and no button"},
        {"video_without_timer.json", "talk 'clip' shows a video without a timer or a button"},
        {"huge_delay.json", "talk 'wait' foreground field 'delay' is out of range: 1e+300"},
        {"long_delay.json", "talk 'wait' dialog field 'delay' is 86400.000000 s, not 0 to 600 s"},
        {"price_wraps.json", "talk 'buy' choice field 'coinCost' is out of range: 4294967306"},
        {"price_too_high.json", "talk 'buy' choice has the price 2000000000, not 0 to 100000"},
        // A replay would pay the player for choosing.
        {"price_negative.json", "talk 'buy' choice has the price -50, not 0 to 100000"},
        // A hidden button ends nothing: the talk would hold the player for good.
        {"button_hidden.json", "talk 'nothing' has no foreground, no timer and no button"},
        {"video_parent.json",
         "talk 'clip' foreground has the video path \"../../save/UserProxy.mp4\", which is refused"},
        {"video_absolute.json",
         "talk 'clip' foreground has the video path \"/etc/passwd\", which is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string text = ReadFile(std::string(DRELK_FIXTURES) + "/story/hostile/" + c.file);
        // A fixture that cannot be read would be refused as well, as empty text; stopping here
        // shows the real cause.
        ASSERT_FALSE(text.empty());
        std::string error = Refused(text, c.file);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST_F(StoryTest, HugeOrDeepStoryFilesAreRefusedBeforeAnythingIsBuiltFromThem) {
    const size_t deep = 100000;
    // The brackets balance, so the text is valid JSON and the depth alone can get it refused. At
    // 100000 levels, code that recursed once per level could run out of stack, so the limit of 32
    // has to act while the text is being read.
    const std::string nest = Repeat("[", deep) + Repeat("]", deep);
    struct Case {
        std::string what, text, message;
    };
    // Both lists are built from the same ids, s0 to s4999, so every reference resolves and only
    // the count, 5000 against a limit of 200, is at fault.
    std::string emptyScenes, sceneIds;
    for (int i = 0; i < 5000; ++i) {
        emptyScenes += std::string(i ? "," : "") + R"({"id": "s)" + std::to_string(i) + R"(", "talks": []})";
        sceneIds += std::string(i ? "," : "") + "\"s" + std::to_string(i) + "\"";
    }
    // Each case goes over one limit. A text of 3000 bytes passes the limit on the whole file and
    // fails the one for a single field, 2000 bytes. The 50 MB text, 52428800 bytes, already fails
    // the limit of 4194304 bytes, which is 4 MiB. The 5000-character id shows that a long name is
    // cut in the message instead of being repeated in full.
    const std::vector<Case> cases = {
        {"a deep named value", OneTalk(kSpeaks + R"(, "position": )" + nest), "nests deeper than 32 levels"},
        {"a deep reference", OneTalk(kSpeaks + R"(, "nextTalk": )" + nest), "nests deeper than 32 levels"},
        {"a deep prefab value",
         R"({"format": 1, "prefabData": [{"id": "chat", "fields": {"x": )" + nest + R"(}}], "part": {}})",
         "nests deeper than 32 levels"},
        {"5000 empty scenes",
         R"({"format": 1, "scenes": [)" + emptyScenes + R"(], "part": {"scenes": [)" + sceneIds + "]}}",
         "field 'scenes' holds 5000 entries, more than 200"},
        {"a 3000-byte line",
         OneTalk(R"("foreground": {"type": "Character"}, "dialog": {"text": ")" + std::string(3000, 'a') +
                 "\"}"),
         "talk 't1' dialog field 'text' is 3000 bytes long, more than 2000"},
        {"a 50 MB line",
         OneTalk(R"("foreground": {"type": "Character"}, "dialog": {"text": ")" +
                 std::string(50u << 20, 'a') + "\"}"),
         "bytes long, more than 4194304"},
        {"a reference to a long id", OneTalk(kSpeaks + R"(, "nextTalk": ")" + std::string(5000, 'x') + "\""),
         "refers to the talk 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...', which the file does not define"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error = Refused(c.text);
        // Only the first 300 characters are printed, so a message that wrongly repeats the input
        // does not flood the test output.
        EXPECT_NE(error.find(c.message), std::string::npos) << error.substr(0, 300);
        EXPECT_LT(error.size(), 400u) << "the message stays short";
    }
}

TEST_F(StoryTest, ALoopWithAChoiceOutOfItAndATalkEndedByItsTimerOrButtonLoad) {
    // The counterpart to the refusals: each talk here is close to a refused one but can end. "ask"
    // leads to "again" and back, but the choice "Stop" leaves the loop for "done". "done" has no
    // foreground but ends by its timer after 2 s, "clip" is a video with a visible button, and
    // "chat" is a prefab, which needs neither dialog, timer nor button. Part() itself reports a
    // refusal, so its result is not used.
    Part(R"({"format": 1,
      "talks": [
        {"id": "ask", "foreground": {"type": "Character"}, "dialog": {"text": "Again?"}, "hasSelection": true,
         "selections": [{"text": "Again", "nextTalk": "again"}, {"text": "Stop", "nextTalk": "done"}]},
        {"id": "again", "foreground": {"type": "Character"}, "dialog": {"text": "Once more."}, "nextTalk": "ask"},
        {"id": "done", "isAutoEnd": true, "autoEndTime": 2},
        {"id": "clip", "foreground": {"type": "Video", "videoClipPath": "Video/rooftop_night.mp4"},
         "button": {"show": true, "buttonText": "Go on"}},
        {"id": "chat", "foreground": {"type": "Prefab", "prefab": "Prefabs/Chat"}}],
      "scenes": [{"id": "room", "talks": ["ask", "again", "done", "clip", "chat"]}],
      "part": {"scenes": ["room"]}})");
}

// A few thousand mutated copies of the shipped chapters: each is refused with a message or
// loaded, none crashes, none takes long.
TEST_F(StoryTest, MutatedCopiesOfTheShippedChaptersAreRefusedOrLoadedNeverCrash) {
    std::vector<std::string> seeds;
    for (const char* chapter : {"Story/Chapter1.json", "Story/Chapter2.json", "Story/Chapter3.json"})
        seeds.push_back(ReadFile(std::string(DRELK_DATA) + "/" + chapter));
    for (const std::string& s : seeds) ASSERT_FALSE(s.empty());
    // The order matters: the number edit below takes its replacement from the entries at index 7
    // to 11, null, true, 0, -1 and 1e300. New tokens belong at the end, or that range has to move
    // with them.
    const std::vector<std::string> tokens = {"[",
                                             "]",
                                             "{",
                                             "}",
                                             ",",
                                             ":",
                                             "\"",
                                             "null",
                                             "true",
                                             "0",
                                             "-1",
                                             "1e300",
                                             "-0.0",
                                             "1e-40",
                                             "\"\"",
                                             "4294967306",
                                             "\"..\"",
                                             "[[[",
                                             "{\"id\":",
                                             "\"ask\"",
                                             "\\u0000",
                                             "\xff",
                                             "\"Video/../x\"",
                                             "\"nextTalk\": \"home_wake\""};
    // The fixed seed gives the same run of numbers each time, so a case number from a failure
    // leads back to the same text when the same build runs again.
    std::mt19937 random(20261230);
    // Gives an index from 0 to n - 1. An n of 0 counts as 1, which avoids a division by zero and
    // gives 0.
    auto pick = [&random](size_t n) { return static_cast<size_t>(random() % std::max<size_t>(n, 1)); };
    const auto start = std::chrono::steady_clock::now();
    int loaded = 0, refused = 0;
    const int total = 3000;
    for (int i = 0; i < total; ++i) {
        // The chapters take turns, so each of the three is the base of 1000 copies.
        std::string text = seeds[static_cast<size_t>(i) % seeds.size()];
        // One to four edits, each made on the result of the one before, so faults can combine.
        for (int edits = 1 + static_cast<int>(pick(4)); edits > 0; --edits) {
            size_t at = pick(text.size());
            switch (pick(5)) {
                case 0:  // a byte changed
                    text[at] = static_cast<char>(random());
                    break;
                case 1:  // a stretch cut out
                    // Cuts 1 to 40 bytes; erase stops at the end of the text when fewer are left.
                    text.erase(at, 1 + pick(40));
                    break;
                case 2:  // a token put in
                    text.insert(at, tokens[pick(tokens.size())]);
                    break;
                case 3: {  // a stretch copied elsewhere
                    // The piece is copied out before the insert moves the text. It can repeat
                    // whole objects, and with them their ids.
                    std::string piece = text.substr(pick(text.size()), 1 + pick(200));
                    text.insert(at, piece);
                    break;
                }
                default:  // a number made odd
                    // Looks for the first digit from the chosen place onwards and replaces that
                    // one digit, so 10 can become -10 or null0. With no digit left after that
                    // place the text stays as it is.
                    if (size_t d = text.find_first_of("0123456789", at); d != std::string::npos)
                        text.replace(d, 1, tokens[7 + pick(5)]);
                    break;
            }
        }
        std::string error;
        auto part = StoryPartLoader::Parse(text, "fuzz.json", &error);
        if (part) {
            ++loaded;
        } else {
            ++refused;
            // The first refusal without a message ends the test and names the case, instead of
            // repeating the failure for thousands of others.
            ASSERT_FALSE(error.empty()) << "case " << i;
            ASSERT_LT(error.size(), 1000u) << "case " << i;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(loaded + refused, total);
    // More than 1500 of the 3000 copies must be refused; a loader that accepted nearly everything
    // would pass the checks above without showing anything.
    EXPECT_GT(refused, total / 2);
    // Leaves 20 ms a copy on average, the editing included, so a copy that makes the loader slow
    // shows up here.
    EXPECT_LT(seconds, 60.0) << "the loader took " << seconds << " s for " << total << " files";
}
