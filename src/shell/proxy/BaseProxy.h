#pragma once
// A named holder of one saved model. Each proxy loads its model from the framework's setting
// store under its name when it is created (a new default model is saved at once when none is
// stored) and writes it back on Save, so the saved form of a proxy is one setting entry whose key
// is the proxy name and whose value is the model as JSON.
#include <any>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "foundations/singleton/TypeNames.h"
#include "framework/setting/SettingComponent.h"

namespace DrelkGame {

class BaseProxy {
  public:
    static constexpr const char* NAME = "Proxy";

    // An empty name stands for none: the proxy is then called "Proxy". Data is taken only when
    // one is given.
    explicit BaseProxy(const std::string& proxyName = std::string(), std::any data = std::any());
    virtual ~BaseProxy() = default;
    BaseProxy(const BaseProxy&) = delete;
    BaseProxy& operator=(const BaseProxy&) = delete;

    const std::any& Data() const { return m_Data; }
    std::any& Data() { return m_Data; }
    void SetData(std::any data) { m_Data = std::move(data); }
    const std::string& ProxyName() const { return m_ProxyName; }
    // The models of this run whose saved text did not read and was kept aside (the start tells
    // the player); cleared for a new run.
    static const std::vector<std::string>& UnreadableThisRun() { return s_Unreadable; }
    static void ForgetUnreadable() { s_Unreadable.clear(); }
    void SetProxyName(std::string name) { m_ProxyName = std::move(name); }

    // Right after the proxy is registered.
    virtual void OnRegister() = 0;
    // After the proxy has been removed from the registry.
    virtual void OnRemove() {}
    // Writes the setting store and the preferences to the device as one transaction (deferred to
    // the end of a ProgressSave::Batch). Proxies override it to put their model into the store
    // first, then call this. False (with a log line) when nothing could be written.
    virtual bool Save();

    // The framework's setting store, null while no setting component is alive.
    static Framework::SettingComponent* Settings();

  protected:
    // The model held in Data. Data of any other kind (or none) is replaced by a new default model,
    // with an error line, so a proxy never hands out nothing.
    template <class TModel>
    TModel& ModelAs() {
        if (auto* model = std::any_cast<TModel>(&m_Data)) return *model;
        if (m_Data.has_value())
            Engine::Log::Error(Engine::Str(m_ProxyName, ": data is not a ", SimpleTypeName<TModel>(),
                                           "; a new one takes its place"));
        m_Data = TModel{};
        return *std::any_cast<TModel>(&m_Data);
    }

    // The constructor's step: reads the model stored under the proxy name into Data. When none is
    // stored, `makeNew` fills a new model, which is saved at once. A stored value that does not
    // read back as the model (or is past the setting store's object bounds) is kept aside under
    // "<name>.unreadable" before the new model replaces it, so a damaged save is never silently
    // thrown away; a model past the bounds is never written over the stored one (SaveModel fails).
    template <class TModel, class MakeNew>
    void RestoreModel(MakeNew&& makeNew) {
        if (std::optional<TModel> stored = ReadStored<TModel>()) {
            m_Data = std::move(*stored);
            return;
        }
        TModel fresh{};
        makeNew(fresh);
        m_Data = std::move(fresh);
        Save();
    }
    template <class TModel>
    void RestoreModel() {
        RestoreModel<TModel>([](TModel&) {});
    }

    // The usual Save of a proxy: the model into the store under the proxy name, then the base Save.
    template <class TModel>
    bool SaveModel() {
        Framework::SettingComponent* settings = Settings();
        if (!settings) {
            Engine::Log::Error(Engine::Str(m_ProxyName, ": no setting store; the model is not saved"));
            return false;
        }
        if (!settings->SetObject(m_ProxyName, ModelAs<TModel>())) return false;
        return BaseProxy::Save();
    }

  private:
    template <class TModel>
    std::optional<TModel> ReadStored() {
        Framework::SettingComponent* settings = Settings();
        if (!settings) {
            Engine::Log::Error(Engine::Str(m_ProxyName, ": no setting store; starting from a new model"));
            return std::nullopt;
        }
        if (!settings->HasSetting(m_ProxyName)) return std::nullopt;
        const std::string text = settings->GetString(m_ProxyName);
        std::string why;
        nlohmann::json j = Framework::SettingStore::kObjectBounds.Parse(text, &why);
        if (!j.is_discarded()) {
            try {
                return j.get<TModel>();
            } catch (const std::exception& e) {
                KeepUnreadable(text, e.what());
                return std::nullopt;
            }
        }
        KeepUnreadable(text, "it " + why);
        return std::nullopt;
    }
    void KeepUnreadable(const std::string& text, const std::string& why);
    static inline std::vector<std::string> s_Unreadable;

    std::any m_Data;
    std::string m_ProxyName;
};

}  // namespace DrelkGame
