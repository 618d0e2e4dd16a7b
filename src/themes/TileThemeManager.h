#pragma once
// The player's tile sets and board backgrounds: one record per set and per background with its
// state, the current ids the board draws from, the lucky-spin set's progress, the once-only unlock
// of met characters' backgrounds and the daily red dot of the theme button. Every save of a list
// raises UpdateTileTheme (1011) or UpdateTileThemeBg (1015).
#include <cstdint>
#include <string>
#include <vector>

#include "foundations/singleton/Singleton.h"
#include "themes/TileThemeType.h"

namespace DrelkGame {

class TileThemeManager : public Singleton<TileThemeManager> {
  public:
    struct TileThemeData {
        int id = 0;
        TileThemeType tileThemeType = TileThemeType::Use;
        int collectNum = 0;
        int pos = 0;
    };
    struct TileThemeBgData {
        int id = 0;
        TileThemeType tileThemeType = TileThemeType::Use;
        int unlockRoldId = 0;  // design name
        int pos = 0;
        int giftId = 0;
        int leftGiftId = 0;
        int rightGiftId = 0;
    };

    // design names
    const std::string Tile_Theme_KEY = "Tile_Theme_KEY";
    const std::string Tile_Theme_bG_KEY = "Tile_Theme_bG_KEY";
    static constexpr int TileMAX = 24;
    static constexpr int luckyspinId = 2;
    std::vector<TileThemeData> TileThemeDatas;
    std::vector<TileThemeBgData> TileThemeBgDatas;
    int SelectId = 1;
    int SelectBgId = 1;

    // Where an unreadable saved list is kept (the list's key plus this) before the defaults replace it.
    static constexpr const char* UnreadableSuffix = ".unreadable";

    void Init();
    void UpdateTileInfo();
    void UpdateTilebgInfo();  // design name
    void SaveInfo();
    void SaveBgInfo();
    static int ComparerPos(const TileThemeData& a, const TileThemeData& b);
    static int ComparerBgPos(const TileThemeBgData& a, const TileThemeBgData& b);

    // Makes a set current; refused (false, logged, nothing saved) for an unknown id or a set that
    // is locked, being collected or coming soon.
    bool SelectItem(int id);
    // Makes an owned background current; refused for an unknown id or a Lock or Gift background.
    bool SelectItemBg(int id);
    // Unlocks (Lock: a met character; Gift: a bought pack) and selects a background; an owned one
    // is just selected. Refused for an unknown id.
    bool UnlockItemBg(int id);
    void CollectTile(int num);
    bool FullTile() const;
    std::string TileStr() const;
    int GetRewarId() const;  // design name

    // design names
    bool TileThemeFirstOpen() const;
    void SetTileThemeFirstOpen(bool value);
    bool TileThemeRedState() const;
    void SetTileThemeRedState(bool value);
    std::string TileThemeRedDotTime() const;
    void SetTileThemeRedDotTime(const std::string& value);

    const TileThemeData* FindTheme(int id) const;
    const TileThemeBgData* FindBg(int id) const;

    static const std::vector<TileThemeData>& DefaultThemes();
    static const std::vector<TileThemeBgData>& DefaultBgs();
    static std::string ThemesToJson(const std::vector<TileThemeData>& list);
    static std::string BgsToJson(const std::vector<TileThemeBgData>& list);

  private:
    void UpdateRedDot();
};

}  // namespace DrelkGame
