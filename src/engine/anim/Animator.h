#pragma once
// A stand-in animator: it runs the states of an animator controller on game time, with parameters
// and condition transitions, but moves nothing (the clips are only their lengths). Each update:
// the state's time moves on (by speed), its events and ends fire, then the first transition that
// holds is taken: any-state transitions first, then the current state's, in file order. A trigger
// a taken transition used is reset. A transition switches at once; IsInTransition reports the
// cross-fade time.
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Action.h"
#include "engine/core/Component.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string name;
    int fullPathHash = 0, shortNameHash = 0, nameHash = 0;
    float normalizedTime = 0;  // whole plays so far plus the fraction of the current one
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& n) const { return n == name || n == "Base Layer." + name; }
};

class Animator : public Component {
  public:
    void Reflect(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // FNV-1a of the text, as an int: state and parameter ids.
    static int StringToHash(const std::string& name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return m_Controller; }
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> c);
    const std::string& controllerPath() const { return m_ControllerPath; }
    void SetControllerPath(const std::string& path);

    float speed() const { return m_Speed; }
    void SetSpeed(float s) { m_Speed = s; }
    bool unscaledTime() const { return m_Unscaled; }
    void SetUnscaledTime(bool on) { m_Unscaled = on; }

    // Jumps to a state (normalizedTime into it); unknown states log and change nothing.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    void CrossFade(const std::string& stateName, float duration, int layer = -1, float normalizedTime = 0);
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1) {
        CrossFade(stateName, seconds, layer);
    }
    bool HasState(int layer, int stateHash) const;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return layer == 0 && m_TransitionLeft > 0; }
    // Back to the default state with every parameter at its default.
    void Rebind();
    // Moves the animator on by `dt` seconds now (Update does this with the frame time).
    void Step(float dt);

    // A state reached the end of its clip (every play for looping states).
    Action<const std::string&>& onStateEnd() { return m_OnStateEnd; }
    // A state's named event (state name, event name).
    Action<const std::string&, const std::string&>& onEvent() { return m_OnEvent; }

  private:
    bool EnsureController();
    float* Param(const std::string& name, AnimatorParameterType type, bool set) const;
    void Enter(int state, float normalizedTime, float fade);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void TryTransitions();

    std::string m_ControllerPath;
    std::shared_ptr<AnimatorController> m_Controller;
    float m_Speed = 1;
    bool m_Unscaled = false;
    int m_State = -1;
    double m_StateTime = 0;  // seconds in the current state
    float m_TransitionLeft = 0;
    mutable std::map<std::string, float> m_Values;
    mutable std::map<std::string, bool> m_Warned;
    Action<const std::string&> m_OnStateEnd;
    Action<const std::string&, const std::string&> m_OnEvent;
};

}  // namespace Engine
