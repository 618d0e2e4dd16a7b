#pragma once
// A handler of a string-keyed event: one method of one target object, called with the sender and
// the event arguments. Two handlers are equal when they name the same target and the same method,
// so a listener removes its handler by building it again.
//
// When the target is an engine object (a component, say) the handler also watches its liveness:
// a handler whose target has been destroyed is never called, since the target is gone.
#include <any>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "foundations/event/BusEventArgs.h"

namespace DrelkGame {

// The sender type of the game's one dispatcher: any object, or none (an empty any).
using BusEventSender = std::any;

template <class TSender = BusEventSender>
class BusEventHandler {
  public:
    using Call = std::function<void(const TSender&, BusEventArgs*)>;

    BusEventHandler() = default;

    template <class C, class M>
    requires std::is_base_of_v<M, C> BusEventHandler(C* target,
                                                     void (M::*method)(const TSender&, BusEventArgs*)) {
        Bind(target, static_cast<M*>(target), method);
    }
    template <class C, class M>
    requires std::is_base_of_v<M, C> BusEventHandler(C* target,
                                                     void (M::*method)(const TSender&, BusEventArgs*) const) {
        Bind(target, static_cast<M*>(target), method);
    }

    explicit operator bool() const { return static_cast<bool>(m_Call); }

    // Whether the target can still be called: false once an engine-object target is destroyed.
    bool TargetAlive() const { return !m_Life || m_Life->alive; }

    void operator()(const TSender& sender, BusEventArgs* args) const { m_Call(sender, args); }

    bool operator==(const BusEventHandler& o) const {
        if (!m_Call || !o.m_Call) return !m_Call && !o.m_Call;
        return m_Target == o.m_Target && m_SameMethod(m_Method, o.m_Method);
    }

  private:
    template <class C, class M, class P>
    void Bind(C* object, M* target, P method) {
        if (!target || !method) return;
        m_Target = target;
        m_Method = method;
        m_SameMethod = [](const std::any& a, const std::any& b) {
            const P* pa = std::any_cast<P>(&a);
            const P* pb = std::any_cast<P>(&b);
            return pa && pb && *pa == *pb;
        };
        if constexpr (std::is_base_of_v<Engine::Object, C>) m_Life = object->lifeToken();
        m_Call = [target, method](const TSender& sender, BusEventArgs* args) {
            (target->*method)(sender, args);
        };
    }

    const void* m_Target = nullptr;
    std::any m_Method;
    bool (*m_SameMethod)(const std::any&, const std::any&) = nullptr;
    std::shared_ptr<Engine::LifeToken> m_Life;  // engine-object targets only
    Call m_Call;
};

}  // namespace DrelkGame
