/*
 * Loads a list of ratio, scale and priority entries and turns the matching one into the dialog's
 * DlgScale. Awake hangs Adapt on the dialog's OnOpenAction, which runs before the scale-in reads
 * DlgScale, so each open uses the canvas's current shape.
 */
#include "shell/ui/DialogScaleAdapter.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/BaseDialog.h"

namespace DrelkGame {

void DialogScaleAdapter::Reflect(Engine::FieldVisitor& v) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& d : dataList)
        list.push_back({{"ratio", d.ratio}, {"scale", d.scale}, {"priority", d.priority}});
    v.Field("dataList", list);
    if (!v.reading()) return;
    dataList.clear();
    if (!list.is_array()) {
        Engine::Log::Warning("DialogScaleAdapter: dataList is not a list; the dialog keeps its scale");
        return;
    }
    for (const auto& entry : list) {
        if (!entry.is_object()) {
            Engine::Log::Warning("DialogScaleAdapter: a dataList entry is not an object; skipped");
            continue;
        }
        DialogScaleAdaptData d;
        // A missing key keeps the struct's default, so an entry without a ratio has 0 and matches
        // every screen.
        d.ratio = entry.value("ratio", d.ratio);
        d.scale = entry.value("scale", d.scale);
        d.priority = entry.value("priority", d.priority);
        dataList.push_back(d);
    }
}

void DialogScaleAdapter::Awake() {
    baseDialog = GetComponent<BaseDialog>();
    Engine::Ref<DialogScaleAdapter> self(this);
    if (baseDialog)
        baseDialog->OnOpenAction = [self] {
            if (self) self->Adapt();
        };
}

const DialogScaleAdaptData* DialogScaleAdapter::Pick(const std::vector<DialogScaleAdaptData>& list,
                                                     float ratio) {
    const DialogScaleAdaptData* best = nullptr;
    // With ratios 0.5 (priority 1) and 0.7 (priority 2), a 1080 x 1920 canvas has 0.5625 and gets
    // the first; at 0.75 both match and the second wins.
    for (const auto& d : list)
        if (d.ratio <= ratio && (!best || d.priority > best->priority)) best = &d;
    return best;
}

void DialogScaleAdapter::Adapt() {
    if (!baseDialog) return;
    Engine::Transform* parent = baseDialog->transform()->parent();
    Engine::Canvas* canvas =
        parent ? parent->gameObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    // Without a canvas, a positive height or a matching entry, DlgScale keeps the value it had.
    if (!canvas) return;
    Engine::Rect pixels = canvas->pixelRect();
    if (pixels.height <= 0.0f) return;
    if (const DialogScaleAdaptData* d = Pick(dataList, pixels.width / pixels.height))
        baseDialog->DlgScale = d->scale;
}

}  // namespace DrelkGame
