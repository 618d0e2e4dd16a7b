#pragma once
// The string pool of a byte-form table: string columns hold an index into it.
#include <cstdint>
#include <string>
#include <vector>

namespace Framework {

class StringPool {
  public:
    StringPool() = default;
    explicit StringPool(std::vector<std::string> strings) : m_Strings(std::move(strings)) {}

    size_t Count() const { return m_Strings.size(); }
    // Throws DataFormatError for an index outside the pool.
    const std::string& At(int32_t index) const;
    const std::vector<std::string>& Strings() const { return m_Strings; }

  private:
    std::vector<std::string> m_Strings;
};

}  // namespace Framework
