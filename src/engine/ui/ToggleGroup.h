#pragma once
// Makes its toggles exclusive: at most one on, and, unless allowSwitchOff, exactly one once it has
// started (the first registered is turned on when none is).
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/PathRef.h"

namespace Engine {

class Toggle;

class ToggleGroup : public MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool on) { m_AllowSwitchOff = on; }

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* t, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // The registered toggles, in order of registration.
    std::vector<Toggle*> toggles() const;
    // Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

  private:
    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace Engine
