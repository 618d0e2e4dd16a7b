/*
 * Plays the particle effect that belongs to a changed part of the house. Awake binds the fields to
 * child objects by name, ParticleFor maps a section and skin type to one of those fields, and
 * PlayParticle starts it. Before Awake has run, or when an object is absent, the field is empty
 * and the play calls do nothing.
 */
#include "makeover/effects/HouseParticleManager.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "makeover/tasks/DressUpTypes.h"

namespace DrelkGame {

void HouseParticleManager::Awake() {
    // Pairs an object name with the member it fills, so one loop can bind them all. A further
    // effect for a section needs an entry here and a case in ParticleFor.
    struct Field {
        const char* name;
        System HouseParticleManager::*field;
    };
    static const Field kFields[] = {
        {"BotanyParticle", &HouseParticleManager::BotanyParticle},
        {"CarpetParticle", &HouseParticleManager::CarpetParticle},
        {"ChairParticle", &HouseParticleManager::ChairParticle},
        {"FloorParticle", &HouseParticleManager::FloorParticle},
        {"LampParticle", &HouseParticleManager::LampParticle},
        {"PaintingParticle", &HouseParticleManager::PaintingParticle},
        {"PendantParticle", &HouseParticleManager::PendantParticle},
        {"TableParticle", &HouseParticleManager::TableParticle},
        {"WallParticle", &HouseParticleManager::WallParticle},
        {"EndParticle", &HouseParticleManager::EndParticle},
    };
    for (const Field& f : kFields) {
        Engine::Transform* t = transform()->FindDeep(f.name);
        // A missing object, or one without a particle system, leaves its field empty without an
        // error.
        this->*f.field = System(t ? t->gameObject()->GetComponent<Engine::ParticleSystem>() : nullptr);
    }
}

// Returns the address of the field, so there are two ways to have no effect: null for a pair with
// no mapping, and a pointer to an empty reference for an object that was not found.
HouseParticleManager::System* HouseParticleManager::ParticleFor(ChangeSectionType sectionType,
                                                                int32_t skinType) {
    if (sectionType == ChangeSectionType::ChangeSectionTypeFurniture) {
        // The same number means different things in different sections: it is read as a furniture
        // type here and as a room type below.
        switch (static_cast<DecorateFurnitureType>(skinType)) {
            case DecorateFurnitureType::DecorateFurnitureTypeDesk:
                return &TableParticle;
            case DecorateFurnitureType::DecorateFurnitureTypeChair:
                return &ChairParticle;
            case DecorateFurnitureType::DecorateFurnitureTypeLamp:
                return &LampParticle;
            // Some fields are named differently from the type they serve: shelves use the pendant
            // effect, wall art the painting one and plants the botany one.
            case DecorateFurnitureType::DecorateFurnitureTypeShelf:
                return &PendantParticle;
            case DecorateFurnitureType::DecorateFurnitureTypeWallArt:
                return &PaintingParticle;
            case DecorateFurnitureType::DecorateFurnitureTypeCarpet:
                return &CarpetParticle;
            case DecorateFurnitureType::DecorateFurnitureTypePlant:
                return &BotanyParticle;
            default:
                return nullptr;
        }
    }
    if (sectionType == ChangeSectionType::ChangeSectionTypeRoom) {
        if (skinType == static_cast<int32_t>(DecorateRoomType::DecorateRoomTypeWall)) return &WallParticle;
        if (skinType == static_cast<int32_t>(DecorateRoomType::DecorateRoomTypeFloor)) return &FloorParticle;
    }
    return nullptr;
}

void HouseParticleManager::PlayParticle(ChangeSectionType sectionType, int32_t skinType) {
    // Tests the mapping first and the reference second, which covers both empty results of
    // ParticleFor.
    if (System* s = ParticleFor(sectionType, skinType); s && *s) (*s)->Play(true);
}

void HouseParticleManager::PlayEndParticle() {
    // The end effect belongs to no section, so ParticleFor never returns it and this is the only
    // call that plays it.
    if (EndParticle) EndParticle->Play(true);
}

}  // namespace DrelkGame
