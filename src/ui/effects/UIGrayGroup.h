#pragma once
// Switches every UIGray below it at once and greys the outlines of the texts below it, or gives
// them back the colours they had when the group was created. Members are fixed at creation.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace DrelkGame {

class UIGray;
class Outline8;

class UIGrayGroup : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void SetGray(bool gray);

    // design names
    bool isGray = false;
    std::vector<Engine::Ref<UIGray>> grays;
    std::vector<Engine::Ref<Outline8>> texts;
    std::vector<Engine::Color> textsOutlineColor;
};

}  // namespace DrelkGame
