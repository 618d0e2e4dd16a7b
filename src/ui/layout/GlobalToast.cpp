/*
 * Fits the toast's box to its message when the form opens, then schedules its own closing. The
 * width is settled first, because the height depends on where the text wraps at that width.
 * Closing is scheduled even when the text node is missing, so the form does not stay open.
 */
#include "ui/layout/GlobalToast.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "ui/layout/TextSizeUtility.h"

namespace DrelkGame {

void GlobalToast::Reflect(Engine::FieldVisitor& v) {
    UGuiForm::Reflect(v);
    v.Field("maxSize", maxSize);
    v.Field("minSize", minSize);
    v.Field("MaskTransform", MaskTransform);
    v.Field("MaskLayout", MaskLayout);
    v.Field("txt", txt);
}

void GlobalToast::OnOpen(const std::any& userData) {
    UGuiForm::OnOpen(userData);
    std::string message;
    // The pointer form of any_cast gives null on another type instead of throwing. It needs the
    // exact type, so anything but std::string or const char* ends in the warning and an empty
    // message.
    if (const auto* text = std::any_cast<std::string>(&userData))
        message = *text;
    else if (const auto* chars = std::any_cast<const char*>(&userData); chars && *chars)
        message = *chars;
    else
        Engine::Log::Warning("GlobalToast: opened without a text");

    Engine::Transform* textNode = transform()->Find(txt);
    auto* text = textNode ? textNode->gameObject()->GetComponent<Engine::Text>() : nullptr;
    Engine::Transform* maskNode = transform()->Find(MaskTransform);
    Engine::RectTransform* mask = maskNode ? maskNode->gameObject()->rectTransform() : nullptr;
    Engine::Transform* layoutNode = transform()->Find(MaskLayout);
    auto* layout = layoutNode
                       ? layoutNode->gameObject()->GetComponent<Engine::HorizontalOrVerticalLayoutGroup>()
                       : nullptr;
    if (text) {
        // An overlong message switches best fit on below, so it is turned off before measuring at
        // the normal font size.
        text->SetResizeTextForBestFit(false);
        float width = TextSizeUtility::GetPreferredSize(message, text, OneLineWidth).x;
        width = std::min(std::max(width, minSize.x), maxSize.x);
        float height = TextSizeUtility::GetPreferredSize(message, text, width).y;
        if (height > maxSize.y) {
            text->SetResizeTextForBestFit(true);
            height = TextSizeUtility::GetPreferredSize(message, text, width).y;
        }
        // std::clamp requires minSize.y to be no greater than maxSize.y.
        height = std::clamp(height, minSize.y, maxSize.y);
        if (mask) {
            const Engine::RectOffset pad = layout ? layout->padding() : Engine::RectOffset{};
            // The limits apply to the text; the padding comes on top, so the box can exceed
            // maxSize.
            mask->SetSizeDelta({width + pad.left + pad.right, height + pad.top + pad.bottom});
        }
        text->SetText(message);
    }
    // The Ref lets the delayed call do nothing if the form is destroyed before the time is up.
    Engine::Ref<GlobalToast> self(this);
    Invoke(
        [self] {
            if (self) self->dismiss();
        },
        ShowSeconds);
}

void GlobalToast::dismiss() {
    Close(true);
}

}  // namespace DrelkGame
