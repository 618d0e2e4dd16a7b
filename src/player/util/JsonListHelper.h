#pragma once
// Lists as JSON: a list is written as the object of a wrapper, {"Items": [...]}, the form the
// game's stores and caches keep. Text that does not read gives an empty list and a log line.
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace DrelkGame {

class JsonListHelper {
  public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;  // design name
    };

    // The list inside the wrapper the text holds.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Engine::Log::Error("JsonListHelper: the text is not a JSON object; an empty list is used");
            return {};
        }
        auto it = j.find("Items");
        if (it == j.end() || it->is_null()) return {};
        try {
            return it->template get<std::vector<T>>();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("JsonListHelper: the items do not read (") + e.what() +
                               "); an empty list is used");
            return {};
        }
    }
    // A new list holding the parsed items in order.
    template <class T>
    static std::vector<T> FromJsonCopy(std::string_view json) {
        std::vector<T> items = FromJson<T>(json);
        return std::vector<T>(items.begin(), items.end());
    }
    template <class T>
    static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
        nlohmann::json j = nlohmann::json::object();
        j["Items"] = list;
        return j.dump(prettyPrint ? 4 : -1);
    }
};

}  // namespace DrelkGame
