#pragma once
// The one front through which the game reports what players do. Its operations live by area in
// the classes below (the entry paths and queue, the sent events, the silent hooks, the revenue
// milestones); GameEventTracker gathers them under one name.
#include "tracking/EventTrackerCore.h"
#include "tracking/events/EconomyEvents.h"
#include "tracking/events/LaunchEvents.h"
#include "tracking/events/LevelEvents.h"
#include "tracking/events/PurchaseEvents.h"
#include "tracking/events/ScreenEvents.h"
#include "tracking/events/TaskStoryEvents.h"
#include "tracking/events/WebPageEvents.h"
#include "tracking/hooks/EffectHooks.h"
#include "tracking/hooks/HomeStoryHooks.h"
#include "tracking/hooks/PlayHooks.h"
#include "tracking/hooks/ShopAdHooks.h"
#include "tracking/revenue/RevenueMilestones.h"

namespace DrelkGame {

class GameEventTracker : public EventTrackerCore,
                         public EconomyEvents,
                         public LevelEvents,
                         public TaskStoryEvents,
                         public PurchaseEvents,
                         public ScreenEvents,
                         public LaunchEvents,
                         public WebPageEvents,
                         public EffectHooks,
                         public PlayHooks,
                         public HomeStoryHooks,
                         public ShopAdHooks,
                         public RevenueMilestones {
  public:
    GameEventTracker() = delete;
};

}  // namespace DrelkGame
