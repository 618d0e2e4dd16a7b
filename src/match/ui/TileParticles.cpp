/*
 * Adds the break particle list to the reflected fields, after those of the base.
 */
#include "match/ui/TileParticles.h"

#include "engine/core/FieldVisitor.h"

namespace DrelkGame::MatchGame::UI {

void TileParticles::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("fragmentParticles", fragmentParticles);
}

}  // namespace DrelkGame::MatchGame::UI
