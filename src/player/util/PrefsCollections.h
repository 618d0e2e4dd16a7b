#pragma once
// A list of texts kept as one preference text, the items joined by ",". An empty or missing list
// is kept as a fixed sentinel, so it reads back as an empty list rather than as the default.
#include <string>
#include <vector>

namespace DrelkGame {

class PrefsCollections {
  public:
    static constexpr const char* EmptySentinel = "<empty-list>";

    // `defaultList` when the key is absent; empty for the sentinel; else the stored items.
    static std::vector<std::string> LoadStringList(const std::string& key,
                                                   std::vector<std::string> defaultList);
    static void SaveStringCollection(const std::string& key, const std::vector<std::string>* collection);
    static void SaveStringCollection(const std::string& key, const std::vector<std::string>& collection) {
        SaveStringCollection(key, &collection);
    }
};

}  // namespace DrelkGame
