#pragma once
// A wardrobe item cell, in the small form the red dots read until the wardrobe code exists: the
// item it shows.
#include <cstdint>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class DressItem : public Engine::MonoBehaviour {
  public:
    int itemId = 0;  // design name

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override { v.Field("itemId", itemId); }
};

}  // namespace DrelkGame
