#pragma once
// Which A/B experiment group the player is in. Four accessors decide from the "DRABExp" rows (a
// tester's override first, then a group fixed for this platform, then the rows' conditions), two
// read preferences and the rest give the answer the game ships with. Nothing is drawn at random,
// fetched or stored: every call decides again, so an override applies at the next call.
#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "foundations/singleton/LazySingleton.h"

namespace DrelkGame {

// design names
enum class ABExperimentGroup {
    None = -1,
    Ref = 0,
    Exp_1 = 1,
    Exp_2 = 2,
    Exp_3 = 3,
    Exp_4 = 4,
    Exp_5 = 5,
    Exp_6 = 6
};

// One "DRABExp" row as the manager and the experiment view read it (the table's row class lives
// with the player's tables, above this folder).
struct ABExpRow {
    int id = 0;
    std::string div;
    int expGroup = 0;
    std::string remark;
    std::string desc;
    int offLineiOS = -1;
    int offLineAndroid = -1;
    int realExp = 0;
    std::string divValue[4] = {"-1.0", "-1.0", "-1.0", "-1.0"};
};

// One experiment: its rows in table order; the first carries the settings.
struct ABExperimentEntry {
    std::vector<ABExpRow> Rows;  // design name
    bool Entered = false;        // design name
};

class ABExperimentManager : public LazySingleton<ABExperimentManager> {
    DRELK_LAZY_SINGLETON(ABExperimentManager)
    ABExperimentManager() = default;

  public:
    using Dictionary = std::vector<std::pair<std::string, ABExperimentEntry>>;

    static constexpr const char* ForceEnterKeyPre = "ABExperienceForceEnterKeyPre";
    // The override preference of an experiment: the group a tester forced.
    static std::string ForceEnterKey(const std::string& div) {
        return std::string(ForceEnterKeyPre) + "_" + div;
    }

    bool EnteredTileGame = false;  // design name

    int GetGroup(const std::string& div);
    // Experiments in table order of their first rows; built on first use, then kept.
    Dictionary& ABExpDic();
    // Reads the "DRABExp" table of the loaded data tables.
    static Dictionary GetABExpDic();
    // Builds the dictionary from rows (the table's, or a test's).
    static Dictionary BuildDic(const std::vector<ABExpRow>& rows);
    // Replaces the dictionary with one of these rows (tests, and screens tried without tables).
    void UseRows(const std::vector<ABExpRow>& rows);

    // design names
    ABExperimentGroup GetNetUrlForTestGroup() { return Group("net_url_for_test"); }
    ABExperimentGroup GetLevelModeForTestGroup() { return Group("level_mode_for_test"); }
    ABExperimentGroup GetStoryLineHomeBgGroup() { return Group("div_story_line_1108"); }
    ABExperimentGroup GetAdCrashOptimizationGroup() { return Group("div_adcrash_optimization_0110"); }
    bool IsDirSystemShowStepByStep();
    int GetPageSwitchGroup();
    float GetPaymentFactor() const { return 1.0f; }
    ABExperimentGroup GetBuyButtonOrderGroup() const { return ABExperimentGroup::Exp_1; }
    ABExperimentGroup GetLevelGoalAdGroup() const { return ABExperimentGroup::Exp_1; }
    ABExperimentGroup GetAttGuideGroup() const { return ABExperimentGroup::None; }
    bool IsWardrobeEnabled() const { return s_WardrobeEnabled; }
    ABExperimentGroup GetEnergyRecoverGroup() const { return ABExperimentGroup::None; }
    ABExperimentGroup GetTaskProgressGroup() const { return ABExperimentGroup::Exp_1; }
    ABExperimentGroup GetChapterEnergyRewardGroup() const { return ABExperimentGroup::Exp_1; }
    ABExperimentGroup GetLocalPriceGroup() const { return ABExperimentGroup::Exp_1; }
    ABExperimentGroup GetLevelDialogStyleGroup() const { return ABExperimentGroup::Ref; }
    bool IsRetryAdWhenNoCache() const { return true; }
    ABExperimentGroup GetWardrobeNewPlayerGroup() const { return s_WardrobeNewPlayerGroup; }
    ABExperimentGroup GetHardLevelRewardGroup() const { return ABExperimentGroup::Exp_1; }
    bool IsStoryDirFreeScroll() const { return true; }

    // Tests of the wardrobe run the branches the shipped answers (on, Ref) never take.
    static void SetWardrobeSwitches(bool enabled, ABExperimentGroup group) {
        s_WardrobeEnabled = enabled;
        s_WardrobeNewPlayerGroup = group;
    }

  private:
    ABExperimentGroup Group(const std::string& div) { return static_cast<ABExperimentGroup>(GetGroup(div)); }

    std::once_flag m_Built;
    std::unique_ptr<Dictionary> m_Dic;
    static inline bool s_WardrobeEnabled = true;
    static inline ABExperimentGroup s_WardrobeNewPlayerGroup = ABExperimentGroup::Ref;
};

}  // namespace DrelkGame
