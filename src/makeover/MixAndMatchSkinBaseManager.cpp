/*
 * Fetches the shown character's record on first use and keeps it until SetCharacterId names
 * another id.
 */
#include "makeover/MixAndMatchSkinBaseManager.h"

#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

CharacterRef MixAndMatchSkinBaseManager::Character() {
    // A lookup that found nothing is repeated at the next call, so a user proxy that appears later
    // is still picked up.
    if (!m_Character && m_CharacterId > 0)
        if (auto user = ProxyManager::userProxy()) m_Character = user->GetCharacter(m_CharacterId);
    return m_Character;
}

}  // namespace DrelkGame
