#pragma once
// The content of a phone screen; the phone screens derive their own kinds from it.
#include <string>

#include <nlohmann/json.hpp>

namespace DrelkGame {

class StoryPrefabData {
  public:
    virtual ~StoryPrefabData() = default;
    std::string objectId;
    // The fields of the kinds that derive from it, as written in the story file.
    nlohmann::json fields = nlohmann::json::object();
};

}  // namespace DrelkGame
