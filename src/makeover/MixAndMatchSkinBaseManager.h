#pragma once
// The skin manager of the character the dress-up scene shows, in its small local form until the
// dress-up code exists: which character it shows, and that character's record, fetched once from
// the user proxy.
#include <cstdint>

#include "foundations/singleton/Singleton.h"
#include "player/model/UserModel.h"

namespace DrelkGame {

class MixAndMatchSkinBaseManager : public Singleton<MixAndMatchSkinBaseManager> {
  public:
    // Set by the dress-up scene when it shows a character.
    void SetCharacterId(int32_t id) {
        if (id != m_CharacterId) m_Character.reset();
        m_CharacterId = id;
    }
    int32_t CharacterId() const { return m_CharacterId; }
    // The shown character's record; none while no character is shown or no user proxy exists.
    CharacterRef Character();

  private:
    int32_t m_CharacterId = 0;
    CharacterRef m_Character;
};

}  // namespace DrelkGame
