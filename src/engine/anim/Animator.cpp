/*
 * Runs a one-layer state machine over a shared controller: the controller holds the states,
 * transitions and parameter definitions, while this component holds the current state index, the
 * time in it and the parameter values. Each Update calls Step, which moves the time on, reports
 * passed events and state ends, and then lets TryTransitions pick at most one transition. Play,
 * CrossFade and transitions go through Enter, so a state change takes effect at once and a fade is
 * only a countdown beside it. Setting a controller rebinds, which resets the values and enters the
 * default state.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
constexpr double kEps = 1e-6;
}

// 32-bit FNV-1a over the name's bytes, with unsigned wrap-around. Bytes are read as unsigned so
// that non-ASCII names hash alike whatever the sign of char. The result may be negative, so a
// negative hash is not a failure mark.
int Animator::StringToHash(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return static_cast<int>(h);
}

void Animator::Reflect(FieldVisitor& v) {
    // Read into a copy so that a changed path can be noticed and loaded through SetControllerPath;
    // writing leaves the controller alone.
    std::string path = m_ControllerPath;
    v.Field("controller", path);
    v.Field("speed", m_Speed);
    v.Field("unscaledTime", m_Unscaled);
    if (v.reading() && path != m_ControllerPath) SetControllerPath(path);
}

void Animator::SetControllerPath(const std::string& path) {
    m_ControllerPath = path;
    SetRuntimeAnimatorController(path.empty() ? nullptr : AnimatorController::Load(path));
    // The call above replaced the path with the controller's own, or with nothing when none was
    // loaded. Setting it again keeps the requested path, so Reflect writes back what was asked
    // for.
    m_ControllerPath = path;
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> c) {
    m_Controller = std::move(c);
    m_ControllerPath = m_Controller ? m_Controller->path() : std::string();
    Rebind();
}

void Animator::Awake() {
    // A controller set before Awake has already entered a state, and binding again would discard
    // it and the values set since.
    if (m_State < 0) Rebind();
}

void Animator::OnEnable() {
    // Re-enabled animators start over from the default state; parameters keep their values.
    if (m_Controller) Enter(m_Controller->defaultState(), 0, 0);
    // Triggers are the exception: one left pending is dropped, so it cannot cause a transition
    // after the animator comes back.
    for (auto& p : m_Controller ? m_Controller->parameters() : std::vector<AnimatorParameter>{})
        if (p.type == AnimatorParameterType::Trigger) m_Values[p.name] = 0;
}

void Animator::Rebind() {
    m_Values.clear();
    // -1 means no state. It stays so without a controller, and Step and
    // GetCurrentAnimatorStateInfo return early on it.
    m_State = -1;
    m_StateTime = 0;
    m_TransitionLeft = 0;
    if (!m_Controller) return;
    for (auto& p : m_Controller->parameters()) m_Values[p.name] = p.defaultValue;
    Enter(m_Controller->defaultState(), 0, 0);
}

bool Animator::EnsureController() {
    if (m_Controller) return true;
    // The flag limits this to one warning per animator, however often it is called.
    if (!m_Warned["controller"]) {
        m_Warned["controller"] = true;
        Log::Warning(Str("animator on ", name(), " has no controller"));
    }
    return false;
}

// Expects a controller and a valid state index. The start is a share of the length: 0.25 in a 2
// second state begins at 0.5 seconds. No handler is called from here.
void Animator::Enter(int state, float normalizedTime, float fade) {
    m_State = state;
    const AnimatorState& s = m_Controller->states()[static_cast<size_t>(state)];
    m_StateTime = static_cast<double>(normalizedTime) * s.length;
    m_TransitionLeft = fade;
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    if (!EnsureController()) return;
    int s = m_Controller->FindState(stateName);
    if (s < 0) {
        Log::Warning(Str("animator on ", name(), ": state '", stateName, "' not found"));
        return;
    }
    // A NaN or infinite start time counts as 0, since it would otherwise spoil the state time for
    // good.
    Enter(s, std::isfinite(normalizedTime) ? normalizedTime : 0.0f, 0);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!EnsureController()) return;
    int s = m_Controller->FindStateByHash(stateHash);
    if (s < 0) {
        Log::Warning(Str("animator on ", name(), ": no state with hash ", stateHash));
        return;
    }
    // Goes on by name, so both forms of Play share one way in.
    Play(m_Controller->states()[static_cast<size_t>(s)].name, layer, normalizedTime);
}

void Animator::CrossFade(const std::string& stateName, float duration, int, float normalizedTime) {
    if (!EnsureController()) return;
    int s = m_Controller->FindState(stateName);
    if (s < 0) {
        Log::Warning(Str("animator on ", name(), ": state '", stateName, "' not found"));
        return;
    }
    // The new state is current from now on; the duration only fills the transition countdown, and
    // a negative one becomes 0.
    Enter(s, std::isfinite(normalizedTime) ? normalizedTime : 0.0f, std::max(0.0f, duration));
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer == 0 && m_Controller && m_Controller->FindStateByHash(stateHash) >= 0;
}

// Finds the stored value behind the typed getters and setters; every type is kept as a float. A
// missing name or a wrong type gives null, which setters ignore and getters turn into 0 or false.
// Reads and writes share the warning key, so each parameter name is reported once.
float* Animator::Param(const std::string& pname, AnimatorParameterType type, bool set) const {
    const AnimatorParameter* p = m_Controller ? m_Controller->FindParameter(pname) : nullptr;
    if (!p || p->type != type) {
        std::string key = "param " + pname;
        if (!m_Warned[key]) {
            m_Warned[key] = true;
            Log::Warning(Str("animator on ", name(), ": parameter '", pname, "' does not exist",
                             p ? " with that type" : "", set ? "; not set" : "; reads as 0"));
        }
        return nullptr;
    }
    return &m_Values[pname];
}

void Animator::SetTrigger(const std::string& n) {
    // Stays at 1 until a transition that names it is taken, it is reset, or the animator is
    // enabled or bound again.
    if (float* v = Param(n, AnimatorParameterType::Trigger, true)) *v = 1;
}
void Animator::ResetTrigger(const std::string& n) {
    if (float* v = Param(n, AnimatorParameterType::Trigger, true)) *v = 0;
}
void Animator::SetBool(const std::string& n, bool b) {
    if (float* v = Param(n, AnimatorParameterType::Bool, true)) *v = b ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& n) const {
    float* v = Param(n, AnimatorParameterType::Bool, false);
    return v && *v != 0;
}
void Animator::SetInteger(const std::string& n, int i) {
    if (float* v = Param(n, AnimatorParameterType::Int, true)) *v = static_cast<float>(i);
}
int Animator::GetInteger(const std::string& n) const {
    float* v = Param(n, AnimatorParameterType::Int, false);
    return v ? static_cast<int>(std::lround(*v)) : 0;
}
void Animator::SetFloat(const std::string& n, float f) {
    if (float* v = Param(n, AnimatorParameterType::Float, true)) *v = f;
}
float Animator::GetFloat(const std::string& n) const {
    float* v = Param(n, AnimatorParameterType::Float, false);
    return v ? *v : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!m_Controller || m_State < 0) return info;
    const AnimatorState& s = m_Controller->states()[static_cast<size_t>(m_State)];
    info.name = s.name;
    info.shortNameHash = info.nameHash = s.nameHash;
    info.fullPathHash = StringToHash("Base Layer." + s.name);
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // Not wrapped, so it counts loops: 5 seconds in a 2 second state is 2.5. A state without
    // length reads as 1, which lets exit times up to 1 pass at once.
    info.normalizedTime = s.length > 0 ? static_cast<float>(m_StateTime / s.length) : 1.0f;
    return info;
}

// Conditions are joined by and, so a transition without conditions holds. A parameter with no
// stored value counts as 0.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        auto it = m_Values.find(c.parameter);
        float v = it == m_Values.end() ? 0.0f : it->second;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = std::fabs(v - c.threshold) < 1e-6f;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = std::fabs(v - c.threshold) >= 1e-6f;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::TryTransitions() {
    const auto& trs = m_Controller->transitions();
    float norm = GetCurrentAnimatorStateInfo().normalizedTime;
    // The first pass takes transitions from any state (from is -1), the second those of the
    // current state. Within a pass the list order decides, and the first match ends the search.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : trs) {
            if (pass == 0 ? t.from != -1 : t.from != m_State) continue;
            // Without this, a condition that stays true would restart the same state on each step.
            if (t.from == -1 && t.to == m_State && !t.canTransitionToSelf) continue;
            // Compared with the unwrapped time: in a 2 second state an exit time of 0.75 opens at
            // 1.5 seconds and stays open in later loops.
            if (t.hasExitTime && norm + kEps < t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            // Only the triggers of the transition taken are used up; others stay set for a later
            // step.
            for (auto& c : t.conditions)
                if (auto* p = m_Controller->FindParameter(c.parameter);
                    p && p->type == AnimatorParameterType::Trigger)
                    m_Values[c.parameter] = 0;
            Enter(t.to, 0, t.duration);
            return;
        }
}

void Animator::Step(float dt) {
    if (!m_Controller || m_State < 0) return;
    // Counts down in plain seconds, untouched by either speed.
    m_TransitionLeft = std::max(0.0f, m_TransitionLeft - dt);
    const AnimatorState& s = m_Controller->states()[static_cast<size_t>(m_State)];
    std::string stateName = s.name;  // handlers may switch states
    double t0 = m_StateTime, t1 = t0 + static_cast<double>(dt) * m_Speed * s.speed;
    m_StateTime = t1;
    // Standing still or running backwards reports no events or ends, but transitions are still
    // tried.
    if (s.length > 0 && t1 > t0) {
        double len = s.length;
        long long loops = s.loop ? static_cast<long long>(std::floor(t1 / len + kEps)) : 0;
        // Starts one loop early so that nothing on a loop border is missed; the range checks drop
        // what was already reported. In a looping 2 second state, a step from 3.5 to 6.1 reports
        // ends at 4 and 6.
        for (long long k = std::max(0LL, static_cast<long long>(std::floor(t0 / len)) - 1);
             k <= loops && k < 100000; ++k) {
            for (auto& e : s.events) {
                double at = k * len + e.time;
                if (at > t0 + kEps && at <= t1 + kEps) {
                    m_OnEvent.Invoke(stateName, e.name);
                    // The handler moved to another state, so the remaining events belong to the
                    // one left behind. Transitions are skipped too, leaving the new state for the
                    // next step.
                    if (m_State < 0 || m_Controller->states()[static_cast<size_t>(m_State)].name != stateName)
                        return;
                }
            }
            double end = (k + 1) * len;
            // A state that does not loop ends once, at k = 0, though its time keeps growing.
            if (end > t0 + kEps && end <= t1 + kEps && (s.loop || k == 0)) {
                m_OnStateEnd.Invoke(stateName);
                if (m_State < 0 || m_Controller->states()[static_cast<size_t>(m_State)].name != stateName)
                    return;
            }
        }
    }
    // Last, so that parameters set by the handlers above count in this same step. A state entered
    // here begins at 0; time left over from the step is not carried into it.
    TryTransitions();
}

void Animator::Update() {
    Step(m_Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace Engine
