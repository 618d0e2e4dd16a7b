/*
 * Reflects one string field and sets the cell's item name from a fixed localization key.
 */
#include "events/BlitzmaraCrushContinueCell.h"

#include "engine/core/FieldVisitor.h"

namespace DrelkGame {

void BlitzmaraCrushContinueCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("itemNum", itemNum);
}

void BlitzmaraCrushContinueCell::UpdateUI() {
    ItemName = Localized("30251");
}

}  // namespace DrelkGame
