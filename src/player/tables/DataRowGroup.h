#pragma once
// A numbered column group of a row (DivValue1 to DivValue4, TaskFeedBack0 to TaskFeedBack3, ...):
// the (number, value) pairs in column order, built once after the row is read. Lookups by number
// and by index throw std::out_of_range with the group's own message when they miss.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace DrelkGame {

template <class T>
class DataRowGroup {
  public:
    // `name` is the group's name as its lookups spell it ("DivValue"); a string literal.
    explicit DataRowGroup(const char* name) : m_Name(name) {}

    void Set(std::vector<std::pair<int32_t, T>> pairs) { m_Pairs = std::move(pairs); }

    int32_t Count() const { return static_cast<int32_t>(m_Pairs.size()); }

    // The value of the first pair whose number is `id`.
    const T& Get(int32_t id) const {
        for (const auto& [number, value] : m_Pairs) {
            if (number == id) return value;
        }
        throw std::out_of_range(std::string("Get") + m_Name + " with invalid id '" + std::to_string(id) +
                                "'.");
    }

    // The value at `index`, counting from 0 in column order.
    const T& GetAt(int32_t index) const {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range(std::string("Get") + m_Name + "At with invalid index '" +
                                    std::to_string(index) + "'.");
        }
        return m_Pairs[static_cast<size_t>(index)].second;
    }

  private:
    const char* m_Name;
    std::vector<std::pair<int32_t, T>> m_Pairs;
};

}  // namespace DrelkGame
