/*
 * Checks the limits JsonBounds puts on a text (bytes, depth, number of values, whole 32-bit
 * numbers) and the range checks of JsonInteger and JsonFits. A refused text must come back as a
 * discarded value with a reason, and a number out of range must throw or answer false.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/core/JsonInteger.h"

using Engine::JsonBounds;

// Each bound refuses past it and names itself; at the bound the text reads.
TEST(JsonBoundsTest, EachBoundRefusesPastItAndSaysWhich) {
    const JsonBounds b{64, 3, 6};
    struct Case {
        std::string text;
        const char* why;  // "" reads
    };
    // The pairs sit on either side of a bound. An array counts as a value itself, so five numbers
    // make 6 and a sixth makes 7; 62 spaces and two brackets are 64 bytes.
    const Case cases[] = {
        {"[[[1]]]", ""},
        {"[[[[1]]]]", "nests deeper than 3 levels"},
        {"[1,2,3,4,5]", ""},
        {"[1,2,3,4,5,6]", "holds more than 6 values"},
        {"[" + std::string(62, ' ') + "]", ""},
        {"[" + std::string(63, ' ') + "]", "bytes long, more than 64"},
        {"[1e30, -5, 1.5]", ""},
        {"[1,", "is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        nlohmann::json j = b.Parse(c.text, &why);
        EXPECT_EQ(j.is_discarded(), *c.why != '\0');
        // Searching for "" succeeds at position 0, so this line decides only the refused cases.
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    // Files of 32-bit fields take whole numbers of 32 bits only.
    const JsonBounds ints{64, 3, 6, true};
    EXPECT_EQ(ints.Check("[2147483647, -2147483648]"), "");
    EXPECT_NE(ints.Check("[2147483648]"), "");
    EXPECT_NE(ints.Check("[1.5]"), "");
}

TEST(JsonBoundsTest, IntegersPastTheirTypeAreRefusedNotConverted) {
    using nlohmann::json;
    EXPECT_EQ(Engine::JsonInteger<int>(json(2147483647)), 2147483647);
    EXPECT_EQ(Engine::JsonInteger<int>(json(-7.9)), -7);  // a fraction is cut, as the library cuts it
    for (const json& v : {json(1e30), json(-1e300), json(2147483648LL), json(18446744073709551615ULL)}) {
        SCOPED_TRACE(v.dump());
        EXPECT_FALSE(Engine::JsonFits<int>(v));
        EXPECT_THROW(Engine::JsonInteger<int>(v), std::out_of_range);
    }
    EXPECT_TRUE(Engine::JsonFits<int64_t>(json(9223372036854775807LL)));
    // The largest int64_t is about 9.22e18, so 9.3e18 lies just past it.
    EXPECT_FALSE(Engine::JsonFits<int64_t>(json(9.3e18)));
    EXPECT_FALSE(Engine::JsonFits<uint32_t>(json(-1)));
    EXPECT_EQ(Engine::JsonInteger(json{{"a", 3}}, "a", 0), 3);
    EXPECT_EQ(Engine::JsonInteger(json{{"a", nullptr}}, "b", 9), 9);
}
