/*
 * Ties component classes to the text names under which ComponentRegistry knows them. Nothing here
 * registers itself at static initialisation, so RegisterUIComponents has to run before a template
 * that uses these names is loaded. A new component of this kind needs its header included above
 * and a line in the function.
 */
#include "engine/ui/UIComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/events/EventSystem.h"
#include "engine/events/EventTrigger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/OverlapAllowed.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SoftMask.h"

namespace Engine {

void RegisterUIComponents() {
    // The string is what templates refer to, so a class can be renamed freely, but changing its
    // string breaks the templates that use the old one.
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<SoftMask>("SoftMask");
    // SoftMaskable has no include of its own; it arrives with the headers above, as do the
    // horizontal and vertical layout groups.
    ComponentRegistry::Register<SoftMaskable>("SoftMaskable");
    ComponentRegistry::Register<Shadow>("Shadow");
    ComponentRegistry::Register<Outline>("Outline");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<EventSystem>("EventSystem");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
    ComponentRegistry::Register<OverlapAllowed>("OverlapAllowed");
}

}  // namespace Engine
