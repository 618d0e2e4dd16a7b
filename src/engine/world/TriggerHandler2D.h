#pragma once
// Components implement this to hear about 2D trigger contacts of the colliders on their object.
// `other` is the collider on the far side of the contact. Only enabled components are called.
namespace Engine {

class Collider2D;

class ITriggerHandler2D {
  public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace Engine
