/*
 * Enters the guide component classes in the engine's ComponentRegistry, each under a string key.
 * The key is separate from the C++ name, so renaming a class must leave its string alone for as
 * long as templates use it.
 */
#include "guides/GuidesComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "guides/NewPlayerGuideUI.h"
#include "guides/booster/BoosterGuideDialog.h"
#include "guides/booster/BoosterGuideUI.h"
#include "guides/booster/BoosterUseGuideDialog.h"
#include "guides/intro/IntroduceDialog.h"
#include "guides/match/MatchGuideManager.h"
#include "guides/match/MatchGuideTips.h"
#include "guides/rating/GradingGuideUI.h"
#include "guides/tip/GuideTip.h"
#include "guides/tip/MaskView.h"

namespace DrelkGame {

// A new guide component that a template names needs its include above and a line here, as the
// template argument must be a complete type.
void RegisterGuidesComponents() {
    Engine::ComponentRegistry::Register<NewPlayerGuideUI>("NewPlayerGuideUI");
    Engine::ComponentRegistry::Register<MatchGuideManager>("MatchGuideManager");
    Engine::ComponentRegistry::Register<MatchGuideTips>("MatchGuideTips");
    Engine::ComponentRegistry::Register<BoosterUseGuideDialog>("BoosterUseGuideDialog");
    Engine::ComponentRegistry::Register<BoosterGuideUI>("BoosterGuideUI");
    Engine::ComponentRegistry::Register<BoosterGuideDialog>("BoosterGuideDialog");
    Engine::ComponentRegistry::Register<IntroduceDialog>("IntroduceDialog");
    Engine::ComponentRegistry::Register<GradingGuideUI>("GradingGuideUI");
    Engine::ComponentRegistry::Register<MaskView>("MaskView");
    Engine::ComponentRegistry::Register<GuideTip>("GuideTip");
}

}  // namespace DrelkGame
