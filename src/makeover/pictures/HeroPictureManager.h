#pragma once
// The wardrobe characters' pictures. When a chapter's tasks are all done, the dress-up character
// shown at home is photographed by an offscreen camera (one frame later) and kept, as long as its
// wardrobe character is still locked, as a PNG under the persistent folder named by the wardrobe
// character id, and in memory. The wardrobe's cards show that picture, else the outline picture.
// Main thread only; records and the camera live for the whole run.
#include <map>
#include <memory>
#include <string>

#include "engine/coroutine/Coroutine.h"
#include "foundations/singleton/Singleton.h"
#include "makeover/pictures/HeroPictureTexture.h"
#include "makeover/pictures/HeroRTCamera.h"

namespace Engine {
class Texture2D;
class Transform;
}  // namespace Engine

namespace DrelkGame {

class HeroPictureManager : public Singleton<HeroPictureManager> {
  public:
    static constexpr const char* PictureFolder = "HeroPicture";
    static constexpr const char* CameraTemplatePath = "Prefabs/HeroRTCamera";
    static constexpr int MaxPictureSize = 1024;
    // The layer the picture camera sees; the shown character is put on it for the shot only.
    static constexpr int PictureLayer = 30;

    // Takes the picture of the story character's wardrobe counterpart in the next frame, unless
    // there is none or it is already unlocked. The shown character's wink is reset either way.
    void PrepareHeroPicture(int storyHeroId);
    // The character's picture, else (with bDefaultOutline set) its outline picture; null when it
    // has neither. The texture lives as long as the run.
    Engine::Texture2D* GetHeroTexture(int heroId, bool& bDefaultOutline);
    // The same, shared (for a raw image).
    std::shared_ptr<Engine::Texture2D> GetHeroTextureShared(int heroId, bool& bDefaultOutline);

    int GetWardrobeCharacterId(int storyHeroId);
    void RenderHeroPicture(int heroId, bool bApply);
    HeroPictureTexture& GetHeroPicture(int heroId);
    HeroRTCamera* GetHeroRTCamera();
    void AlignToMainCamera(Engine::Transform& transform);
    std::shared_ptr<Engine::Texture2D> GetHeroOutlinePicture(int heroId);

    // The file of a wardrobe character's picture: <persistent>/HeroPicture/<id>.png. The name comes
    // from the id alone, never from table text, so it cannot leave the folder or collide.
    static std::string PicturePathOf(int heroId);

  private:
    static Engine::Coroutine RenderNextFrame(int heroId);

    // design names
    std::map<int, HeroPictureTexture> pictures;
    std::map<int, int> storyToWardrobeIds;
    Engine::Ref<HeroRTCamera> rtCamera;
};

}  // namespace DrelkGame
