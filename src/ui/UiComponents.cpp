#include "ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/effects/AddSliverCoinAnim.h"
#include "ui/effects/EffectDepth.h"
#include "ui/effects/RewardFlights.h"
#include "ui/effects/ScaleAndFade.h"
#include "ui/effects/ScaleOrAlphaCurve.h"
#include "ui/effects/StarTwinkle.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/effects/TweenAlpha.h"
#include "ui/effects/TweenAnchorPos.h"
#include "ui/effects/TweenPosition.h"
#include "ui/effects/TweenRotation.h"
#include "ui/effects/TweenScale.h"
#include "ui/effects/UIDepth.h"
#include "ui/effects/UIEffectDepth.h"
#include "ui/effects/UIEffectLoader.h"
#include "ui/effects/UIParticleScale.h"
#include "ui/input/BreathingButton.h"
#include "ui/input/ButtonScale.h"
#include "ui/input/ClickController.h"
#include "ui/input/CloseButton.h"
#include "ui/input/CommonButton.h"
#include "ui/input/LoopScrollHelper.h"
#include "ui/input/PageView.h"
#include "ui/input/PointUI.h"
#include "ui/input/ScrollContent.h"
#include "ui/input/ScrollViewNevigation.h"
#include "ui/input/UGUIEventListener.h"
#include "ui/input/UIButtonScale.h"
#include "ui/input/UIIgnoreRaycase.h"
#include "ui/input/UITouchPenetrate.h"
#include "ui/layout/GlobalToast.h"
#include "ui/layout/MessageHandler.h"

namespace DrelkGame {

void RegisterUiComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<TrailPlayUI>("TrailPlayUI");
    ComponentRegistry::Register<AddSliverCoinAnim>("AddSliverCoinAnim");
    ComponentRegistry::Register<UIDepth>("UIDepth");
    ComponentRegistry::Register<GlobalToast>("GlobalToast");
    ComponentRegistry::Register<MessageHandler>("MessageHandler");
    ComponentRegistry::Register<UIIgnoreRaycase>("UIIgnoreRaycase");
    ComponentRegistry::Register<ClickController>("ClickController");
    ComponentRegistry::Register<UGUIEventListener>("UGUIEventListener");
    ComponentRegistry::Register<UITouchPenetrate>("UITouchPenetrate");
    ComponentRegistry::Register<CommonButton>("CommonButton");
    ComponentRegistry::Register<UIButtonScale>("UIButtonScale");
    ComponentRegistry::Register<Common::ButtonScale>("Common.ButtonScale");
    ComponentRegistry::Register<ButtonScale>("ButtonScale");
    ComponentRegistry::Register<BreathingButton>("BreathingButton");
    ComponentRegistry::Register<CloseButton>("CloseButton");
    ComponentRegistry::Register<EffectDepth>("EffectDepth");
    ComponentRegistry::Register<UIEffectDepth>("UIEffectDepth");
    ComponentRegistry::Register<UIEffectLoader>("UIEffectLoader");
    ComponentRegistry::Register<UIParticleScale>("UIParticleScale");
    ComponentRegistry::Register<TweenAnchorPos>("TweenAnchorPos");
    ComponentRegistry::Register<TweenPosition>("TweenPosition");
    ComponentRegistry::Register<TweenRotation>("TweenRotation");
    ComponentRegistry::Register<TweenScale>("TweenScale");
    ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
    ComponentRegistry::Register<ScaleOrAlphaCurve>("ScaleOrAlphaCurve");
    ComponentRegistry::Register<StarTwinkle>("StarTwinkle");
    ComponentRegistry::Register<ScaleAndFade>("ScaleAndFade");
    ComponentRegistry::Register<PageView>("PageView");
    ComponentRegistry::Register<PointUI>("PointUI");
    ComponentRegistry::Register<LoopScrollHelper>("LoopScrollHelper");
    ComponentRegistry::Register<ScrollContent>("ScrollContent");
    ComponentRegistry::Register<ScrollViewNevigation>("ScrollViewNevigation");
    RewardFlights::Install();
}

}  // namespace DrelkGame
