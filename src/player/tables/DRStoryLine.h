#pragma once
// Table "StoryLine". One row per story line: the order of chapters the player goes through.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRStoryLine final : public DataRow<DRStoryLine> {
  public:
    int32_t Id() const override { return m_Id; }
    // Chapter ids in playing order, joined by "-".
    const std::string& StoryLine() const { return m_StoryLine; }
    // Not read.
    const std::string& ExpDiv() const { return m_ExpDiv; }
    // Not read.
    int32_t KeyValue() const { return m_KeyValue; }

  private:
    friend class DataRow<DRStoryLine>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    std::string m_StoryLine;
    std::string m_ExpDiv;
    int32_t m_KeyValue = 0;
};

}  // namespace DrelkGame
