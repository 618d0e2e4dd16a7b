#pragma once
// A component that re-sorts itself against the canvases above it (effect and particle depths).
// A form calls Refresh on every active one in its hierarchy after its canvases got new sorting
// orders; the depth components of the UI helpers implement it.
namespace DrelkGame {

class IFormDepthRefresh {
  public:
    virtual ~IFormDepthRefresh() = default;
    virtual void Refresh() = 0;
};

}  // namespace DrelkGame
