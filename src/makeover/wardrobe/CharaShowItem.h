#pragma once
// One character card of the wardrobe's character picker: the character's picture (its hero
// picture, else its outline; black until revealed), its lock and its charm. The first showing
// after the wardrobe unlocked the character records the reveal and plays it; a tap on an unlocked
// card opens that character's wardrobe, on a locked one says which story character unlocks it.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/FieldVisitor.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "shell/event/EventDelegate.h"

namespace Engine {
class GameObject;
class Texture2D;
}  // namespace Engine

namespace DrelkGame {

class CharaShowItem : public Engine::MonoBehaviour {
  public:
    static constexpr int WardrobeDialog = 10142;
    static constexpr int WardrobeOneForm = 10144;
    static constexpr float UnlockSeconds = 1.5f;
    static constexpr int OutlineBaseHeight = 290;
    static constexpr int HeroBaseHeight = 335;

    // Template fields (design names); the object fields are paths below the card.
    int characterID = 1;
    std::string m_Tmp_CharaCharmValue = "Charm/Value";
    std::string m_Obj_UnlockEffect = "UnlockEffect";
    std::string m_Obj_CharaCharmRoot = "Charm";
    std::string m_Img_LockIcon = "Lock";
    std::string m_RImg_Chara = "Picture";
    Engine::Vector2 PictureOffset{0, 0};
    int HeightAdjust = 0;
    float widthAndHeightScale = 1.05f;
    float widthAndHeightScaleDefaultPic = 1.0f;
    Engine::Vector3 startPicturePosition{0, 0, 0};

    // Where the pictures come from: the character's texture (null for none) with whether it is
    // the outline picture, and the hero picture's size for a base height. Tests replace them.
    using TextureSource = std::function<std::shared_ptr<Engine::Texture2D>(int characterId, bool& outline)>;
    using AspectSize = std::function<std::pair<int, int>(int maxSize)>;
    static TextureSource HeroTexture;
    static AspectSize ScreenAspectSize;

    bool WantsUpdates() const override { return false; }
    void Reflect(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void UpdateInfo();
    void ChangeRamImageRT();
    void Unlock();
    void UpdateCharaCharmValue(int value);
    void UpdateScaleByRatios(float scaleVal);
    void UpdateOrderInLayer(int baseValue);
    void OnBtnClick_OpenWardrobeTwoForm();  // design name
    static void OpenDialogAfterLoadAsset(int characterId);

    // The story character that unlocks a wardrobe character on the player's story lines (1 when
    // none does).
    static int UnlockingStoryCharacter(int characterId);
    // A picture's size and place for a texture: what ChangeRamImageRT sets.
    struct Placement {
        float width = 0, height = 0;
        Engine::Vector2 position;
    };
    Placement PlacementFor(int textureWidth, int textureHeight, bool outline) const;

  private:
    void OnCharmChanged(const EventArgs&);
    Engine::GameObject* Child(const std::string& path) const;
};

}  // namespace DrelkGame
