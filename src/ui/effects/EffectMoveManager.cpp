/*
 * Checks the ends of a flight, fetches the single flight layer and hands the work over to it.
 * There are two contracts for a flight that can't start: coin, diamond and life flights run the
 * completion at once and return false, while booster and item flights return false and drop it.
 * Callers of the second group must therefore act on the result themselves.
 */
#include "ui/effects/EffectMoveManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "ui/effects/TrailPlayUI.h"

namespace DrelkGame {

namespace {

bool FormOpen(UIFormType id) {
    return UIExtension::GetUIForm(UIExtension::UI(), id) != nullptr;
}

// Logs the missing layer once per request, so the callers only need to turn null into their own
// kind of refusal.
TrailPlayUI* LayerOrLog() {
    TrailPlayUI* layer = TrailPlayUI::Instance();
    if (!layer) Engine::Log::Error("EffectMoveManager: there is no flight layer");
    return layer;
}

}  // namespace

Engine::GameObject* EffectMoveManager::FindWithTag(const char* tag) {
    Engine::GameObject* found = nullptr;
    for (Engine::Scene* scene : Engine::SceneManager::AllScenes()) {
        if (!scene) continue;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            root->ForEachInTree(
                [&](Engine::GameObject* g) {
                    // The walk goes on through the rest of the tree after a match, so the test of
                    // found keeps the first one.
                    if (!found && g->CompareTag(tag)) found = g;
                },
                false);
            if (found) return found;
        }
    }
    return nullptr;
}

bool EffectMoveManager::ShowCoinAnimation(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                                          Completion completion, bool sound) {
    // The layer is asked for only with a target, so a missing target isn't logged as a missing
    // layer. The source isn't checked here and reaches the layer even when null.
    TrailPlayUI* layer = to ? LayerOrLog() : nullptr;
    if (!layer) {
        // Run before returning, so a caller that continues in its completion isn't left hanging.
        if (completion) completion();
        return false;
    }
    layer->ShowCoin(from, to, consume, std::move(completion), sound, -2.0f);
    return true;
}

bool EffectMoveManager::ShowDiamondAnimation(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                                             Completion completion, bool sound) {
    TrailPlayUI* layer = to ? LayerOrLog() : nullptr;
    if (!layer) {
        if (completion) completion();
        return false;
    }
    layer->ShowDiamond(from, to, consume, std::move(completion), sound, -2.0f);
    return true;
}

bool EffectMoveManager::ShowLiveAnimation(Engine::GameObject* from, Engine::GameObject* to, float duration,
                                          Completion completion) {
    // Follows the same rule as the coin and diamond flights: a missing target or layer completes
    // at once.
    TrailPlayUI* layer = to ? LayerOrLog() : nullptr;
    if (!layer) {
        if (completion) completion();
        return false;
    }
    layer->ShowLife(from, to, duration, std::move(completion));
    return true;
}

bool EffectMoveManager::ShowBoosterAnim(Engine::GameObject* from, float duration, Engine::GameObject* image,
                                        bool normal, Completion completion, Engine::GameObject* to) {
    if (!from) return false;
    // The home page matters only for the default target; a target given by the caller is used
    // whatever forms are open. The page is checked before the tag search, so a tagged object isn't
    // used while the page is closed.
    if (!to) {
        if (!FormOpen(UIFormType::MainPageUI)) return false;
        to = FindWithTag(PlayButtonTag);
        if (!to) return false;
    }
    TrailPlayUI* layer = LayerOrLog();
    if (!layer) return false;
    if (normal)
        layer->ShowBooster(from, to, image, duration, std::move(completion));
    else
        layer->ShowBooster4PurchaseSucceed(from, to, image, duration, std::move(completion));
    return true;
}

// Needs both ends and never falls back to the play button, unlike ShowBoosterAnim; it takes the
// trail style in every case.
bool EffectMoveManager::ShowBoosterAnimInGame(Engine::GameObject* from, Engine::GameObject* to,
                                              float duration, Engine::GameObject* image,
                                              Completion completion) {
    if (!from || !to) return false;
    TrailPlayUI* layer = LayerOrLog();
    if (!layer) return false;
    layer->ShowBooster(from, to, image, duration, std::move(completion));
    return true;
}

bool EffectMoveManager::ShowItemAnim(Engine::GameObject* from, Engine::GameObject* to, float duration,
                                     Completion completion) {
    if (!from || !to || !FormOpen(UIFormType::LuckySpinDialog)) return false;
    TrailPlayUI* layer = LayerOrLog();
    if (!layer) return false;
    // The source is passed twice because it is both the object to copy and the place to start
    // from.
    layer->ShowSingleObj(from, from, to, duration, std::move(completion));
    return true;
}

bool EffectMoveManager::ShowBlitzmaraCrushAnim(Engine::GameObject* from, float duration,
                                               Engine::GameObject* image, bool normal,
                                               Completion completion) {
    // Reporting a flight that never flies would leave the caller waiting for a completion.
    return ShowBoosterAnim(from, duration, image, normal, std::move(completion), nullptr);
}

}  // namespace DrelkGame
