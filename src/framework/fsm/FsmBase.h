#pragma once
// What every state machine offers without knowing its owner type: a name, the current state's
// name and time, and named data that the states pass to each other. Data values are typed: a
// value read back as another type than it was written gives the default and a warning.
#include <any>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace Framework {

class FsmBase {
  public:
    explicit FsmBase(std::string name) : m_Name(std::move(name)) {}
    virtual ~FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    const std::string& Name() const { return m_Name; }
    virtual bool IsRunning() const = 0;
    virtual std::string CurrentStateName() const = 0;
    // Seconds (game time) since the current state was entered.
    virtual float CurrentStateTime() const = 0;
    virtual int StateCount() const = 0;
    virtual void Update(float elapsed, float realElapsed) = 0;
    // Leaves the current state (isShutdown true) and destroys every state.
    virtual void Shutdown() = 0;

    template <class T>
    void SetData(std::string_view name, T value) {
        Slot(name) = std::move(value);
    }
    // Text is stored as std::string, however it is passed.
    void SetData(std::string_view name, const char* value) { Slot(name) = std::string(value); }
    void SetData(std::string_view name, std::string_view value) { Slot(name) = std::string(value); }

    template <class T>
    bool TryGetData(std::string_view name, T& out) const {
        const std::any* v = FindData(name);
        if (!v) return false;
        if (const T* p = std::any_cast<T>(v)) {
            out = *p;
            return true;
        }
        Engine::Log::Warning(Engine::Str("fsm ", m_Name, ": data '", name, "' is not of the type asked for"));
        return false;
    }
    template <class T>
    T GetData(std::string_view name, T defaultValue = T{}) const {
        T out = defaultValue;
        return TryGetData(name, out) ? out : defaultValue;
    }
    // The raw value (objects of any type), nullptr when absent.
    const std::any* FindData(std::string_view name) const {
        auto it = m_Data.find(name);
        return it == m_Data.end() ? nullptr : &it->second;
    }
    bool HasData(std::string_view name) const { return m_Data.find(name) != m_Data.end(); }
    bool RemoveData(std::string_view name) {
        auto it = m_Data.find(name);
        if (it == m_Data.end()) return false;
        m_Data.erase(it);
        return true;
    }
    std::vector<std::string> DataNames() const {
        std::vector<std::string> out;
        for (auto& [k, v] : m_Data) out.push_back(k);
        return out;
    }

  private:
    std::any& Slot(std::string_view name) {
        auto it = m_Data.find(name);
        if (it == m_Data.end()) it = m_Data.emplace(std::string(name), std::any()).first;
        return it->second;
    }
    std::string m_Name;
    std::map<std::string, std::any, std::less<>> m_Data;
};

}  // namespace Framework
