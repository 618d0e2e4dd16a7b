#pragma once
// A handler of the event manager: one method of one target object (or a free function), called
// with the event's argument array. Two handlers are equal when they name the same target and the
// same method, so an owner removes its handler by building it again.
//
// A lambda has no method to compare, so it is given an explicit key: handlers with the same
// target and the same key are equal.
//
// When the target is an engine object, the handler watches its liveness: a handler whose target
// has been destroyed is never called.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "foundations/singleton/TypeNames.h"

namespace DrelkGame {

// The argument array every event carries; callers with nothing to say pass an empty one.
using EventArgs = std::vector<std::any>;

class EventDelegate {
  public:
    using Call = std::function<void(const EventArgs& args)>;

    EventDelegate() = default;

    template <class C, class M>
    requires std::is_base_of_v<M, C> EventDelegate(C* target, void (M::*method)(const EventArgs&)) {
        BindMethod(target, method);
    }
    template <class C, class M>
    requires std::is_base_of_v<M, C> EventDelegate(C* target, void (M::*method)(const EventArgs&) const) {
        BindMethod(target, method);
    }
    // A free function or a static method.
    EventDelegate(void (*function)(const EventArgs&)) {  // NOLINT: converts like a method group
        if (!function) return;
        m_Kind = Kind::Function;
        m_Method = function;
        m_SameMethod = &SameAs<void (*)(const EventArgs&)>;
        m_Description = "function";
        m_Call = function;
    }
    // A callable named by `key` on `target` (which may be null for a handler without a target).
    template <class C, class F>
    requires std::is_invocable_v<F&, const EventArgs&> EventDelegate(C* target, std::string key, F&& call) {
        m_Kind = Kind::Keyed;
        m_Target = static_cast<const void*>(target);
        m_Method = std::move(key);
        m_SameMethod = &SameAs<std::string>;
        if constexpr (!std::is_void_v<C>) m_Description = SimpleTypeName<std::remove_cv_t<C>>() + "::";
        m_Description += std::any_cast<const std::string&>(m_Method);
        if constexpr (std::is_base_of_v<Engine::Object, std::remove_cv_t<C>>)
            if (target) m_Life = target->lifeToken();
        m_Call = std::forward<F>(call);
    }

    explicit operator bool() const { return static_cast<bool>(m_Call); }

    // False once an engine-object target has been destroyed.
    bool TargetAlive() const { return !m_Life || m_Life->alive; }
    const void* Target() const { return m_Target; }

    void operator()(const EventArgs& args) const { m_Call(args); }

    bool operator==(const EventDelegate& o) const {
        if (!m_Call || !o.m_Call) return !m_Call && !o.m_Call;
        return m_Kind == o.m_Kind && m_Target == o.m_Target && m_SameMethod == o.m_SameMethod &&
               m_SameMethod(m_Method, o.m_Method);
    }

    // For log lines: the target's type and, for a keyed handler, its key.
    const std::string& ToString() const { return m_Description; }

  private:
    enum class Kind { None, Method, Function, Keyed };

    template <class P>
    static bool SameAs(const std::any& a, const std::any& b) {
        const P* pa = std::any_cast<P>(&a);
        const P* pb = std::any_cast<P>(&b);
        return pa && pb && *pa == *pb;
    }

    template <class C, class P>
    void BindMethod(C* target, P method) {
        if (!target || !method) return;
        using Base = typename MethodClass<P>::type;
        Base* base = static_cast<Base*>(target);
        m_Kind = Kind::Method;
        m_Target = static_cast<const void*>(base);
        m_Method = method;
        m_SameMethod = &SameAs<P>;
        m_Description = SimpleTypeName<std::remove_cv_t<C>>() + "::method";
        if constexpr (std::is_base_of_v<Engine::Object, std::remove_cv_t<C>>) m_Life = target->lifeToken();
        m_Call = [base, method](const EventArgs& args) { (base->*method)(args); };
    }

    template <class P>
    struct MethodClass;
    template <class M>
    struct MethodClass<void (M::*)(const EventArgs&)> {
        using type = M;
    };
    template <class M>
    struct MethodClass<void (M::*)(const EventArgs&) const> {
        using type = const M;
    };

    Kind m_Kind = Kind::None;
    const void* m_Target = nullptr;
    std::any m_Method;
    bool (*m_SameMethod)(const std::any&, const std::any&) = nullptr;
    std::shared_ptr<Engine::LifeToken> m_Life;  // engine-object targets only
    std::string m_Description;
    Call m_Call;
};

}  // namespace DrelkGame
