#pragma once
// The directory's pictures: covers under DirSystem/Chapter/ and avatars under
// DirSystem/Character/, named by table columns a resource update may change. A name that is
// empty, absolute or climbs out of its folder, or a picture that is missing, shows the folder's
// placeholder instead, with one log line naming the row.
#include <string>

namespace Engine {
class Image;
}

namespace DrelkGame {

class StoryDirectoryArt {
  public:
    static constexpr const char* kChapterFolder = "DirSystem/Chapter/";
    static constexpr const char* kCharacterFolder = "DirSystem/Character/";
    static constexpr const char* kPlaceholder = "placeholder";

    // Whether a table's picture name stays inside its folder.
    static bool IsSafeName(const std::string& name);
    // The picture `folder` + `name` on the image; the folder's placeholder when it cannot be shown.
    static void SetPicture(Engine::Image* image, const std::string& folder, const std::string& name);
    // A sprite key of the template ("atlas/StoryDirectory:..."); empty or missing hides nothing
    // and keeps the image as it was.
    static void SetSprite(Engine::Image* image, const std::string& key);
    // A text of the localization dictionary; the key itself without one.
    static std::string Localized(const std::string& key);
};

}  // namespace DrelkGame
