#pragma once
// The home scene's background: the chapter's picture (or the wardrobe character's), swapped when
// the wardrobe changes the character or the background, the cat, and the tile collect activity's
// button and bubble, whose two pictures take turns every 3 seconds.
//
// It sits on the object the home camera scales ("HomeBgCanvas"). Template fields are paths below
// it; bgHeight is the picture's height in world units, whatever its pixel size, so that a picture
// taller and wider than the screen covers every camera view.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"
#include "engine/time/Timer.h"
#include "shell/event/EventDelegate.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace DrelkGame {

class HomeBg : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
  public:
    static constexpr const char* kStoryLine1Bg = "DressUp/VezaNew/Common/homebg_veza_story1";
    static constexpr float kBubbleDelay = 1.5f, kBubblePeriod = 3.0f, kSwapSeconds = 0.25f;

    // design names; paths below the component's object
    std::string BgImage = "BgImage";
    std::string CollectBtn = "CollectBtn";
    std::string CollectImg = "CollectImg";
    std::string fishImg = "CollectImg/Fish";
    std::string prizeImg = "CollectImg/Prize";
    std::string catObj = "Cat";
    float bgHeight = 26.0f;

    // The picture path of the home background rule: story line 1 in the experiment's later groups,
    // else the current chapter's.
    static std::string HomeBgPath();

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ChangeWardrobe(const EventArgs& args);
    void UpdateCollectActivity(const EventArgs& args = {});
    void RefreshBubble(const EventArgs& args);
    void UpdateCatState(const EventArgs& args);
    void ChangeWardrobeBg(const EventArgs& args);
    void ClickCollect();
    // The collect button is the one object below with a collider: a tap on it reaches here.
    void OnPointerClick(Engine::PointerEventData& e) override;
    void RefreshImg(float seconds);
    void ShowBubble(bool show);

    // Loads the picture of a path and shows it; false (and the old picture kept) when it does not
    // load or the path leaves the data folder.
    bool ShowPicture(const std::string& path);
    bool ShowFish() const { return showFish; }

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    Engine::Coroutine BubbleSequence();
    void SetPicture(const std::shared_ptr<Engine::Sprite>& sprite);

    bool showFish = true;
    Engine::Timer m_timer;
    bool m_Registered = false;
};

}  // namespace DrelkGame
