#pragma once
// How the game's project paths map onto the data folder. The game asks for assets by the paths its
// design gives ("Assets/GameMain/ArtResources/DataTables/Scene.bytes"); the files live under data/
// ("tables/Scene.bytes"). The first rule whose prefix starts the name, longest prefix first,
// replaces that prefix by its folder; a name that no rule matches is a data-relative path already.
//
// Default rules:
//   Assets/Scenes/                              -> scenes/
//   Assets/GameMain/ArtResources/DataTables/    -> tables/
//   Assets/GameMain/ArtResources/Localization/  -> localization/
//   Assets/GameMain/ArtResources/Fonts/         -> fonts/
//   Assets/GameMain/ArtResources/               -> (the data folder itself)
//   Assets/GameMain/Resources/                  -> (the data folder itself)
//   Assets/                                     -> (the data folder itself)
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

class AssetPathRules {
  public:
    struct Rule {
        std::string prefix;
        std::string folder;  // "" or ending in "/"
    };

    AssetPathRules();
    static std::vector<Rule> Defaults();

    const std::vector<Rule>& Rules() const { return m_Rules; }
    void SetRules(std::vector<Rule> rules);
    // Adds or replaces the rule for `prefix`.
    void SetRule(std::string prefix, std::string folder);

    std::string ToDataPath(std::string_view assetName) const;

  private:
    void Sort();
    std::vector<Rule> m_Rules;
};

// A relative path that stays inside the folder it is joined to: not empty, no leading "/", no
// backslash, no ":" (drive letters, schemes), no empty, "." or ".." segment, no control characters.
// `why` says what is wrong.
bool IsSafeRelativePath(std::string_view path, std::string* why = nullptr);

// "ui/common:btn_ok" names the sprite "btn_ok" of the atlas "ui/common". False when the name has
// no ":" or either side is empty, or the sprite part holds a "/".
bool SplitAtlasSprite(std::string_view name, std::string& atlas, std::string& sprite);

}  // namespace Framework
