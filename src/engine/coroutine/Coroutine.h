#pragma once
// C++20 coroutines that run across frames on a component:
//
//   Engine::Coroutine Blink() {
//       co_await Engine::WaitForSeconds(0.5f);
//       co_await Engine::NextFrame();
//       co_await OtherSequence();   // runs the nested sequence to its end
//   }
//   StartCoroutine(Blink());
//
// Starting runs the body synchronously up to its first wait. Any wait lasts at least until the next
// frame. An exception thrown inside ends that coroutine with one error log line; when it was
// awaited as a nested sequence, the failure ends every coroutine awaiting it too (a parent does
// not carry on as if its step had succeeded), without further log lines. A parent that wants to
// carry on catches CoroutineChildFailed around the co_await.
//
// Compiler note: g++ 12 may destroy the temporaries of a co_await expression twice. The waits
// below survive that: their awaiter is empty once suspended and predicates are wrapped inside the
// call. Awaitables written elsewhere should do the same.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Engine {

enum class WaitKind {
    None,
    NextFrame,
    Seconds,
    SecondsRealtime,
    Until,
    While,
    EndOfFrame,
    FixedUpdate,
    Child
};

struct WaitState {
    WaitState() = default;
    explicit WaitState(WaitKind k, double t = 0, std::function<bool()> p = {})
        : kind(k), target(t), predicate(std::move(p)) {}
    WaitKind kind = WaitKind::None;
    double target = 0;  // game or real time to reach
    int64_t frame = 0;  // frame in which the wait began
    std::function<bool()> predicate;
};

class Coroutine {
  public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> child;  // nested sequence being awaited
        std::coroutine_handle<> continuation;       // parent waiting on this one
        bool failed = false;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto c = h.promise().continuation;
                return c ? c : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : m_Handle(h) {}
    Coroutine(Coroutine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Destroy();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Destroy(); }

    bool valid() const { return static_cast<bool>(m_Handle); }
    bool done() const { return !m_Handle || m_Handle.done(); }
    Handle release() { return std::exchange(m_Handle, {}); }
    Handle handle() const { return m_Handle; }

  private:
    void Destroy() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

// Thrown into a parent at the co_await of a nested sequence that ended by an exception.
struct CoroutineChildFailed {};

// Awaiting a coroutine runs it as a nested step and resumes the caller when it ends.
struct ChildAwaiter {
    Coroutine child;
    Coroutine::Handle parent{};
    bool await_ready() { return !child.valid(); }
    std::coroutine_handle<> await_suspend(Coroutine::Handle p) {
        parent = p;
        parent.promise().wait = WaitState(WaitKind::Child);
        parent.promise().child = child.handle();
        child.handle().promise().continuation = parent;
        return child.handle();
    }
    void await_resume() {
        if (parent) parent.promise().child = {};
        if (child.valid() && child.handle().promise().failed) throw CoroutineChildFailed{};
    }
};
inline ChildAwaiter operator co_await(Coroutine&& c) {
    return ChildAwaiter{std::move(c)};
}

// The waits. Each records itself in the awaiting coroutine's promise; the scheduler resumes it.
// The state lives on the heap and moves into the coroutine when it suspends, so the awaiter itself
// owns nothing by then: g++ 12 may destroy a co_await expression's temporaries twice, and a second
// destruction of an emptied awaiter is harmless.
class WaitAwaiter {
  public:
    explicit WaitAwaiter(WaitState s) : m_State(new WaitState(std::move(s))) {}
    WaitAwaiter(WaitAwaiter&& o) noexcept : m_State(std::exchange(o.m_State, nullptr)) {}
    WaitAwaiter& operator=(WaitAwaiter&&) = delete;
    WaitAwaiter(const WaitAwaiter&) = delete;
    ~WaitAwaiter() { delete std::exchange(m_State, nullptr); }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h);
    void await_resume() const noexcept {}

  private:
    WaitState* m_State;
};

WaitAwaiter NextFrame();
WaitAwaiter WaitForSeconds(float seconds);
WaitAwaiter WaitForSecondsRealtime(float seconds);
WaitAwaiter MakePredicateWait(WaitKind kind, std::function<bool()> predicate);
// Templates so the predicate is wrapped inside the call rather than as a temporary of the caller's
// co_await expression.
template <class F>
WaitAwaiter WaitUntil(F&& predicate) {
    std::function<bool()> p(std::forward<F>(predicate));
    return MakePredicateWait(WaitKind::Until, std::move(p));
}
template <class F>
WaitAwaiter WaitWhile(F&& predicate) {
    std::function<bool()> p(std::forward<F>(predicate));
    return MakePredicateWait(WaitKind::While, std::move(p));
}
WaitAwaiter EndOfFrame();
WaitAwaiter WaitForFixedUpdate();

// Names a running coroutine so it can be stopped; empty after it ends.
class CoroutineHandle {
  public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(uint64_t id) : m_Id(id) {}
    uint64_t id() const { return m_Id; }
    bool valid() const { return m_Id != 0; }
    // True while the coroutine is still running.
    bool running() const;
    bool operator==(const CoroutineHandle&) const = default;

  private:
    uint64_t m_Id = 0;
};

class MonoBehaviour;

// The runtime's list of running coroutines.
class CoroutineScheduler {
  public:
    static CoroutineHandle Start(MonoBehaviour* owner, Coroutine co);
    static bool Stop(CoroutineHandle h);
    static void StopAll(MonoBehaviour* owner);
    static bool IsRunning(CoroutineHandle h);
    static size_t Count();
    static size_t CountFor(const MonoBehaviour* owner);
    // For a loop that sleeps while nothing moves: real seconds until a coroutine wants its next
    // step (0 when one waits for a frame or a condition; infinity for none).
    static double SecondsToNextStep();
    // Frame steps: the main pass after Update, the end-of-frame pass, and the fixed-step pass.
    static void Tick();
    static void TickEndOfFrame();
    static void TickFixed();
    static void Clear();
};

}  // namespace Engine
