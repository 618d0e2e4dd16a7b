#pragma once
// One open (or pooled) form instance: the component the UI component puts on the instance's root,
// beside the form's logic. It keeps what the open asked for (serial id, asset, group, pause-covered
// flag, the game's form id) and its depth in the group, and passes the hooks on to the logic; a
// hook that throws is logged and the UI carries on.
#include <any>
#include <climits>
#include <string>

#include "engine/core/Component.h"

namespace Framework {

class UIFormLogic;
class UIGroup;

class UIForm final : public Engine::Component {
  public:
    bool WantsUpdates() const override { return false; }

    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_AssetName; }
    // The id the game opened the form with (0 when none was given).
    int FormId() const { return m_FormId; }
    Engine::GameObject* Handle() const { return gameObject(); }
    UIGroup* Group() const { return m_Group; }
    // 1 for the bottom form of its group, the group's form count for the top one.
    int DepthInUIGroup() const { return m_DepthInUIGroup; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    UIFormLogic* Logic() const { return m_Logic.get(); }

    // Called by the UI component and the groups.
    void OnInit(UIFormLogic* logic, int serialId, const std::string& assetName, UIGroup* group,
                bool pauseCoveredUIForm, bool isNewInstance, int formId, const std::any& userData);
    void OnRecycle();
    void OnOpen(const std::any& userData);
    void OnClose(bool isShutdown, const std::any& userData);
    void OnPause();
    void OnResume();
    void OnCover();
    void OnReveal();
    void OnRefocus(const std::any& userData);
    void OnUpdate(float elapsed, float realElapsed);
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);
    // The group depth the form was last told (to skip telling it the same numbers again).
    int ToldGroupDepth() const { return m_ToldGroupDepth; }

  private:
    template <class F>
    void Call(const char* hook, F&& f);

    Engine::Ref<UIFormLogic> m_Logic;
    int m_SerialId = 0;
    std::string m_AssetName;
    UIGroup* m_Group = nullptr;
    int m_DepthInUIGroup = 0;
    int m_ToldGroupDepth = INT_MIN;
    bool m_PauseCoveredUIForm = false;
    int m_FormId = 0;
};

}  // namespace Framework
