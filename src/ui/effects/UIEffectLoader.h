#pragma once
// Loads a particle effect (by asset id, or from a template object below it) into a form, gives it
// a depth above the form's canvas and scales it to the screen.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace DrelkGame {

class UIDepth;
class UIParticleScale;

class UIEffectLoader : public Engine::MonoBehaviour {
  public:
    int m_EffectAssetId = 0;
    // A path below this object; used instead of loading by id when set.
    std::string m_EffectTemp;
    bool m_AutoStart = true;
    int m_Order = 0;
    bool m_ScreenAdaptation = true;
    float m_BaseScale = 1.0f;

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override;

    void LoadEffect();
    void ClearEffect();
    void ChangeEffect(int effectId);
    void Reload();

    Engine::Transform* MainPartical() const;  // design name
    UIDepth* EffectDepth() const { return m_Depth.get(); }
    UIParticleScale* ParticleScale() const { return m_Scale.get(); }
    bool Loaded() const { return m_Loaded; }

  private:
    Engine::Ref<Engine::GameObject> m_Instance;
    Engine::Ref<UIDepth> m_Depth;
    Engine::Ref<UIParticleScale> m_Scale;
    bool m_Loaded = false;
};

}  // namespace DrelkGame
