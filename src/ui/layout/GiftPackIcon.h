#pragma once
// A gift box on a progress track: locked, waiting to be opened (glow and dot, nudged by a looping
// glow-and-shake), or opened (ticked). Its owner sets the tap handler and calls Init.
//
// Template fields: the four images are paths below the icon; iconClose and iconOpen are sprite keys.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Sequence.h"

namespace DrelkGame {

class GiftPackIcon : public Engine::MonoBehaviour {
  public:
    // design names
    std::string imageIcon = "Icon";
    std::string imageLight = "Light";
    std::string imageDot = "Dot";
    std::string imageTrick = "Tick";
    std::string iconClose = "atlas/GiftPack:box_closed";
    std::string iconOpen = "atlas/GiftPack:box_open";
    std::function<void(GiftPackIcon*)> OnClick;
    Engine::Sequence AnimaSequence;

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(int index, bool unlock, bool hastrick);
    void ShowOpen();
    void ShowClose(bool isTrick);
    void ClickThis();
    void TryNotifyRedDot();

    int Index() const { return m_Index; }
    void SetIndex(int v) { m_Index = v; }
    bool UnLock() const { return m_UnLock; }
    void SetUnLock(bool v) { m_UnLock = v; }
    bool HasTrick() const { return m_HasTrick; }
    void SetHasTrick(bool v) { m_HasTrick = v; }
    // How many nudge sequences this icon has started (one runs at a time).
    int SequencesStarted() const { return m_Started; }

  private:
    Engine::GameObject* Obj(const std::string& path) const;
    void SetSprite(const std::string& key);

    int m_Index = 0;
    bool m_UnLock = false;
    bool m_HasTrick = false;
    int m_Started = 0;
};

}  // namespace DrelkGame
