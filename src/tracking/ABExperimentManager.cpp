/*
 * Works out a player's experiment group from table rows grouped by their div name. The rows are
 * read on first use through ABExpDic and kept, and GetGroup then evaluates them afresh at each
 * call. Preferences can override a group, and the last two methods read preferences alone.
 */
#include "tracking/ABExperimentManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/tables/GameDataRow.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"

namespace DrelkGame {
namespace {

constexpr const char* kUnused = "-1.0";

// A field that is missing or of another JSON type keeps the default from ABExpRow. An
// OffLineAndroid given as a string, for example, stays -1, which GetGroup takes as not fixed.
ABExpRow RowOf(const nlohmann::ordered_json& j) {
    ABExpRow row;
    auto text = [&](const char* name, std::string& out) {
        if (auto it = j.find(name); it != j.end() && it->is_string()) out = it->get<std::string>();
    };
    auto number = [&](const char* name, int& out) {
        if (auto it = j.find(name); it != j.end() && it->is_number_integer()) out = it->get<int>();
    };
    number("Id", row.id);
    text("Div", row.div);
    number("ExpGroup", row.expGroup);
    text("Remark", row.remark);
    text("Desc", row.desc);
    number("OffLineiOS", row.offLineiOS);
    number("OffLineAndroid", row.offLineAndroid);
    number("RealExp", row.realExp);
    text("DivValue1", row.divValue[0]);
    text("DivValue2", row.divValue[1]);
    text("DivValue3", row.divValue[2]);
    text("DivValue4", row.divValue[3]);
    return row;
}

}  // namespace

// A linear search over a vector keeps the experiments in table order. Each entry starts with the
// row that created it, so Rows is never empty here and GetGroup can call front() on it.
ABExperimentManager::Dictionary ABExperimentManager::BuildDic(const std::vector<ABExpRow>& rows) {
    Dictionary dic;
    for (const ABExpRow& row : rows) {
        auto it = std::find_if(dic.begin(), dic.end(), [&](const auto& e) { return e.first == row.div; });
        if (it == dic.end())
            dic.emplace_back(row.div, ABExperimentEntry{{row}, false});
        else
            it->second.Rows.push_back(row);
    }
    return dic;
}

ABExperimentManager::Dictionary ABExperimentManager::GetABExpDic() {
    std::vector<ABExpRow> rows;
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    Framework::DataTableBase* table = tables ? tables->GetDataTable("DRABExp") : nullptr;
    if (!table)
        Engine::Log::Warning("ABExperimentManager: the DRABExp table is not loaded; every group is Ref");
    for (size_t i = 0; table && i < table->Count(); ++i)
        if (const auto* row = dynamic_cast<const GameDataRow*>(table->GetDataRowBaseAt(i)))
            rows.push_back(RowOf(row->ToJson()));
    return BuildDic(rows);
}

ABExperimentManager::Dictionary& ABExperimentManager::ABExpDic() {
    // Runs once per manager. The data tables have to be loaded before the first call, since an
    // empty result is kept as well.
    std::call_once(m_Built, [this] { m_Dic = std::make_unique<Dictionary>(GetABExpDic()); });
    return *m_Dic;
}

void ABExperimentManager::UseRows(const std::vector<ABExpRow>& rows) {
    // Going through ABExpDic first uses up the one-time build, so a later call can't overwrite
    // these rows with the table's.
    ABExpDic() = BuildDic(rows);
}

int ABExperimentManager::GetGroup(const std::string& div) {
    Dictionary& dic = ABExpDic();
    auto it = std::find_if(dic.begin(), dic.end(), [&](const auto& e) { return e.first == div; });
    if (it == dic.end()) {
        Engine::Log::Error("实验未配置: " + div);
        return static_cast<int>(ABExperimentGroup::Ref);
    }
    ABExperimentEntry& entry = it->second;
    const ABExpRow& first = entry.Rows.front();
    const std::string key = ForceEnterKey(first.div);
    // The order of these checks is the priority: a forced group beats the fixed one, and both
    // apply even when realExp is 0. Entered is set only when the conditions decide.
    if (Engine::Preferences::HasKey(key)) return Engine::Preferences::GetInt(key);
    if (first.offLineAndroid != -1) return first.offLineAndroid;
    if (first.realExp == 0) return static_cast<int>(ABExperimentGroup::Ref);
    entry.Entered = true;
    // The player's value of every condition key is "0"; an unused column stays "-1.0".
    std::string wanted[4];
    // The wanted values come from the first row's keys: "level=2" becomes "level=0", and a
    // condition without an equals sign gets "=0" appended.
    for (int i = 0; i < 4; ++i) {
        const std::string& condition = first.divValue[i];
        wanted[i] = condition == kUnused ? kUnused : condition.substr(0, condition.find('=')) + "=0";
    }
    int group = static_cast<int>(ABExperimentGroup::Ref);
    // All four columns must match exactly. There is no early exit, so the last matching row wins,
    // and Ref remains if none does.
    for (const ABExpRow& row : entry.Rows)
        if (std::equal(std::begin(wanted), std::end(wanted), std::begin(row.divValue))) group = row.expGroup;
    return group;
}

bool ABExperimentManager::IsDirSystemShowStepByStep() {
    // A missing or negative value is replaced by a stored 0 and answers false; a stored 1 answers
    // true.
    const int value = Engine::Preferences::GetInt("DirSystemShowStepByStep", -1);
    if (value >= 0) return value > 0;
    Engine::Preferences::SetInt("DirSystemShowStepByStep", 0);
    return false;
}

int ABExperimentManager::GetPageSwitchGroup() {
    return Engine::Preferences::GetInt("div_pageswitch_1103", -1);
}

}  // namespace DrelkGame
