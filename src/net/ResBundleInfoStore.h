#pragma once
// The bundle records stored on the device, one per resource_id, kept in the preference
// "RES_BUNDLE_INFO" as {"Items": [...]}. A stored list that does not read counts as empty
// (logged). The list an earlier build kept under "ResBundleInfoStore" is read once and moved.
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
    static constexpr const char* kKey = "RES_BUNDLE_INFO";
    static constexpr const char* kOldKey = "ResBundleInfoStore";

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
        Write();
    }
    const std::vector<ResBundleInfo>& Records() const { return m_Records; }
    void Load() {
        m_Records.clear();
        if (!Engine::Preferences::HasKey(kKey) && Engine::Preferences::HasKey(kOldKey)) {
            Read(nlohmann::json::parse(Engine::Preferences::GetString(kOldKey, ""), nullptr, false));
            Write();
            Engine::Preferences::DeleteKey(kOldKey);
            Engine::Preferences::Save();
            return;
        }
        std::string text = Engine::Preferences::GetString(kKey, "");
        if (text.empty()) return;
        auto j = nlohmann::json::parse(text, nullptr, false);
        auto items = j.is_object() ? j.find("Items") : j.end();
        Read(items != j.end() ? *items : nlohmann::json());
    }

  private:
    void Read(const nlohmann::json& list) {
        if (!list.is_array()) {
            Engine::Log::Warning("ResBundleInfoStore: the stored bundle records do not read; none are known");
            return;
        }
        for (const auto& e : list) {
            if (!e.is_object()) continue;
            try {
                m_Records.push_back(e.get<ResBundleInfo>());
            } catch (const nlohmann::json::exception& ex) {
                Engine::Log::Warning(
                    Engine::Str("ResBundleInfoStore: a stored record is skipped: ", ex.what()));
            }
        }
    }
    void Write() { Engine::Preferences::SetString(kKey, nlohmann::json{{"Items", m_Records}}.dump()); }
    const ResBundleInfo* Find(int32_t id) const {
        for (const ResBundleInfo& b : m_Records)
            if (b.resource_id == id) return &b;
        return nullptr;
    }
    std::vector<ResBundleInfo> m_Records;
};

}  // namespace DrelkGame
