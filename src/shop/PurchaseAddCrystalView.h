#pragma once
// A small "+1" crystal badge: its number reads "+1" and its extra object stays hidden from the start.
//
// Template fields: txtNum and obj are paths below the view.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class PurchaseAddCrystalView : public Engine::MonoBehaviour {
  public:
    std::string txtNum = "Num";  // design name
    std::string obj = "Obj";     // design name

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Start() override;
};

}  // namespace DrelkGame
