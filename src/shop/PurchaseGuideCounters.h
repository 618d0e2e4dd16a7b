#pragma once
// Counts, per day, the moments the game could guide the player towards a purchase: the discount
// store shown as a purchase guide, and a return home from a failed tile level. Nothing in the game
// reads the counts; they wait in the preferences for the purchase guide.
#include "foundations/counter/DailyCounter.h"
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class PurchaseGuideCounters : public Singleton<PurchaseGuideCounters> {
  public:
    static constexpr const char* kGuideShow = "PurchaseGuideShowTimes";
    static constexpr const char* kBackFrom3Match = "PurchaseGuideBackFrom3Match";

    void RecordBackFromTileGame() { m_BackFromTileGame.Increase(); }
    void RecordGuideShow() { m_GuideShow.Increase(); }
    int BackFromTileGameCount() { return m_BackFromTileGame.GetCount(); }
    int GuideShowCount() { return m_GuideShow.GetCount(); }

  private:
    DailyCounter m_GuideShow{kGuideShow, false, false};
    DailyCounter m_BackFromTileGame{kBackFrom3Match, false, false};
};

}  // namespace DrelkGame
