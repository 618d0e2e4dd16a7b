/*
 * Fills the two texts of the cell with the bank's per-win amounts and offers their paths to a
 * field visitor.
 */
#include "events/piggybank/PiggyBankContinueCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "events/piggybank/PiggyBankManager.h"

namespace DrelkGame {

void PiggyBankContinueCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("coinText", coinText);
    v.Field("diamondText", diamondText);
}

void PiggyBankContinueCell::UpdateUI() {
    ItemName = Localized("30218");
    const PiggyBankData* data = PiggyBankManager::Instance()->Data();
    // With no record the name is already set, while both texts keep what they showed.
    if (!data) return;
    if (Engine::Text* t = TextAt(coinText)) t->SetText(std::to_string(data->coinPerWin));
    if (Engine::Text* t = TextAt(diamondText)) t->SetText(std::to_string(data->diamondPerWin));
}

}  // namespace DrelkGame
