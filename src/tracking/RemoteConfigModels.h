#pragma once
// The chapter-update and region-filter values of the remote configuration. Each has a block per
// platform; only the Android block is read. A field the text leaves out keeps its default; a text
// that is not such an object throws std::invalid_argument (the manager logs it and keeps the
// model it had).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace DrelkGame {

struct ChapterNewUpdateDataModel {
    int32_t checkUpdate = 0;  // 1: compare the player's chapters with latestChapter
    int32_t latestChapter = 0;
};

struct ChapterNewUpdateModel {
    // design names
    ChapterNewUpdateDataModel iOS;
    ChapterNewUpdateDataModel Android;

    static ChapterNewUpdateModel FromJson(const std::string& text);
};

struct RecordRegionFilterDetail {
    std::optional<std::vector<std::string>> regions;
};

struct RecordRegionFilter {
    // design names
    std::optional<RecordRegionFilterDetail> IOS;
    std::optional<RecordRegionFilterDetail> Android;

    static RecordRegionFilter FromJson(const std::string& text);
};

}  // namespace DrelkGame
