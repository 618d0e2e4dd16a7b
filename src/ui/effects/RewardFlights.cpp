/*
 * Forwards each request to the component that plays it and returns false when there is none, so
 * the caller knows that no flight started.
 */
#include "ui/effects/RewardFlights.h"

#include "engine/core/GameObject.h"
#include "ui/effects/AddSliverCoinAnim.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

bool RewardFlights::ShowDiamond(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                                std::function<void()> completion, bool sound, float moveOffset) {
    TrailPlayUI* layer = TrailPlayUI::Instance();
    // On this path completion is never called; the caller has to carry on by itself.
    if (!layer || !to) return false;
    layer->ShowDiamond(from, to, consume, std::move(completion), sound, moveOffset);
    return true;
}

bool RewardFlights::ShowSliverCoinGain(Engine::GameObject* host, int count) {
    auto* anim = host ? host->GetComponent<AddSliverCoinAnim>() : nullptr;
    if (!anim) return false;
    anim->ShowAnim(count);
    return true;
}

void RewardFlights::Install() {
    // A static local outlives the call, so the installed pointer stays valid, and a repeated
    // Install passes the same object.
    static RewardFlights flights;
    IRewardFlights::Install(&flights);
}

}  // namespace DrelkGame
