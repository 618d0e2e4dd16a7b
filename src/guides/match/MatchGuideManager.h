#pragma once
// The in-level tutorial: once a level's board has appeared, the tile game scene asks for the
// level's guide. A guide may first introduce a booster (the throw into its button, 3 of it, then
// its demonstration), then shows its steps one after another as overlays over the board; a tap on
// a guided tile, the Continue button or a timer moves on, the last step, Skip or a timer ends it.
// Each level runs its guide to its end once: the end is saved as "Dozev_Game_Guide_Param_<level>".
//
// Kept from the design: leaving a level mid-guide saves nothing, so the guide plays again next
// time. Mended: a guide ends once (a timer that falls in a wait does not end it again), taps
// during a wait are not counted, and a booster introduction grants its boosters once per level,
// its mark saved in the write of the stock.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/coroutine/Coroutine.h"
#include "guides/match/GuideData.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class MatchGuideTips;

class MatchGuideManager : public Engine::MonoBehaviour {
  public:
    static constexpr const char* SAVE_GUIDE_PARAM = "Dozev_Game_Guide_Param_";
    // Ours: the booster introduction of a level has granted its boosters.
    static constexpr const char* kBoosterGrantParam = "Dozev_Game_Guide_Booster_";
    static constexpr int kIntroducedBoosters = 3;

    static inline MatchGuideManager* instance = nullptr;  // design name

    // The manager of the run: made on first use on an object that outlives scene loads, with the
    // shipped guides.
    static MatchGuideManager* Ensure();

    void Awake() override;
    void OnDestroy() override;

    void Try2ShowGuide(int level, int guideID, std::function<void(bool)> onClose);
    void NextGuide();
    void EndGuide(bool hasShowOneGuide);
    void TryShowGuideByHolidayGift(int virtualLevel, int realIndex, int guideID,
                                   std::function<void(bool)> onClose,
                                   const std::vector<int>& hightlight);  // design name
    bool IsGuidingTile(int idx) const;
    const std::vector<GuideData>& realGuideDatas() const { return guideDatasNew; }

    static bool GuideFlag(int level);
    // Between a click and the next step.
    bool waiting() const { return m_PendingWaits > 0; }

    // design names
    std::vector<GuideData> guideDatasNew;
    bool inGuide = false;
    GuideData* currentGuideData = nullptr;
    GuideStepData* currentStepData = nullptr;
    int currentStepIndex = 0;
    int guideLevel = 0;
    Engine::Ref<MatchGuideTips> currentTips;
    std::function<void(bool)> onGuideClose;

  private:
    // The start of every request: a new session, nothing shown, `level` names the flag.
    void BeginRequest(int level, std::function<void(bool)> onClose);
    void StartGuide();
    void OpenGuideDialog(BoosterType boosterType, Engine::GameObject* button, std::function<void()> action);
    Engine::Coroutine ShowStepDelayed(float waitTime, int session);
    void DestroyTips();
    // The booster's 3, once per level: the mark and the stock go in one write.
    void GrantIntroducedBoosters(BoosterType type);
    // The current step has an overlay to show (the guide goes on after a dialog).
    bool HasStepToShow() const;

    int m_Session = 0;    // counts guide requests, so a wait of an earlier guide shows nothing
    bool m_Ended = true;  // the current request's end has run
    int m_PendingWaits = 0;
};

}  // namespace DrelkGame
