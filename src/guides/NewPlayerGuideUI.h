#pragma once
// Form 10011: the guide overlay. It dims the screen, leaves a hole over one object of another open
// form (touches pass only through the hole), points a bouncing arrow at an object of that form and
// shows a tip beside a head. The screens that own the guided controls decide when a step is due
// and call a show entry; the step closes with CloseGuide when the player has done what it asks,
// which advances and saves the packed guide status and raises NewUserGuideStatusChanged (501).
// Callers never hold the form: everything but the form's own handlers is static.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "player/model/UserModel.h"
#include "shell/ui/UGuiForm.h"
#include "shell/ui/UIFormType.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

namespace Framework {
class UIComponent;
}

namespace DrelkGame {

class MultiRect;

class NewPlayerGuideUI : public UGuiForm {
  public:
    using NewPlayerGuideStep = UserModel::NewPlayerGuideStep;
    static constexpr int FormId = 10011;

    // design names: the template's parts
    static constexpr const char* multiRectPath = "Holes";
    static constexpr const char* revertMaskPath = "Holes/Dim";
    static constexpr const char* closeBtnPath = "Holes/CloseBtn";
    static constexpr const char* arrowOuterPath = "ArrowOuter";
    static constexpr const char* arrowInnerPath = "ArrowOuter/ArrowInner";
    static constexpr const char* guideTipsPath = "GuideTips";
    static constexpr const char* guideTipsContentPath = "GuideTips/Content";
    static constexpr const char* IconPath = "GuideTips/Icon";
    static constexpr const char* VezaHeadPath = "Heads/VezaHead";
    static constexpr const char* WileyHeadPath = "Heads/WileyHead";
    static constexpr const char* BryanHeadPath = "Heads/BryanHead";

    static inline bool IsShowing = false;            // design name
    static inline bool WardrobeGuideActive = false;  // design name

    static void OpenGuide(NewPlayerGuideStep status, UIFormType uiForm, const std::string& focusObjPath,
                          const std::string& arrowPointToObjPath, const std::string& source,
                          NewPlayerGuideStep currentDimen, NewPlayerGuideStep nextDimen,
                          bool closeByClickAnyWhere, bool forceClose, bool showArrow);
    static bool CloseGuide(NewPlayerGuideStep status, NewPlayerGuideStep currrentDimen,  // design name
                           NewPlayerGuideStep nextDimen, bool closeByAnyWhere);
    static void CloseGuideForceWithDontSaveData(NewPlayerGuideStep status);
    static void ChangeOrderLayerBecauseWardrobeOne();

    // The show entries, one per guide step (the guided form's paths are this game's own).
    static void ShowTaskGuide1();
    static void ShowTaskItemGuide1();
    static void ShowThreeMatchGuide1();
    static void ShowThreeMatchGuide2();
    static void ShowTaskGuide2();
    static void ShowTaskItemGuide2();
    static void ShowWileyOfficeTaskGuide1();
    static void ShowWileyOfficeTaskItemGuide1();
    static void ShowOutsideBoosterGuide();
    static void ShowWinStreakStartGuide();
    static void ShowWinStreakBoxTipGuide();
    static void ShowWinStreakMoveToBoxGuide();
    static void ShowFantasyPassStartGuide(UIFormType uiFormType);
    static void ShowFantasyPassFirstRewardGuide(UIFormType uIFormType);  // design name
    static void ShowFantasyPassBeatLevelGuide(UIFormType uIFormType);    // design name
    static void ShowFantasyPassClickVipGuide(UIFormType uIFormType);     // design name
    static void ShowDailyTask();
    static void ShowThirtyDaySignInFirstRewardGuide(UIFormType uIFormType);  // design name
    static void ShowThirtyDaySignInCloseGuide(UIFormType uIFormType);        // design name
    static void ShowSignInGuide();
    static void ShowWardrobeGuide1();
    static void ShowWardrobeGuide2(const std::string& itemName);
    static void ShowWardrobeGuide3();
    static void ShowWardrobeGuide4();
    static void ShowWardrobeGuide5();
    static void ShowCollectGuide();

    void OnClickScreen() {}

    // Every frame (GuideStepWatch): opens the asked-for step once its form is clear, closes an open
    // step without completing it while its form is covered or gone, and forgets a step no longer
    // due. A step never shows over another overlay nor where its form is not.
    static void KeepStepInTurn(Framework::UIComponent* ui);
    // Whether a step was asked for and is not yet closed (it may be waiting for its form).
    static bool StepAsked() { return !s_Asked.empty(); }
    // Whether that step is asked for (shown or waiting).
    static bool StepAsked(NewPlayerGuideStep status, NewPlayerGuideStep currentDimen);
    // A step its screen has seen done without a close of its own: it no longer waits, and its
    // overlay goes if it shows.
    static void ForgetStep(NewPlayerGuideStep status, NewPlayerGuideStep currentDimen);
    // The UI is going (quit, a new session): no step waits any more.
    static void ForgetAskedStep() {
        s_Asked.clear();
        s_Open.reset();
    }

    // What the open step is (for the driver and tests).
    NewPlayerGuideStep status() const { return m_Status; }
    NewPlayerGuideStep currentDimen() const { return m_CurrentDimen; }
    const std::string& source() const { return m_Source; }

  protected:
    void Awake() override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

  private:
    struct AskedStep {
        std::vector<std::any> data;
        UIFormType form;
        NewPlayerGuideStep status, currentDimen, nextDimen;
    };
    static bool StillDue(const AskedStep& step);
    static void OpenAsked(Framework::UIComponent* ui, const AskedStep& step);
    static void Forget(NewPlayerGuideStep status, NewPlayerGuideStep currentDimen);
    // The steps asked for, oldest first; kept while they wait and while they show.
    static inline std::vector<AskedStep> s_Asked;
    // The step the overlay was opened for (status, line).
    static inline std::optional<std::pair<NewPlayerGuideStep, NewPlayerGuideStep>> s_Open;
    // Set while the watch itself closes the overlay (the step stays asked for).
    static inline bool s_Hiding = false;

    void PrepareView();
    // False when the step could not be laid out (the form is then closing).
    bool SetHollowPosition(const std::vector<std::any>& data);
    void RaiseAboveWardrobe();
    Engine::Coroutine RaiseAboveWardrobeCo();
    void ResetView();
    void FailLayout(const std::string& message);

    MultiRect* multiRect = nullptr;               // design name
    Engine::Image* revertMask = nullptr;          // design name
    Engine::GameObject* closeBtn = nullptr;       // design name
    Engine::RectTransform* arrowOuter = nullptr;  // design name
    Engine::RectTransform* arrowInner = nullptr;  // design name
    Engine::RectTransform* guideTips = nullptr;   // design name
    Engine::Text* guideTipsContent = nullptr;     // design name
    Engine::Image* Icon = nullptr;                // design name

    NewPlayerGuideStep m_Status{};
    NewPlayerGuideStep m_CurrentDimen{};
    NewPlayerGuideStep m_NextDimen{};
    std::string m_Source;
    Engine::Sequence arrowSequence;  // design name
    Engine::Tween m_Fade;
};

}  // namespace DrelkGame
