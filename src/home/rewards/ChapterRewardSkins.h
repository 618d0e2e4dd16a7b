#pragma once
// The skins a chapter's reward hands to the wardrobe: the finished story tasks' skins that the
// current character wears (the "worn" list, shown and flown when the wardrobe is open to the
// player), and the further skins of those tasks (the "further" list, listed in the wardrobe but
// not owned). Both reward dialogs collect them the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "makeover/effects/ChapterSkinRewardData.h"

namespace DrelkGame {

class ChapterRewardSkins {
  public:
    std::vector<std::string> skinPathList;        // design name
    std::vector<int32_t> charcterSkinList;        // design name
    std::vector<int32_t> charcterlockSkinList;    // design name
    std::vector<ChapterSkinRewardData> list;      // design name
    std::vector<ChapterSkinRewardData> locklist;  // design name

    // The worn list: the character's worn paths over the wardrobe's make-up then dress-up slots,
    // matched to shown wardrobe rows of finished story tasks' skins; records only with `records`.
    void GetSkinData(bool records);
    // The further list (repeats kept); records only with `records`. Unlocks nothing.
    void GetLockSkinList(bool records);

    static ChapterSkinRewardData SkinRecord(const std::string& spriteName);
};

}  // namespace DrelkGame
