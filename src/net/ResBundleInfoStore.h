#pragma once
// The bundle records stored on the device, one per resource_id, kept in the preferences as a JSON
// list ("ResBundleInfoStore"). A stored list that does not read counts as empty (logged).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "foundations/singleton/LazySingleton.h"
#include "net/ResBundleInfo.h"

namespace DrelkGame {

class ResBundleInfoStore : public LazySingleton<ResBundleInfoStore> {
    DRELK_LAZY_SINGLETON(ResBundleInfoStore)
    ResBundleInfoStore() { Load(); }

  public:
    static constexpr const char* kKey = "ResBundleInfoStore";

    // In list order: the records not stored, or stored with a lower version.
    std::vector<ResBundleInfo> GetBundlesToUpdate(const std::vector<ResBundleInfo>& list) const {
        std::vector<ResBundleInfo> out;
        for (const ResBundleInfo& b : list) {
            const ResBundleInfo* stored = Find(b.resource_id);
            if (!stored || stored->version < b.version) out.push_back(b);
        }
        return out;
    }
    // -1 when no stored record has that file name.
    int GetLocalVersion(const std::string& bundleName) const {
        for (const ResBundleInfo& b : m_Records)
            if (b.resource_filename == bundleName) return b.version;
        return -1;
    }
    void SaveBundleInfo(const ResBundleInfo& record) {
        bool replaced = false;
        for (ResBundleInfo& b : m_Records)
            if (b.resource_id == record.resource_id) {
                b = record;
                replaced = true;
            }
        if (!replaced) m_Records.push_back(record);
        Engine::Preferences::SetString(kKey, nlohmann::json(m_Records).dump());
    }
    const std::vector<ResBundleInfo>& Records() const { return m_Records; }
    void Load() {
        m_Records.clear();
        std::string text = Engine::Preferences::GetString(kKey, "");
        if (text.empty()) return;
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_array()) {
            Engine::Log::Warning("ResBundleInfoStore: the stored bundle records do not read; none are known");
            return;
        }
        for (const auto& e : j)
            if (e.is_object()) m_Records.push_back(e.get<ResBundleInfo>());
    }

  private:
    const ResBundleInfo* Find(int32_t id) const {
        for (const ResBundleInfo& b : m_Records)
            if (b.resource_id == id) return &b;
        return nullptr;
    }
    std::vector<ResBundleInfo> m_Records;
};

}  // namespace DrelkGame
