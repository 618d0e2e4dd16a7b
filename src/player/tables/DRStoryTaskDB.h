#pragma once
// Table "StoryTaskDB". One row per chapter; the id is the chapter id used throughout the game.
#include <cstdint>
#include <string>

#include "foundations/tables/DataRow.h"

namespace DrelkGame {

class DRStoryTaskDB final : public DataRow<DRStoryTaskDB> {
  public:
    int32_t Id() const override { return m_Id; }
    // The chapter's dress-up task data file under DataTables/.
    const std::string& ChapterFilePath() const { return m_ChapterFilePath; }
    // Asset path of the chapter's story data ("-1.0" none).
    const std::string& StoryAssetsPath() const { return m_StoryAssetsPath; }
    // The story line the chapter belongs to.
    int32_t LineID() const { return m_LineID; }
    // Position within the line.
    int32_t LineSequence() const { return m_LineSequence; }

  private:
    friend class DataRow<DRStoryTaskDB>;
    template <class Self, class V>
    static void Columns(Self& self, V& v);

    int32_t m_Id = 0;
    std::string m_ChapterFilePath;
    std::string m_StoryAssetsPath;
    int32_t m_LineID = 0;
    int32_t m_LineSequence = 0;
};

}  // namespace DrelkGame
