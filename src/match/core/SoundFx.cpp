/*
 * Plays a clip on this object's audio source and starts a coroutine that later hands the object
 * back to the pool recorded in its PooledObject.
 */
#include "match/core/SoundFx.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Timer.h"
#include "match/core/ObjectPool.h"
#include "match/core/PooledObject.h"

namespace DrelkGame::MatchGame::Core {

namespace {
Engine::Coroutine ReturnLater(Engine::GameObject* self, float seconds) {
    Engine::Ref<Engine::GameObject> obj(self);
    co_await Engine::WaitForSeconds(seconds);
    // The player may be gone after the wait, so the reference is tested before use.
    if (!obj) co_return;
    if (auto* pooled = obj->GetComponent<PooledObject>(); pooled && pooled->pool)
        pooled->pool->ReturnObject(obj.get());
}
}  // namespace

void SoundFx::Play(const std::shared_ptr<Engine::AudioClip>& clip, bool loop) {
    if (!clip) return;
    auto* source = GetComponent<Engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<Engine::AudioSource>();
    source->SetClip(clip);
    source->SetLoop(loop);
    source->Play();
    // A clip of 2 seconds returns its player after 2.1 seconds.
    StartCoroutine(ReturnLater(gameObject(), clip->length() + 0.1f));
}

}  // namespace DrelkGame::MatchGame::Core
