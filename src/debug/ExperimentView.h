#pragma once
// The debug dialog's experiments page: one section per experiment of the A/B table, one row per
// group with a toggle that forces that group (the preference the experiment manager reads first).
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "foundations/pool/ChildItemPool.h"
#include "tracking/ABExperimentManager.h"

namespace Engine {
class Text;
class Toggle;
}  // namespace Engine

namespace DrelkGame {

class ExperimentSectionItem : public Engine::MonoBehaviour {
  public:
    // design names
    Engine::Text* Title = nullptr;
    Engine::Toggle* ToogleItem = nullptr;
    ABExpRow row;

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Start() override;
    void RefreshUI(const ABExpRow& Item);
    void OnToggleValueChanged(bool isOn) { SetForcedGroup(ToogleItem, isOn); }
    void SetForcedGroup(Engine::Toggle* toggle, bool isOn);
    // "实验组N", or "对照组" for group 0, unless the row has its own description.
    static std::string TitleOf(const ABExpRow& row);

  private:
    bool m_Bound = false;
};

class ExperimentSection : public Engine::MonoBehaviour {
  public:
    // design names
    Engine::Transform* CellContain = nullptr;
    Engine::GameObject* SectionGroup = nullptr;
    Engine::Text* Title = nullptr;
    ExperimentSectionItem* CollectionCell = nullptr;
    ChildItemPool<ExperimentSectionItem> CellList;
    std::vector<ABExpRow> rows;

    static constexpr float TitleHeight = 70.0f;
    static constexpr float RowHeight = 76.0f;

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void RefreshUI(const std::vector<ABExpRow>& section);
    float Height() const { return TitleHeight + RowHeight * static_cast<float>(rows.size()) + 10.0f; }
    // The remark, with " div:" and the key while the experiment runs.
    static std::string TitleOf(const std::vector<ABExpRow>& rows);
};

class ExperimentView : public Engine::MonoBehaviour {
  public:
    static inline const std::string ABExperienceForceEnterKeyPre =
        ABExperimentManager::ForceEnterKeyPre;  // design name
    static constexpr float SectionSpacing = 16.0f;

    // design names
    ExperimentSection* CollectionCell = nullptr;
    ChildItemPool<ExperimentSection> CellList;
    Engine::Transform* CellContain = nullptr;

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void Start() override;
    // Experiments that run on this platform or the other (the view lists both).
    static bool Listed(const ABExperimentEntry& entry);
};

}  // namespace DrelkGame
