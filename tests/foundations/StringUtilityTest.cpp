/*
 * Pins down the text helpers by tables of inputs and exact results: splitting with and without
 * quotes, joining, decoding escapes, number formatting and small edits. Null and empty text are
 * listed apart wherever a helper takes optional text, because several helpers answer them
 * differently. Splitting and joining are also run against each other, so that a saved list reads
 * back unchanged. The last test covers two container helpers that hand back the very container
 * they were given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "foundations/text/ForEachExtension.h"
#include "foundations/text/StringUtility.h"
#include "foundations/text/VectorArrayUtility.h"

using namespace DrelkGame;
using L = std::vector<std::string>;

TEST(StringUtilityTest, Tokenize) {
    struct Case {
        std::optional<std::string> text;
        std::string delimiters;
        bool trim, skipEmpty;
        std::optional<std::string> quotes;
        L expected;
    };
    // Null gives no pieces, while empty text gives one empty piece unless empties are skipped.
    // Trimming comes before skipping: " , a ,, b , " first becomes "", "a", "", "b", "" and then
    // "a", "b". With no delimiters the text comes back whole and untrimmed, even with trim set.
    const Case cases[] = {
        {std::nullopt, ",", false, false, std::nullopt, {}},
        {"", ",", false, false, std::nullopt, {""}},
        {"", ",", false, true, std::nullopt, {}},
        {"a,,b,", ",", false, false, std::nullopt, {"a", "", "b", ""}},
        {" a , b ", ",", false, false, std::nullopt, {" a ", " b "}},
        {" , a ,, b , ", ",", true, true, std::nullopt, {"a", "b"}},
        {" a,b ", "", true, true, std::nullopt, {" a,b "}},
        {"a;b,c", ";,", false, false, std::nullopt, {"a", "b", "c"}},
        {"x,\"y,z\",w", ",", false, false, "\"\"", {"x", "\"y,z\"", "w"}},
        {"x,\"y,z", ",", false, false, "\"\"", {"x", "\"y,z"}},          // an unclosed quote runs to the end
        {"f(a,(b,c)),d", ",", false, false, "()", {"f(a,(b,c))", "d"}},  // distinct pairs nest
        {"a\"b", "\"", false, false, "\"\"", {"a", "b"}},  // a delimiter that is also a quote splits
        {"甲，乙，丙", "，", false, false, std::nullopt, {"甲", "乙", "丙"}},  // full-width comma
        {"\u3000甲 ,乙\u00a0", ",", true, false, std::nullopt, {"甲", "乙"}},  // Unicode blanks trim
    };
    for (const Case& c : cases) {
        // The view borrows the case's own string, which outlives the call.
        std::optional<std::string_view> text =
            c.text ? std::optional<std::string_view>(*c.text) : std::nullopt;
        std::optional<std::string_view> quotes =
            c.quotes ? std::optional<std::string_view>(*c.quotes) : std::nullopt;
        EXPECT_EQ(StringUtility::Tokenize(text, c.delimiters, c.trim, c.skipEmpty, quotes), c.expected)
            << (c.text ? *c.text : "(null)");
    }
    std::vector<int> positions;
    EXPECT_EQ(StringUtility::FindDelimiterPositions("a,\"b,c\",d", ",", "\"\"", positions), 2);
    // The commas sit at 1, 4 and 7; the one at 4 is inside the quotes and is not reported. The
    // return value is the number of positions.
    EXPECT_EQ(positions, (std::vector<int>{1, 7}));
}

TEST(StringUtilityTest, CommaListsRoundTrip) {
    EXPECT_EQ(StringUtility::SplitCommaList(std::nullopt), L{});
    EXPECT_EQ(StringUtility::SplitCommaList("a,\"b,c\",d"), (L{"a", "\"b,c\"", "d"}));
    const L saved = {"10013", "", "x y", "10102"};
    // The joined text is "10013,,x y,10102", so the empty second entry has to survive as a piece
    // of its own.
    EXPECT_EQ(StringUtility::SplitCommaList(StringUtility::JoinWithComma(saved)), saved);

    EXPECT_EQ(StringUtility::SplitByDelimiter(std::nullopt, ","), L{});
    // A null or empty delimiter means no split at all: the text comes back as the single piece.
    EXPECT_EQ(StringUtility::SplitByDelimiter("a|b", std::nullopt), L{"a|b"});
    EXPECT_EQ(StringUtility::SplitByDelimiter("a|b", ""), L{"a|b"});
    EXPECT_EQ(StringUtility::SplitByDelimiter("a|\"b|c\"", "|"), (L{"a", "\"b", "c\""}));  // no quoting
}

TEST(StringUtilityTest, SplitQuoted) {
    struct Case {
        std::optional<std::string> text;
        bool trim;
        L expected;
    };
    // Unlike Tokenize, empty text yields no piece and a trailing delimiter adds none: "a,b," gives
    // two pieces here and would give three there. Quotes stay in the result. In 'a''b' the second
    // quote closes and the third opens again, so the comma after the fourth lies outside and
    // splits.
    const Case cases[] = {
        {std::nullopt, false, {}},
        {"", false, {}},
        {"a,b,", false, {"a", "b"}},
        {"a,,b", false, {"a", "", "b"}},
        {"'x,y',z", false, {"'x,y'", "z"}},
        {" a , 'b , c' ", true, {"a", "'b , c'"}},
        {"'a''b',c", false, {"'a''b'", "c"}},
    };
    for (const Case& c : cases) {
        std::optional<std::string_view> text =
            c.text ? std::optional<std::string_view>(*c.text) : std::nullopt;
        // The quote and the delimiter are single code points, not strings.
        EXPECT_EQ(StringUtility::SplitQuoted(text, U'\'', U',', c.trim), c.expected)
            << (c.text ? *c.text : "(null)");
    }
}

TEST(StringUtilityTest, Joining) {
    // Typed, so that the element type of the templates can be deduced; a bare nullptr would not
    // provide one.
    const std::vector<int>* none = nullptr;
    EXPECT_EQ(StringUtility::Join(none, ","), "null");
    EXPECT_EQ(StringUtility::JoinArrayWithComma(none), "null");
    EXPECT_EQ(StringUtility::JoinWithComma(std::vector<int>{}), "");
    EXPECT_EQ(StringUtility::JoinWithComma(std::vector<int>{1, 2, 3}), "1,2,3");
    // A null element joins as empty text but keeps both its separators, hence two blanks in the
    // middle.
    EXPECT_EQ(StringUtility::Join(std::list<std::optional<std::string>>{"a", std::nullopt, "c"}, " - "),
              "a -  - c");
    EXPECT_EQ(StringUtility::JoinArray(std::vector<double>{0.1, 2.0}, ";"), "0.1;2");
    EXPECT_EQ(StringUtility::Wrap("[", 5, "]"), "[5]");
    // With two arguments the same text goes on both sides.
    EXPECT_EQ(StringUtility::Wrap("*", "x"), "*x*");
}

TEST(StringUtilityTest, UnicodeEscapes) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"hi \\U0001F600!", "hi \xF0\x9F\x98\x80!"},
        {"\\u0001f600\\u00004E2D", "\xF0\x9F\x98\x80\xE4\xB8\xAD"},
        {"\\u4E2D only four", "\\u4E2D only four"},
        {"\\u0000D800", "\xEF\xBF\xBD"},  // a surrogate
        {"\\u00110000", "\xEF\xBF\xBD"},  // beyond Unicode
        {"\\x0001F600", "\\x0001F600"},
        {"tail \\u0001F60", "tail \\u0001F60"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtility::UnicodeRegexToString(c.in), c.out) << c.in;
    EXPECT_EQ(StringUtility::DecodeUnicodeEscape("\\u00000041"), "A");
}

TEST(StringUtilityTest, ControlCharEscapes) {
    EXPECT_EQ(StringUtility::UnescapeControlChars(std::nullopt), std::nullopt);
    // Known escapes are decoded; the unknown \q and the lone backslash at the end stay as written.
    EXPECT_EQ(*StringUtility::UnescapeControlChars("a\\tb\\r\\nc\\\\d\\qe\\"), "a\tb\r\nc\\d\\qe\\");
    // The input is two backslashes and an n. Reading from the left uses up the pair first, which
    // leaves a backslash and an n and not a line break.
    EXPECT_EQ(*StringUtility::UnescapeControlChars("\\\\n"), "\\n");
}

TEST(StringUtilityTest, InvariantNumbers) {
    struct Case {
        double value;
        const char* text;
    };
    // Plain digits hold from 0.0001 up to just below 1e15; outside that range the text uses an
    // exponent with a sign and at least two digits, as in 1E-05.
    const Case doubles[] = {
        {0.1, "0.1"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {123456.789, "123456.789"},
        {1e15, "1E+15"},
        {999999999999999.0, "999999999999999"},
        {1e20, "1E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : doubles) EXPECT_EQ(StringUtility::ToRoundTripString(c.value), c.text) << c.text;
    // Compared exactly, not within a tolerance: 0.1 + 0.2 must come back as 0.30000000000000004,
    // not as 0.3.
    for (double v : {0.1 + 0.2, 1.0 / 3.0, 6.02214076e23, 4.9e-324})
        EXPECT_EQ(std::strtod(StringUtility::ToRoundTripString(v).c_str(), nullptr), v);
    // Formatted at float precision; widened to double first, it would show 0.10000000149011612.
    EXPECT_EQ(StringUtility::ToInvariantString(0.1f), "0.1");
    EXPECT_EQ(StringUtility::ToInvariantString(true), "true");
    EXPECT_EQ(StringUtility::ToInvariantString(false), "false");
    EXPECT_EQ(StringUtility::ToInvariantString(int16_t{-7}), "-7");
    // This is 2^53 + 1, which a double cannot hold, so a detour through double would end in 992.
    EXPECT_EQ(StringUtility::ToInvariantString(int64_t{9007199254740993}), "9007199254740993");
}

TEST(StringUtilityTest, SmallTextOperations) {
    EXPECT_EQ(StringUtility::StripEnds("\"abc\""), "abc");
    EXPECT_EQ(StringUtility::StripEnds("ab"), "");
    // Each bracket takes three bytes in UTF-8, so the ends have to be cut by character and not by
    // byte.
    EXPECT_EQ(StringUtility::StripEnds("「中」"), "中");
    EXPECT_FALSE(StringUtility::HasVisibleText(std::nullopt));
    EXPECT_FALSE(StringUtility::HasVisibleText(" \t\u3000"));
    EXPECT_TRUE(StringUtility::HasVisibleText(" x "));
    // Groups are counted from the right, so the short one comes first, and a blank follows the
    // last group too. A group size of 0 leaves the text alone.
    EXPECT_EQ(StringUtility::GroupFromEnd("1234567", 3), "1 234 567 ");
    EXPECT_EQ(StringUtility::GroupFromEnd("123", 0), "123");
    EXPECT_EQ(StringUtility::SplitCamelCase("SplitCamelCase"), "Split camel case");

    struct Case {
        std::optional<std::string> text;
        std::string name;
        int count;
        bool ok;
    };
    // A name without "=" counts as 1. "coin=7=9" reads the 7 and ignores the rest. When the number
    // is not readable or exceeds an int, the result is false, yet the name is still set and the
    // count is 0.
    const Case cases[] = {
        {std::nullopt, "", 0, false},    {"", "", 0, false},
        {"coin", "coin", 1, true},       {"coin=25", "coin", 25, true},
        {"coin= -3 ", "coin", -3, true}, {"coin=x", "coin", 0, false},
        {"coin=7=9", "coin", 7, true},   {"coin=99999999999", "coin", 0, false},
    };
    for (const Case& c : cases) {
        // Start values that no case expects, so the checks below show that both outputs are
        // written even on failure.
        std::string name = "?";
        int count = -99;
        std::optional<std::string_view> text =
            c.text ? std::optional<std::string_view>(*c.text) : std::nullopt;
        EXPECT_EQ(StringUtility::ParseNameCount(text, name, count), c.ok) << (c.text ? *c.text : "(null)");
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(count, c.count);
    }
}

TEST(StringUtilityTest, CollectionHelpers) {
    std::vector<int> none;
    int calls = 0;
    // Comparing addresses proves that the same container comes back, not a copy.
    EXPECT_EQ(&ForEachExtension::ForEach(none, [&](int) { ++calls; }), &none);
    EXPECT_EQ(calls, 0);
    std::vector<int> some = {1, 2, 3};
    int sum = 0;
    ForEachExtension::ForEach(some, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 6);

    std::vector<Engine::Vector3> path = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(&VectorArrayUtility::Reverse(path), &path);
    EXPECT_EQ(path, (std::vector<Engine::Vector3>{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
}
