/*
 * Fills one selectable cell with a skin: RefreshUI looks up the lock mark, background and picture
 * by path below the cell and sets them afresh. It also keeps its arguments, so SetSelect can
 * redraw with only the selection changed. The picture has two sources: a standalone image under
 * DressUp, or else a sprite of the character's atlas named by PictureKey. Awake hooks up the
 * button, whose tap hands the stored skin to ClickAction.
 */
#include "home/page/HomeTaskSkinCell.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIAssetResolver.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/resource/ResourceComponent.h"
#include "player/proxy/ConfigGroupKeys.h"
#include "player/tables/DRSkins.h"
#include "player/tables/DRTasks.h"

namespace DrelkGame {

namespace {
// Whether "path.png" is there to load, asked without loading it or logging its absence.
bool HasPicture(const std::string& path) {
    auto* rc = Framework::Components::Get<Framework::ResourceComponent>();
    // No resource component counts as no picture, so RefreshUI falls back to the atlas.
    return rc && Framework::AssetExists(rc->HasAsset(AssetUtility::GetAsset(path + ".png")));
}
}  // namespace

std::string HomeTaskSkinCell::PictureKey(const std::string& spriteName, bool front) {
    const auto slash = spriteName.find('/');
    // Both halves must be there: "dress", "/dress" and "Mia/" all give an empty key, which the
    // caller takes as no picture.
    if (slash == std::string::npos || slash == 0 || slash + 1 >= spriteName.size()) return {};
    return "atlas/Characters/" + spriteName.substr(0, slash) + ":" + spriteName.substr(slash + 1) +
           (front ? "_front" : "");
}

void HomeTaskSkinCell::Reflect(Engine::FieldVisitor& v) {
    v.Field("ContenImage", ContenImage);
    v.Field("BgImage", BgImage);
    v.Field("Finger", Finger);
    v.Field("LockMark", LockMark);
}

void HomeTaskSkinCell::Awake() {
    // A second listener would run ClickAction twice for one tap. Without a button the flag stays
    // false, so a later call can still bind.
    if (m_Bound) return;
    if (auto* button = gameObject()->GetComponent<Engine::Button>()) {
        button->onClick().Add([this] { Click(); });
        m_Bound = true;
    }
}

void HomeTaskSkinCell::RefreshUI(const DRSkins* data, bool isSelected, const DRTasks* task) {
    cellData = data;
    taskData = task;
    // A look the player must unlock with diamonds or an ad wears a lock.
    const bool locked = data && ConfigGroupKeys::IsIAPLockedItem(data->Id());
    if (Engine::Transform* t = transform()->Find(LockMark)) t->gameObject()->SetActive(locked);
    const char* bgKey =
        locked
            ? (isSelected ? "atlas/HomePage:ui_zjm_LockTaskSelect" : "atlas/HomePage:ui_zjm_LockTaskDeselect")
            : (isSelected ? "atlas/HomePage:ui_zjm_yuanHight" : "atlas/HomePage:ui_zjm_yuanDefault");
    if (Engine::Transform* t = transform()->Find(BgImage))
        if (auto* bg = t->gameObject()->GetComponent<Engine::Image>())
            bg->SetSprite(Engine::UIAssetResolver::ResolveSprite(bgKey));
    Engine::Transform* t = transform()->Find(ContenImage);
    auto* image = t ? t->gameObject()->GetComponent<Engine::Image>() : nullptr;
    // With no skin the old picture stays, though the lock and background above have already been
    // updated.
    if (!image || !data) return;
    std::string name = data->SpriteName();
    if (task && task->SceneType() == 0 && task->Type() == 31) name = data->SpriteName2();
    if (task && task->SceneType() == 0 && task->Type() == 30) name = data->SpriteName1();
    // The skin's own picture, drawn centred for its circle; a skin without one (a room part, a
    // face) shows its part of the figure, of a part drawn in two layers (a hairstyle) the front.
    if (!name.empty() && HasPicture("DressUp/" + name)) {
        image->SetSprite(AssetUtility::LoadSpriteSync("DressUp/" + name));
        image->SetPreserveAspect(true);
        // Stops here so that the atlas sprite below does not replace the skin's own picture.
        return;
    }
    std::string key = PictureKey(name, false);
    if (const auto colon = key.find(':'); colon != std::string::npos) {
        auto atlas = Engine::SpriteAtlas::Get(key.substr(0, colon));
        // The front layer is chosen only when the atlas is there and lacks the plain name; without
        // an atlas the plain key stands.
        if (atlas && !atlas->HasSprite(key.substr(colon + 1))) key = PictureKey(name, true);
    }
    // An empty key clears the sprite, so a refilled cell does not go on showing its previous skin.
    image->SetSprite(key.empty() ? nullptr : Engine::UIAssetResolver::ResolveSprite(key));
    image->SetPreserveAspect(true);
}

void HomeTaskSkinCell::ShowFinger(bool show) {
    if (Engine::Transform* t = transform()->Find(Finger)) t->gameObject()->SetActive(show);
}

}  // namespace DrelkGame
