#pragma once
// Manual or automatic story play; in memory only, back to manual whenever a part starts.
namespace DrelkGame {

enum class StoryPlayMode { Manual = 0, Auto = 1 };

class StoryPlaySettings {
  public:
    static inline StoryPlayMode PlayMode = StoryPlayMode::Manual;
};

}  // namespace DrelkGame
