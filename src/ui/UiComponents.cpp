/*
 * Gives the UI component classes from the effects, input and layout folders their text names in
 * the engine's ComponentRegistry, then installs the reward flights. All of it happens in one
 * function, which has to run before anything looks up one of these names. The names are plain
 * strings kept apart from the class names, so the two can change independently.
 */
#include "ui/UiComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/effects/AddSliverCoinAnim.h"
#include "ui/effects/AutoKill.h"
#include "ui/effects/ChangeOutline.h"
#include "ui/effects/EffectDepth.h"
#include "ui/effects/Empty4Raycast.h"
#include "ui/effects/Flash.h"
#include "ui/effects/GlowEffect.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/GrassApper.h"
#include "ui/effects/GrassJump.h"
#include "ui/effects/MaskFadeIn.h"
#include "ui/effects/ModifiedShadow.h"
#include "ui/effects/MultiRect.h"
#include "ui/effects/Outline8.h"
#include "ui/effects/PostProcessingBlur.h"
#include "ui/effects/RB_Uv_Aniamtion.h"
#include "ui/effects/RedPackShake.h"
#include "ui/effects/RevertMask.h"
#include "ui/effects/RewardFlights.h"
#include "ui/effects/ScaleAndFade.h"
#include "ui/effects/ScaleImage.h"
#include "ui/effects/ScaleOrAlphaCurve.h"
#include "ui/effects/ShakeIcon.h"
#include "ui/effects/SpineParticle.h"
#include "ui/effects/SpriteOutline.h"
#include "ui/effects/StarTwinkle.h"
#include "ui/effects/TextGradientColor.h"
#include "ui/effects/TicketParticle.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/effects/TweenAlpha.h"
#include "ui/effects/TweenAnchorPos.h"
#include "ui/effects/TweenPosition.h"
#include "ui/effects/TweenRotation.h"
#include "ui/effects/TweenScale.h"
#include "ui/effects/UGuiGradient.h"
#include "ui/effects/UIDepth.h"
#include "ui/effects/UIEffectClipRect.h"
#include "ui/effects/UIEffectDepth.h"
#include "ui/effects/UIEffectLoader.h"
#include "ui/effects/UIGray.h"
#include "ui/effects/UIGrayGroup.h"
#include "ui/effects/UIParticleScale.h"
#include "ui/effects/UIRotate.h"
#include "ui/effects/UIShake.h"
#include "ui/effects/Underline.h"
#include "ui/effects/VineBounce.h"
#include "ui/effects/WipesAdapter.h"
#include "ui/input/BreathingButton.h"
#include "ui/input/ButtonScale.h"
#include "ui/input/ClickController.h"
#include "ui/input/CloseButton.h"
#include "ui/input/CommonButton.h"
#include "ui/input/HorizontalCell.h"
#include "ui/input/LoopScrollHelper.h"
#include "ui/input/PageView.h"
#include "ui/input/PointUI.h"
#include "ui/input/ScrollContent.h"
#include "ui/input/ScrollViewNevigation.h"
#include "ui/input/UGUIEventListener.h"
#include "ui/input/UIButtonScale.h"
#include "ui/input/UIIgnoreRaycase.h"
#include "ui/input/UITouchPenetrate.h"
#include "ui/layout/AdjustTopMargin.h"
#include "ui/layout/CanvasScalerAdjust.h"
#include "ui/layout/ContentSizeAdapt.h"
#include "ui/layout/CustomProgress.h"
#include "ui/layout/GlobalToast.h"
#include "ui/layout/ImageColorReseter.h"
#include "ui/layout/ItemIcon.h"
#include "ui/layout/MessageHandler.h"
#include "ui/layout/RebuildLayoutOnEnable.h"
#include "ui/layout/ScreenWidthUI.h"

namespace DrelkGame {

// Registration is explicit: including a component's header does nothing by itself, so a new
// component needs both its include above and a Register line here. The function keeps no flag of
// its own, and a second call repeats each Register and the Install.
void RegisterUiComponents() {
    using Engine::ComponentRegistry;
    // The compiler checks the type but not the text, so a mistyped name or a pair of swapped names
    // still builds. No name appears twice in this list, and a new entry needs one of its own.
    ComponentRegistry::Register<TrailPlayUI>("TrailPlayUI");
    ComponentRegistry::Register<AddSliverCoinAnim>("AddSliverCoinAnim");
    ComponentRegistry::Register<UIDepth>("UIDepth");
    ComponentRegistry::Register<Outline8>("Outline8");
    ComponentRegistry::Register<PostProcessingBlur>("PostProcessingBlur");
    ComponentRegistry::Register<GlowEffect>("GlowEffect");
    // Gradient and UGuiGradient further down are separate classes from separate headers; one name
    // cannot stand in for the other.
    ComponentRegistry::Register<Gradient>("Gradient");
    ComponentRegistry::Register<ModifiedShadow>("ModifiedShadow");
    ComponentRegistry::Register<Empty4Raycast>("Empty4Raycast");
    ComponentRegistry::Register<MultiRect>("MultiRect");
    ComponentRegistry::Register<RevertMask>("RevertMask");
    ComponentRegistry::Register<SpriteOutline>("SpriteOutline");
    ComponentRegistry::Register<TextGradientColor>("TextGradientColor");
    // A second name for the class just above, so either text leads to the same component. Removing
    // one line leaves the other name working but breaks whatever still asks for the removed one.
    ComponentRegistry::Register<TextGradientColor>("UI.Extension.TextGradientColor");
    ComponentRegistry::Register<UGuiGradient>("UGuiGradient");
    ComponentRegistry::Register<UIEffectClipRect>("UIEffectClipRect");
    ComponentRegistry::Register<UIGray>("UIGray");
    ComponentRegistry::Register<UIGrayGroup>("UIGrayGroup");
    ComponentRegistry::Register<Underline>("Underline");
    // This names the component class. UIFormType::GlobalToast, which UIManager opens, is a form
    // type with the same spelling, and renaming one does not rename the other.
    ComponentRegistry::Register<GlobalToast>("GlobalToast");
    ComponentRegistry::Register<MessageHandler>("MessageHandler");
    // The key is spelled exactly like the class, as with "ScrollViewNevigation", "GrassApper",
    // "RB_Uv_Aniamtion" and "ImageColorReseter" below. Changing the spelling inside the quotes
    // changes the key, so whatever refers to the component by name has to change with it.
    ComponentRegistry::Register<UIIgnoreRaycase>("UIIgnoreRaycase");
    ComponentRegistry::Register<ClickController>("ClickController");
    ComponentRegistry::Register<UGUIEventListener>("UGUIEventListener");
    ComponentRegistry::Register<UITouchPenetrate>("UITouchPenetrate");
    ComponentRegistry::Register<CommonButton>("CommonButton");
    ComponentRegistry::Register<UIButtonScale>("UIButtonScale");
    // The type from the Common namespace gets a dotted name and the plain type a plain one, which
    // keeps the two ButtonScale entries apart. Asking for "ButtonScale" means the next line, not
    // this one; UIButtonScale above is a further class with its own name.
    ComponentRegistry::Register<Common::ButtonScale>("Common.ButtonScale");
    ComponentRegistry::Register<ButtonScale>("ButtonScale");
    ComponentRegistry::Register<BreathingButton>("BreathingButton");
    ComponentRegistry::Register<CloseButton>("CloseButton");
    // EffectDepth, UIEffectDepth and the earlier UIDepth differ only by prefix or middle word but
    // come from three headers, so check the type as well as the text when editing these lines.
    ComponentRegistry::Register<EffectDepth>("EffectDepth");
    ComponentRegistry::Register<UIEffectDepth>("UIEffectDepth");
    ComponentRegistry::Register<UIEffectLoader>("UIEffectLoader");
    ComponentRegistry::Register<UIParticleScale>("UIParticleScale");
    // Each tween kind is registered by itself; a further kind needs its own line even if it shares
    // code with these.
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
    ComponentRegistry::Register<ShakeIcon>("ShakeIcon");
    ComponentRegistry::Register<ScaleImage>("ScaleImage");
    ComponentRegistry::Register<GrassJump>("GrassJump");
    ComponentRegistry::Register<GrassApper>("GrassApper");
    ComponentRegistry::Register<VineBounce>("VineBounce");
    ComponentRegistry::Register<UIRotate>("UIRotate");
    ComponentRegistry::Register<UIShake>("UIShake");
    ComponentRegistry::Register<RedPackShake>("RedPackShake");
    ComponentRegistry::Register<MaskFadeIn>("MaskFadeIn");
    ComponentRegistry::Register<AutoKill>("AutoKill");
    ComponentRegistry::Register<TicketParticle>("TicketParticle");
    ComponentRegistry::Register<WipesAdapter>("WipesAdapter");
    ComponentRegistry::Register<SpineParticle>("SpineParticle");
    // The text must match letter for letter, underscores and capitals included.
    ComponentRegistry::Register<RB_Uv_Aniamtion>("RB_Uv_Aniamtion");
    ComponentRegistry::Register<Flash>("Flash");
    ComponentRegistry::Register<ChangeOutline>("ChangeOutline");
    ComponentRegistry::Register<HorizontalCell>("HorizontalCell");
    ComponentRegistry::Register<CanvasScalerAdjust>("CanvasScalerAdjust");
    ComponentRegistry::Register<AdjustTopMargin>("AdjustTopMargin");
    ComponentRegistry::Register<ContentSizeAdapt>("ContentSizeAdapt");
    ComponentRegistry::Register<ScreenWidthUI>("ScreenWidthUI");
    ComponentRegistry::Register<CustomProgress>("CustomProgress");
    ComponentRegistry::Register<ItemIcon>("ItemIcon");
    ComponentRegistry::Register<RebuildLayoutOnEnable>("RebuildLayoutOnEnable");
    ComponentRegistry::Register<ImageColorReseter>("ImageColorReseter");
    // RewardFlights is the one class included above that gets no name here; it is set up by this
    // call instead. Placed last, it runs when the names above have been registered, and whoever
    // calls RegisterUiComponents needs no separate step for the flights.
    RewardFlights::Install();
}

}  // namespace DrelkGame
