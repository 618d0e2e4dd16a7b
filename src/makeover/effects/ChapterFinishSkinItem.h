#pragma once
// A cell of the chapter reward dialogs: the picture of one reward record, "DressUp/" + its image
// name. A wardrobe item that has no picture of its own there shows its part from the character's
// atlas ("Mia/dress2-02" is "atlas/Characters/Mia:dress2-02"; a hairstyle shows its front), so a
// skin never shows as an empty frame.
//
// Template fields are paths below the cell.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "makeover/effects/ChapterSkinRewardData.h"

namespace Engine {
class Sprite;
}

namespace DrelkGame {

class ChapterFinishSkinItem : public Engine::MonoBehaviour {
  public:
    static constexpr const char* kPictureFolder = "DressUp/";

    std::string ContenImage = "Content";  // design name
    ChapterSkinRewardData data;           // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    // Keeps the record and shows its picture; `count` (the size of the caller's list) changes
    // nothing.
    void RefreshUI(const ChapterSkinRewardData& record, int count);

    // The picture of an image name: the "DressUp/" picture when it ships, else the character
    // atlas part, else null.
    static std::shared_ptr<Engine::Sprite> PictureOf(const std::string& imageName);
    // "Mia/dress2-02" -> "atlas/Characters/Mia:dress2-02" (with "_front" when asked); empty for a
    // name without a character folder.
    static std::string AtlasKey(const std::string& imageName, bool front);
};

}  // namespace DrelkGame
