#pragma once
// Internal to the tween folder: the list of running tweens and its per-frame step.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

class TweenManager {
  public:
    static void Add(std::shared_ptr<TweenCore> core);
    static void Tick(float scaledDt, float unscaledDt);
    static void Clear();
    // Calls f on every live tween that is not inside a sequence and existed when the call began
    // (tweens that f creates are left alone); returns how many f accepted.
    template <class F>
    static int ForEachLive(F&& f);

  private:
    static void Compact();
    static inline std::vector<std::shared_ptr<TweenCore>> s_Active;
    static inline std::vector<std::shared_ptr<TweenCore>> s_Dead;
    static inline bool s_Ticking = false;
};

template <class F>
int TweenManager::ForEachLive(F&& f) {
    int n = 0;
    const size_t count = s_Active.size();
    for (size_t i = 0; i < count && i < s_Active.size(); ++i) {
        TweenCore* c = s_Active[i].get();
        if (!c->killed && !c->parent && f(*c)) ++n;
    }
    return n;
}

}  // namespace Engine::detail
