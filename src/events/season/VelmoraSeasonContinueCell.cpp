/*
 * Writes the crowns that a win of the current level gives; the text is "✖0" when GetCrownByLevel
 * finds none to earn, as when the season's crown total is already full.
 */
#include "events/season/VelmoraSeasonContinueCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "events/season/VelmoraSeasonManager.h"
#include "match/PuzzleMatchManager.h"

namespace DrelkGame {

void VelmoraSeasonContinueCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("txtNum", txtNum);
}

void VelmoraSeasonContinueCell::UpdateUI() {
    ItemName = Localized("30224");
    const int crowns =
        VelmoraSeasonManager::Instance()->GetCrownByLevel(PuzzleMatchManager::CurrentLevel(), false);
    if (Engine::Text* t = TextAt(txtNum)) t->SetText("✖" + std::to_string(crowns));
}

}  // namespace DrelkGame
