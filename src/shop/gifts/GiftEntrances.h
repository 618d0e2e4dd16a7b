#pragma once
// The home page's gift entrances, each a component on the area of the home page that holds its
// button, which it shows and hides:
// - NewPlayerGiftEntrance: the new player gift's remaining time while it runs; a tap opens it.
// - SpecialGiftEntry: while the special gift is open, with its time.
// - StoryGfitEntry: while a story gift is on sale, with its time and a red dot until the first
//   tap, which opens the story gift dialog.
//
// Template fields are paths below the component's object.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/time/Timer.h"

namespace DrelkGame {

class NewPlayerGiftManager;

class NewPlayerGiftEntrance : public Engine::MonoBehaviour {
  public:
    std::string entrance = "newPlayerGiftEntrance";
    std::string timeText = "newPlayerGiftEntrance/Label";

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCountDown(float cd);

  private:
    Engine::Ref<NewPlayerGiftManager> m_Gift;
    uint64_t m_Listener = 0;
};

class SpecialGiftEntry : public Engine::MonoBehaviour {
  public:
    std::string button = "specialGiftEntrance";
    std::string m_CoundDown = "specialGiftEntrance/Label";  // design name

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnClick() {}

  private:
    void UpdateTime();
    Engine::Timer m_Timer;
};

class StoryGfitEntry : public Engine::MonoBehaviour {  // design name
  public:
    std::string button = "storyGiftEntrance";
    std::string m_RedPoint = "storyGiftEntrance/RedPoint";  // design name
    std::string m_CoundDown = "storyGiftEntrance/Label";    // design name

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void RefreshBtn(float elapsed = 0);
    void OnClickStoryGift();

  private:
    Engine::Timer m_timer;  // design name
};

}  // namespace DrelkGame
