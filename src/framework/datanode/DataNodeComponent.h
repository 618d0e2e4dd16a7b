#pragma once
// A tree of named values addressed by "."-joined paths ("Player.Name"). The game does not use it
// yet; this is the minimal store that keeps the component in its place: values set, read, tested
// and removed by path, and a node removed with everything below it.
#include <any>
#include <map>
#include <string>

#include "framework/core/FrameworkComponent.h"

namespace Framework {

class DataNodeComponent : public FrameworkComponent {
  public:
    bool WantsUpdates() const override { return false; }
    void SetData(const std::string& path, std::any value) { m_Values[path] = std::move(value); }
    // nullptr when nothing is stored at that path.
    const std::any* GetData(const std::string& path) const;
    bool HasData(const std::string& path) const { return m_Values.count(path) != 0; }
    // Removes the value at `path` and every value below it; false when there was none.
    bool RemoveNode(const std::string& path);
    void Clear() { m_Values.clear(); }
    int Count() const { return static_cast<int>(m_Values.size()); }

  private:
    std::map<std::string, std::any> m_Values;
};

}  // namespace Framework
