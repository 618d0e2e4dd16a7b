#pragma once
// The framework's event pool: handlers subscribe to a notice id; notices go out at once
// (FireNow) or queued (Fire), in which case they reach the handlers when this component updates,
// which is the next frame for anything fired after it in a frame, or between frames. Fire may be
// called from any thread; everything else belongs to the main thread.
//
// Handlers run in the order they subscribed. Subscribing or unsubscribing from inside a handler is
// safe: a handler added during a dispatch first hears the next notice, and a removed one hears
// nothing more. A handler that throws is logged and the others still run.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/core/FrameworkComponent.h"
#include "framework/event/GameEventArgs.h"

namespace Framework {

class EventComponent : public FrameworkComponent {
  public:
    using Handler = std::function<void(const void* sender, const GameEventArgs& e)>;
    using Token = uint64_t;  // 0 is never a valid subscription

    Token Subscribe(int id, Handler handler);
    // Typed form: Subscribe<LoadConfigSuccessEventArgs>([](const void*, const auto& e) { ... }).
    template <class TArgs, class F>
    requires std::derived_from<TArgs, GameEventArgs> Token Subscribe(F&& handler) {
        return Subscribe(TArgs::EventId,
                         [h = std::forward<F>(handler)](const void* sender, const GameEventArgs& e) {
                             h(sender, static_cast<const TArgs&>(e));
                         });
    }
    bool Unsubscribe(int id, Token token);
    bool Check(int id, Token token) const;
    // Handlers subscribed to `id`.
    int Count(int id) const;
    // Notices waiting for the next dispatch.
    int QueuedCount() const;

    void Fire(const void* sender, std::unique_ptr<GameEventArgs> e);
    template <class T>
    requires std::derived_from<std::decay_t<T>, GameEventArgs>
    void Fire(const void* sender, T&& e) {
        Fire(sender, std::make_unique<std::decay_t<T>>(std::forward<T>(e)));
    }
    void FireNow(const void* sender, const GameEventArgs& e);

    void Update() override;
    void OnDestroy() override;

  private:
    struct Entry {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    struct Queued {
        const void* sender;
        std::unique_ptr<GameEventArgs> args;
    };
    bool Subscribed(int id, Token token) const;

    std::unordered_map<int, std::vector<Entry>> m_Handlers;
    Token m_NextToken = 0;
    mutable std::mutex m_QueueMutex;
    std::vector<Queued> m_Queue;
    std::vector<Queued> m_Dispatching;
};

}  // namespace Framework
