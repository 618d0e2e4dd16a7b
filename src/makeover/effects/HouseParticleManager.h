#pragma once
// On a character object that decorates a room: the effect of a decorated wall, floor or furniture
// piece, and the room's end effect. Its particle systems are children of its object, by field name.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "player/model/ChangeSectionType.h"

namespace Engine {
class ParticleSystem;
}

namespace DrelkGame {

class HouseParticleManager : public Engine::MonoBehaviour {
  public:
    using System = Engine::Ref<Engine::ParticleSystem>;
    // design names, in their template order
    System BotanyParticle, CarpetParticle, ChairParticle, FloorParticle, LampParticle, PaintingParticle,
        PendantParticle, TableParticle, WallParticle, EndParticle;

    void Awake() override;
    // Plays the slot's effect (no move, no stop first); other sections and slots play nothing.
    void PlayParticle(ChangeSectionType sectionType, int32_t skinType);
    void PlayEndParticle();
    // The system a slot plays; null for none.
    System* ParticleFor(ChangeSectionType sectionType, int32_t skinType);
};

}  // namespace DrelkGame
