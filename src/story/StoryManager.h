#pragma once
// The story player of the story scene, on its root object "StoryManager": reports the start and
// end of play, remembers the chapter in "last_chapter_id" and starts the part player. In test mode
// it shows the "TestButton" beside the part player, which opens the debug dialog.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/MonoBehaviour.h"
#include "story/StoryPart.h"

namespace DrelkGame {

class StoryPartUI;

class StoryManager : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kLastChapterKey = "last_chapter_id";
    static constexpr const char* kTestButton = "TestButton";

    // design names
    // Path of the part player from the scene's roots.
    std::string storyPartUI = "Canvas/StoryPart";
    std::shared_ptr<const StoryPart> storyPart;
    const StoryScene* CurrentScene = nullptr;
    const StoryTalk* CurrentTalk = nullptr;
    // Where Play starts: the talk the player reached before the game was stopped (StoryPlace);
    // none starts the part from its beginning. Set by the story procedure before Play.
    int32_t resumeSceneIndex = 0;
    std::string resumeTalkId;

    // Leaves the story at once, as the story procedure's end of story does; set by the story
    // procedure while it runs. The skip button uses it.
    static inline std::function<void()> SkipToStoryEnd;

    static StoryManager* Instance() { return s_Instance.get(); }
    static int32_t realLastChapterId();  // design name
    static void SetRealLastChapterId(int32_t id);

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;

    void Play(bool testMode, std::function<void()> endAction);
    void StopStory();
    void ShowDebugDialog();
    int PlayCount() const { return m_Plays; }
    // The state of the last start report: "", "normal" or "error".
    const std::string& lastStartState() const { return m_LastState; }
    // The story-play reports of this manager so far (start, then end), as the tracker built them.
    const std::vector<nlohmann::json>& playReports() const { return m_Reports; }
    StoryPartUI* partUI() const;

  private:
    static inline Engine::Ref<StoryManager> s_Instance;
    void Report(const std::string& action, const std::string& lastChapter, const std::string& state);
    void ShowTestButton(StoryPartUI& part);

    int m_Plays = 0;
    std::vector<nlohmann::json> m_Reports;
    std::string m_LastState;
};

}  // namespace DrelkGame
