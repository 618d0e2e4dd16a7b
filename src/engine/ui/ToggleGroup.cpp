/*
 * Holds the registered toggles and keeps them exclusive. Toggles add and remove themselves as they
 * are enabled and disabled, and one that turns on calls NotifyToggleOn, which calls back into Set
 * on the others. The loops over toggles() walk a fresh list, so a callback that registers or
 * unregisters a toggle does not disturb them.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::Reflect(FieldVisitor& v) {
    v.Field("allowSwitchOff", m_AllowSwitchOff);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    // Toggles register in their own OnEnable, after ours on a first wake; Start settles that case.
    if (!m_Toggles.empty()) EnsureValidState();
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (!t) return;
    for (auto& r : m_Toggles)
        if (r.get() == t) return;
    m_Toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // References whose toggle is gone are dropped in the same pass.
    m_Toggles.erase(std::remove_if(m_Toggles.begin(), m_Toggles.end(),
                                   [t](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                    m_Toggles.end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : m_Toggles)
        if (Toggle* t = r.get()) out.push_back(t);
    return out;
}

// The toggle passed in must already be on, otherwise the last of the others would refuse to turn
// off.
void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
    for (Toggle* t : toggles())
        if (t != on && t->isOn()) t->Set(false, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = m_AllowSwitchOff;
    // Raised for the loop, since Set would otherwise refuse to turn off the last toggle that is
    // on.
    m_AllowSwitchOff = true;
    for (Toggle* t : toggles()) t->Set(false, sendCallback);
    m_AllowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> all = toggles();
    if (all.empty()) return;
    if (!m_AllowSwitchOff && !AnyTogglesOn()) {
        all.front()->SetIsOn(true);
        return;
    }
    std::vector<Toggle*> on = ActiveToggles();
    // The earliest registered wins: with A off and B and C on, B stays on and C is turned off.
    if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace Engine
