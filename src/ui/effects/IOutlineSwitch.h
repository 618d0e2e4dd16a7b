#pragma once
// A tile outline that something can light or darken (the lightning bolt lights it on arrival).
namespace DrelkGame {

class IOutlineSwitch {
  public:
    virtual ~IOutlineSwitch() = default;
    virtual void SetOutline(bool on) = 0;
};

}  // namespace DrelkGame
