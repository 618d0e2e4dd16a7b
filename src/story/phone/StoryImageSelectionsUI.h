#pragma once
// The picture choice: a large picture and a banner of option cells. A tap on a cell shows its
// picture and marks it; confirming hides the marks, shows the sparkle, fades the banner out and
// 3 s later goes on with the chosen option's next talk.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "story/StoryPrefabUI.h"
#include "story/phone/StoryPhoneData.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace DrelkGame {

class StoryImageSelectionUI : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    // design names
    std::string Desc = "Desc";
    std::string Icon = "Icon";
    std::string SelectedBg = "Selected";
    std::string button;

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void Init(const StoryImageSelection* selection,
              std::function<void(const StoryImageSelection*)> clickAction);
    void OnClick();
    void SetSelected(bool isSelected);
    const StoryImageSelection* Selection() const { return m_Selection; }  // design name

  private:
    const StoryImageSelection* m_Selection = nullptr;
    std::function<void(const StoryImageSelection*)> m_ClickAction;
};

class StoryImageSelectionsUI : public StoryPrefabUI {
  public:
    // design names
    std::string ConfirmBtn = "Confirm";
    static constexpr float kConfirmGap = 10.0f;  // between the banner and the confirm button under it
    std::string Img = "Picture";
    std::string SelectionPrefab = "Banner/Cells/Template";
    std::string ParticleObj = "Sparkle";
    std::string SelectionsHGroup = "Banner/Cells";
    std::string SelectionsBanner = "Banner";

    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void StartPrefab(const StoryTalk* storyTalk, const StoryTalk* lastTalk,
                     std::function<void()> endAction) override;
    void EndPrefab(const StoryTalk* storyTalk, const StoryTalk* nextTalk,
                   std::function<void()> endCompletedAction) override;
    void OnClickSelections(const StoryImageSelection* clickedSelection);
    void OnConfirmBtnClick();

    // The picture's size that covers a canvas of `canvasPixels` at `scaleFactor`, proportions kept.
    static Engine::Vector2 FitSize(Engine::Vector2 sprite, Engine::Vector2 canvasPixels, float scaleFactor);
    // The banner's vertical position: (reference height - canvas height in units) / 2.
    static float BannerY(float referenceHeight, float canvasPixelHeight, float scaleFactor);

    const StoryImageSelection* chosenSelection() const { return m_Chosen; }                 // design name
    const std::vector<StoryImageSelectionUI*>& selectionUIList() const { return m_Cells; }  // design name
    bool confirmed() const { return m_Confirmed; }

  private:
    void AdjustBannerPosition();
    void FitImageToScreen();
    void FadeBanner(bool in);
    Engine::Coroutine FinishAfterConfirm();

    Engine::GameObject* m_Confirm = nullptr;
    Engine::Image* m_Img = nullptr;
    Engine::GameObject* m_CellTemplate = nullptr;
    Engine::GameObject* m_Particle = nullptr;
    Engine::RectTransform* m_CellGroup = nullptr;
    Engine::RectTransform* m_Banner = nullptr;
    const StoryImageSelections* m_Data = nullptr;
    const StoryImageSelection* m_Chosen = nullptr;
    std::vector<StoryImageSelectionUI*> m_Cells;
    std::function<void()> m_EndAction;
    bool m_Confirmed = false;
    Engine::Sequence m_Fade;
};

}  // namespace DrelkGame
