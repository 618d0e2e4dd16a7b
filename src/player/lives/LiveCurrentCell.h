#pragma once
// The lives cell of the top bar: the life count with its icon (the unlimited picture while lives
// cost nothing), and under it the full label or the countdown to the next life. Its add button
// opens the get-life dialog. It also holds the play action that takes the player from a screen
// into the tile game when a life is there, and otherwise through the get-life dialog.
//
// Template fields: LiveIcon, FullText, LiveText and CDText are paths below the cell; LiveSprite and
// NoConsumeSprite are sprite keys.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "shell/event/EventDelegate.h"

namespace Engine {
class Transform;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace DrelkGame {

class LiveCurrentCell : public Engine::MonoBehaviour {
  public:
    static constexpr float RefreshPeriod = 0.3f;

    std::string LiveIcon = "LiveIcon";           // design name
    std::string LiveSprite;                      // design name
    std::string NoConsumeSprite;                 // design name
    std::string FullText = "FullText";           // design name
    std::string LiveText = "LiveIcon/LiveText";  // design name
    std::string CDText = "CDText";               // design name
    // The add-life button below the cell; empty for none.
    std::string AddButton = "BtnAdd";

    // The shipped cell (data/ui/LiveCurrentCell.json) under `parent`, for any top bar that holds
    // one; null (logged) when the template is missing.
    static LiveCurrentCell* Create(Engine::Transform* parent);
    static constexpr const char* TemplateFile = "ui/LiveCurrentCell.json";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnClickAddLive();
    // The play callback handed to the get-life dialog.
    static void StartLevelFromLifeDialog();
    // The play action of the level start request.
    static void OnGoalDialogPlayClick();
    // Starts a level the tile game's way (its level flow); the boot registers it at start-up.
    // Without one the play action runs at once.
    using LevelStarter = void (*)(int level, const std::string& source, std::function<void()> play,
                                  std::function<void()> close);
    static void SetLevelStarter(LevelStarter starter) { s_LevelStarter = starter; }

    void OnLiveCountChanged(const EventArgs& args = {});
    void OnCountDownTypeChanged(const EventArgs& args = {});

    Engine::Image* Icon() const { return m_Icon.get(); }
    const std::shared_ptr<Engine::Sprite>& LiveSpriteObject() const { return m_LiveSprite; }
    const std::shared_ptr<Engine::Sprite>& NoConsumeSpriteObject() const { return m_NoConsumeSprite; }

  private:
    Engine::Coroutine RebuildParentLayouts();
    Engine::Text* FindText(const std::string& path) const;
    // Into the tile game through the screen transition.
    static void EnterTileGame();

    static inline LevelStarter s_LevelStarter = nullptr;

    float refreshTimer = 0.0f;  // design name
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_FullText;
    Engine::Ref<Engine::Text> m_LiveText;
    Engine::Ref<Engine::Text> m_CDText;
    std::shared_ptr<Engine::Sprite> m_LiveSprite;
    std::shared_ptr<Engine::Sprite> m_NoConsumeSprite;
};

}  // namespace DrelkGame
