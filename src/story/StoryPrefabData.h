#pragma once
// The content of a phone screen; the phone screens derive their own kinds from it.
#include <string>

namespace DrelkGame {

class StoryPrefabData {
  public:
    virtual ~StoryPrefabData() = default;
    std::string objectId;
};

}  // namespace DrelkGame
