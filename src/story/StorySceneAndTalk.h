#pragma once
// A (scene, talk) pair: a jump target. The empty pair means the story goes on.
namespace DrelkGame {

class StoryScene;
class StoryTalk;

class StorySceneAndTalk {
  public:
    const StoryScene* scene = nullptr;
    const StoryTalk* talk = nullptr;

    bool empty() const { return !scene && !talk; }
    bool operator==(const StorySceneAndTalk& o) const { return scene == o.scene && talk == o.talk; }
};

// An authored skip stretch; playback does not act on it.
struct StorySkipArea {
    StorySceneAndTalk start;
    StorySceneAndTalk end;
};

}  // namespace DrelkGame
