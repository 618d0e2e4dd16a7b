// The come-back gift records as the back-gift feature reads them, and their place in the saved
// task configuration.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "player/model/ComeBackGift.h"
#include "player/model/TasksDiamondConfigModel.h"

using namespace DrelkGame;

namespace {

// A JSON null stands for no gift at all and becomes an empty optional, since a record cannot be
// read from it.
std::optional<ComeBackGift> Read(const char* text) {
    nlohmann::json j = nlohmann::json::parse(text);
    if (j.is_null()) return std::nullopt;
    return j.get<ComeBackGift>();
}

// A fragment, not a whole document: each case puts it inside its own sign_in object and closes the
// braces. Day 4 has no prizes key and day 5 an empty list, two ways of having nothing to give.
const char* kSevenDays =
    R"("gift": [{"day": 1, "prizes": [{"id": 3, "num": 100}]}, {"day": 2, "prizes": [{"id": 3, "num": 200}]},
    {"day": 3, "prizes": [{"id": 2, "num": 30}]}, {"day": 4}, {"day": 5, "prizes": []}, {"day": 6, "prizes": [{"id": 3, "num": 600}]},
    {"day": 7, "prizes": [{"id": 3, "num": 700}]}])";

// The index is sign_day less one: day 3 gives index 2 and its prize of 30, while day 8 gives 7,
// past the seven entries, and so no prizes. With sign-in off, countdown, index and round read 0
// whatever is stored, and index 0 still yields day 1's 100.
TEST(ComeBackGiftTest, ReadingsFollowTheFlagsAndTheDay) {
    const std::string days = kSevenDays;
    struct Case {
        const char* what;
        std::string config;
        bool on;
        int countdown, index, round;
        int prize;  // the first prize's count today; 0: none
    } cases[] = {
        {"none", "null", false, 0, 0, 0, 0},
        {"sign-in off: day 1's prizes",
         R"({"enable": true, "sign_in_enable": false, "sign_in": {"sign_day": 3, "round": 2, )" + days + "}}",
         false, 0, 0, 0, 100},
        {"day 3 of seven",
         R"({"enable": true, "sign_in_enable": true, "sign_in": {"countdown": 600, "sign_day": 3, "round": 2, )" +
             days + "}}",
         true, 600, 2, 2, 30},
        {"day 8 of seven",
         R"({"enable": true, "sign_in_enable": true, "sign_in": {"sign_day": 8, )" + days + "}}", true, 0, 7,
         0, 0},
        {"a day without prizes",
         R"({"enable": true, "sign_in_enable": true, "sign_in": {"sign_day": 4, )" + days + "}}", true, 0, 3,
         0, 0},
        {"an empty prize list",
         R"({"enable": true, "sign_in_enable": true, "sign_in": {"sign_day": 5, )" + days + "}}", true, 0, 4,
         0, 0},
        {"on without a sign-in reads as off", R"({"enable": true, "sign_in_enable": true})", false, 0, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ComeBackGift> config = Read(c.config.c_str());
        ComeBackGiftReading reading(config);
        EXPECT_EQ(reading.IsOn(), c.on);
        EXPECT_EQ(reading.Countdown(), c.countdown);
        EXPECT_EQ(reading.TodayIndex(), c.index);
        EXPECT_EQ(reading.Round(), c.round);
        const auto* prizes = reading.TodayPrizes();
        // Taking the first element relies on a rule: an empty list is reported as null, just like
        // a missing one.
        EXPECT_EQ(prizes ? (*prizes)[0].num : 0, c.prize);
    }
}

TEST(ComeBackGiftTest, TheSavedConfigurationComesThroughASaveUnchanged) {
    // The three closing braces end sign_in, back_gift and the whole configuration.
    const nlohmann::json saved =
        nlohmann::json::parse(std::string(R"({"story_gift": null, "coin_task": null, "special_gift": null,
        "sign_in": null, "story_task_prop": null, "back_gift": {"enable": true, "sign_in_enable": true, "type": "daily",
        "prizes": [{"id": 2, "num": 5}], "sign_in": {"can_sign": true, "countdown": 0, "round": 1, "sign_day": 2, )") +
                              kSevenDays + "}}}");
    TasksDiamondConfigModel model = saved.get<TasksDiamondConfigModel>();
    ASSERT_TRUE(model.back_gift.has_value());
    // Model to JSON and back must give an equal model.
    EXPECT_EQ(nlohmann::json(model).get<TasksDiamondConfigModel>(), model);
    // Looked up in the JSON itself: a field skipped both in reading and in writing would leave the
    // two models equal.
    EXPECT_EQ(nlohmann::json(model)["back_gift"]["type"], "daily");
    // A bundle without one has no come-back gift.
    EXPECT_FALSE(nlohmann::json::parse("{}").get<TasksDiamondConfigModel>().back_gift.has_value());
}

}  // namespace
