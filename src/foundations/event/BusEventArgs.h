#pragma once
// Base of the arguments a string-keyed event carries; events with data derive from it.

namespace DrelkGame {

class BusEventArgs {
  public:
    virtual ~BusEventArgs() = default;
};

}  // namespace DrelkGame
