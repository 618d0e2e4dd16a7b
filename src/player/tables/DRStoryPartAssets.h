#pragma once
// A story part's asset path; no table holds this class.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRStoryPartAssets final : public DataRow<DRStoryPartAssets> {
  public:
    int32_t Id() const override { return m_Id; }
    // Asset path of a story part.
    const std::string& StoryAssetsPath() const { return m_StoryAssetsPath; }

  private:
    friend class DataRow<DRStoryPartAssets>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    std::string m_StoryAssetsPath;
};

}  // namespace DrelkGame
