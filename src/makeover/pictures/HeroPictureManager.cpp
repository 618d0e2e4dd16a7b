/*
 * Photographs the shown character with an offscreen camera and hands out the result, or a
 * table-given outline picture when there is none. A request turns a story character id into a
 * wardrobe id and waits a frame; the render step then copies the main camera's pose, puts the
 * character on the picture layer, draws it, and has that id's record copy and store the pixels.
 * Readers go through the same record, so a shot taken in this run is served from memory.
 */
#include "makeover/pictures/HeroPictureManager.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"
#include "framework/base/BaseComponent.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/datatable/GameTable.h"
#include "makeover/CameraManager.h"
#include "makeover/pictures/HeroPictureTextureUtil.h"
#include "makeover/skin/MixAndMatchSkinBaseManager.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "player/tables/DRCharacters.h"
#include "player/tables/DRWardrobe.h"
#include "tracking/ABExperimentManager.h"

namespace DrelkGame {

using Engine::Log;
using Engine::Str;

namespace {

// Puts a tree on the picture layer for as long as it lives, then back on its own layers.
class OnPictureLayer {
  public:
    explicit OnPictureLayer(Engine::GameObject* root) { Move(root); }
    ~OnPictureLayer() {
        for (auto& [object, layer] : m_Saved)
            if (object) object->SetLayer(layer);
    }
    // A copy would hold the same saved layers, and whichever guard ended first would take the tree
    // off the picture layer early.
    OnPictureLayer(const OnPictureLayer&) = delete;
    OnPictureLayer& operator=(const OnPictureLayer&) = delete;

  private:
    void Move(Engine::GameObject* object) {
        // Saved before the change and for each object apart, because children may sit on other
        // layers than their parent.
        m_Saved.emplace_back(object, object->layer());
        object->SetLayer(HeroPictureManager::PictureLayer);
        for (size_t i = 0; i < object->childCount(); ++i) Move(object->child(i));
    }
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, int>> m_Saved;
};

}  // namespace

std::string HeroPictureManager::PicturePathOf(int heroId) {
    return HeroPictureTextureUtil::GetPicturePath(PictureFolder, std::to_string(heroId));
}

void HeroPictureManager::PrepareHeroPicture(int storyHeroId) {
    // With the experiment off nothing happens at all, not even the wink reset below.
    if (!ABExperimentManager::Instance().IsWardrobeEnabled()) return;
    if (MixAndMatchSkinBaseManager* shown = DressUpDataLoader::CurrentSkinManager())
        shown->resetWinkAnimation(false);
    const int id = GetWardrobeCharacterId(storyHeroId);
    if (id == 0 || WardrobeManager::Instance().IsUnlockCharacters(id)) return;
    // The routine outlives the task dialog that asked for it: the framework's base component hosts it.
    if (auto* host = Framework::Components::Get<Framework::BaseComponent>()) {
        // Only the id crosses the frame: the coroutine is static and asks for the manager and the
        // shown character again when it resumes.
        host->StartCoroutine(RenderNextFrame(id));
        return;
    }
    Log::Warning(Str("HeroPictureManager: no host for the picture of character ", id, "; none taken"));
}

Engine::Coroutine HeroPictureManager::RenderNextFrame(int heroId) {
    co_await Engine::NextFrame();
    // Passing false leaves the GPU upload to the first time the picture is asked for.
    Instance().RenderHeroPicture(heroId, false);
}

int HeroPictureManager::GetWardrobeCharacterId(int storyHeroId) {
    // Built on the first call; a missing or empty table leaves the map empty, so the next call
    // tries again. try_emplace keeps the first row of a story id: rows (5, 7) and then (5, 9) make
    // 5 map to 7.
    if (storyToWardrobeIds.empty())
        if (const auto* rows = Framework::GameTable<DRWardrobe>())
            for (const DRWardrobe& row : *rows)
                storyToWardrobeIds.try_emplace(row.StoryCharacterID(), row.CharacterID());
    auto it = storyToWardrobeIds.find(storyHeroId);
    return it == storyToWardrobeIds.end() ? 0 : it->second;
}

void HeroPictureManager::RenderHeroPicture(int heroId, bool bApply) {
    HeroRTCamera* camera = GetHeroRTCamera();
    if (!camera || !camera->GetRT()) return;
    MixAndMatchSkinBaseManager* shown = DressUpDataLoader::CurrentSkinManager();
    if (!shown) {
        // A picture of the empty scene would hide the outline on the card for good.
        Log::Warning(Str("HeroPictureManager: no character shown, no picture of ", heroId));
        return;
    }
    AlignToMainCamera(*camera->transform());
    {
        // The camera sees only its own layer: the character alone, on a clear background.
        OnPictureLayer onLayer(shown->gameObject());
        // The block closes right after the shot, so the character is back on its own layers before
        // the read-back, which needs only the render target.
        camera->TakePicture();
    }
    GetHeroPicture(heroId).CaptureFrom(*camera->GetRT(), bApply);
}

HeroPictureTexture& HeroPictureManager::GetHeroPicture(int heroId) {
    auto it = pictures.find(heroId);
    if (it != pictures.end()) return it->second;
    // std::map never moves its elements, so references given out earlier stay valid when a new
    // record is added.
    HeroPictureTexture& picture = pictures[heroId];
    picture.Init(HeroPictureTextureUtil::GetScreenAspectSize(MaxPictureSize), PicturePathOf(heroId));
    return picture;
}

HeroRTCamera* HeroPictureManager::GetHeroRTCamera() {
    if (HeroRTCamera* camera = rtCamera.get()) return camera;
    const std::string file = Engine::Application::dataPath() + "/" + CameraTemplatePath + ".json";
    // The error_code overload makes a failed file query count as no file instead of throwing.
    std::error_code ec;
    // Read afresh each time until it loads, so a template that appears later is found.
    auto tpl = std::filesystem::is_regular_file(file, ec) ? Engine::Template::LoadFile(file) : nullptr;
    Engine::GameObject* made = tpl ? Engine::Instantiate(tpl) : nullptr;
    HeroRTCamera* camera = made ? made->GetComponent<HeroRTCamera>() : nullptr;
    if (!camera) {
        // An instance without the component is removed at once; otherwise each further call would
        // leave another one in the scene.
        if (made) Engine::Object::DestroyImmediate(made);
        Log::Error(Str("Load Prefab ", CameraTemplatePath, " Failed!"));
        return nullptr;
    }
    rtCamera = camera;
    camera->Init(MaxPictureSize);
    return camera;
}

void HeroPictureManager::AlignToMainCamera(Engine::Transform& transform) {
    CameraManager* manager = CameraManager::Instance();
    Engine::Camera* main = manager ? manager->MainCamera() : nullptr;
    // Without a main camera the picture camera keeps the pose it has.
    if (!main) return;
    transform.SetPosition(main->transform()->position());
    transform.SetRotation(main->transform()->rotation());
}

std::shared_ptr<Engine::Texture2D> HeroPictureManager::GetHeroOutlinePicture(int heroId) {
    const auto* rows = Framework::GameTable<DRCharacters>();
    const DRCharacters* row = rows ? rows->GetDataRow(heroId) : nullptr;
    // "-1.0" is the dress-up tables' empty cell.
    if (!row || row->OutlinePicture().empty() || row->OutlinePicture() == "-1.0") return nullptr;
    // Resolved inside the data folder only, whatever the cell says.
    auto texture = Engine::TextureLoader::TryLoad(row->OutlinePicture());
    // Only a named picture that fails to load is logged; a missing row or an empty cell returned
    // null above without a message.
    if (!texture) Log::Error(Str("GetHeroOutlinePicture Failed for Character Id ", heroId));
    return texture;
}

std::shared_ptr<Engine::Texture2D> HeroPictureManager::GetHeroTextureShared(int heroId,
                                                                            bool& bDefaultOutline) {
    bDefaultOutline = false;
    HeroPictureTexture& picture = GetHeroPicture(heroId);
    if (picture.TryPrepareTexture()) return picture.mTexture;
    // Set even when the outline lookup below then yields null, so callers must test the pointer
    // and not the flag.
    bDefaultOutline = true;
    return GetHeroOutlinePicture(heroId);
}

Engine::Texture2D* HeroPictureManager::GetHeroTexture(int heroId, bool& bDefaultOutline) {
    return GetHeroTextureShared(heroId, bDefaultOutline).get();
}

}  // namespace DrelkGame
