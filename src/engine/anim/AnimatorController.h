#pragma once
// An animator controller of our own small JSON format (data/templates/README-anim.md): parameters,
// states with clip lengths, and transitions by simple conditions. Loaded once per path.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimatorStateEvent {
    float time = 0;  // seconds into the state
    std::string name;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    float length = 1;  // seconds of one play of its clip
    bool loop = false;
    float speed = 1;
    std::vector<AnimatorStateEvent> events;  // by time
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // state index; -1 for any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state
    float duration = 0;  // seconds the cross-fade is reported as running
    bool canTransitionToSelf = false;
};

class AnimatorController {
  public:
    // By path under the data folder (or absolute); cached. Null (with one error line) when the file
    // is missing or unusable.
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
    static std::shared_ptr<AnimatorController> Parse(const std::string& text,
                                                     const std::string& nameForMessages);
    static void ClearCache();

    const std::string& name() const { return m_Name; }
    const std::string& path() const { return m_Path; }
    const std::vector<AnimatorParameter>& parameters() const { return m_Parameters; }
    const std::vector<AnimatorState>& states() const { return m_States; }
    const std::vector<AnimatorTransition>& transitions() const { return m_Transitions; }
    int defaultState() const { return m_Default; }
    int FindState(const std::string& name) const;
    int FindStateByHash(int hash) const;
    const AnimatorParameter* FindParameter(const std::string& name) const;

  private:
    std::string m_Name, m_Path;
    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorState> m_States;
    std::vector<AnimatorTransition> m_Transitions;
    int m_Default = 0;
};

}  // namespace Engine
