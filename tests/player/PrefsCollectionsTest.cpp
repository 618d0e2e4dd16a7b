/*
 * Checks how lists and JSON models survive a trip through string storage: PrefsCollections packs
 * string lists, PrefsDefaults writes a default on the first read, and JsonListHelper wraps a list
 * in an object under the key Items. The malformed inputs tried here give an empty result and one
 * log entry instead of an exception.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "player/model/DressUpChapterSectionModel.h"
#include "player/util/JsonListHelper.h"
#include "player/util/PrefsCollections.h"
#include "player/util/PrefsDefaults.h"
#include "support/PlayerTestFixture.h"

using namespace DrelkGame;
using Strings = std::vector<std::string>;

namespace {

class PrefsCollectionsTest : public PlayerTest {};

TEST_F(PrefsCollectionsTest, StringListsRoundTripAndAnEmptyListIsNotTheDefault) {
    const Strings fallback{"default"};
    EXPECT_EQ(PrefsCollections::LoadStringList("list", fallback), fallback) << "absent key";
    // Items holding a comma, quotes or the sentinel itself read back as they were.
    for (const Strings& list :
         {Strings{}, Strings{"a"}, Strings{"a", "", "b"}, Strings{"\"x,y\"", "z"}, Strings{"a,b", "c"},
          Strings{PrefsCollections::EmptySentinel}, Strings{"say \"hi\"", "\"", ","}}) {
        PrefsCollections::SaveStringCollection("list", list);
        EXPECT_EQ(PrefsCollections::LoadStringList("list", fallback), list);
    }
    // A null collection is stored as an empty list, so the key exists and the fallback is not
    // used.
    PrefsCollections::SaveStringCollection("list", nullptr);
    EXPECT_EQ(PrefsCollections::LoadStringList("list", fallback), Strings{});
}

TEST_F(PrefsCollectionsTest, DefaultsAreStoredOnFirstRead) {
    EXPECT_EQ(PrefsDefaults::GetStringOrDefault("k", "first"), "first");
    // The first read stored its default, so a different default no longer matters.
    EXPECT_EQ(PrefsDefaults::GetStringOrDefault("k", "second"), "first");
    // With the key absent the call stores the default text but still returns no object.
    EXPECT_EQ(PrefsDefaults::GetJsonObject<DressUpRowModel>("row", "{\"taskId\": 1}"), std::nullopt);
    EXPECT_TRUE(Engine::Preferences::HasKey("row"));
    Engine::Preferences::SetString("row", R"({"taskId": 12, "taskToast": ["hi"]})");
    EXPECT_EQ(PrefsDefaults::GetJsonObject<DressUpRowModel>("row", "").value().taskId, 12);
    // The first text is broken JSON; the second parses but holds text where taskId needs a number.
    for (const char* bad : {"{", R"({"taskId": "twelve"})"}) {
        logs.clear();
        Engine::Preferences::SetString("row", bad);
        EXPECT_EQ(PrefsDefaults::GetJsonObject<DressUpRowModel>("row", ""), std::nullopt) << bad;
        EXPECT_EQ(logs.size(), 1u);
    }
}

TEST_F(PrefsCollectionsTest, JsonListsAreWrappedInItems) {
    const std::string json = JsonListHelper::ToJson(Strings{"a", "b"});
    EXPECT_EQ(nlohmann::json::parse(json), nlohmann::json::parse(R"({"Items": ["a", "b"]})"));
    EXPECT_EQ(JsonListHelper::FromJsonCopy<std::string>(json), (Strings{"a", "b"}));
    EXPECT_NE(JsonListHelper::ToJson(Strings{"a"}, true).find('\n'), std::string::npos);
    const std::vector<DressUpChapterSectionModel> sections =
        JsonListHelper::FromJson<DressUpChapterSectionModel>(
            R"({"Items": [{"num": 2, "list": [{"taskId": 5}]}]})");
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].list.at(0).taskId, 5);
    // These fail in three ways: no text at all, an array at the root, and an Items value that is
    // not a list.
    for (const char* bad : {"", "[1]", R"({"Items": 3})"}) {
        logs.clear();
        EXPECT_TRUE(JsonListHelper::FromJson<std::string>(bad).empty()) << bad;
        EXPECT_EQ(logs.size(), 1u) << bad;
    }
    // An object without Items counts as an empty list.
    EXPECT_TRUE(JsonListHelper::FromJson<std::string>("{}").empty());
}

}  // namespace
