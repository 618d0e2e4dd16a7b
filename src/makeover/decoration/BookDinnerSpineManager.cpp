/*
 * Draws the dinner scene by merging up to four named skins into one. The four path fields are the
 * state that is drawn: ResetLastSkin fills them from the current character, SetTestSkin from a
 * given record, and the typed UpdateSkin changes one at a time. None of these paths shows until
 * the plain UpdateSkin has composed and applied them.
 */
#include "makeover/decoration/BookDinnerSpineManager.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "makeover/decoration/DecorationSkin.h"
#include "makeover/decoration/DecorationView.h"
#include "player/model/CharacterModel.h"
#include "player/model/UserModel.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

void BookDinnerSpineManager::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("skeletonPath", skeletonPath);
    v.Field("isStoryMode", isStoryMode);
    v.Field("sceneSkinPath", sceneSkinPath);
    v.Field("roseSkinPath", roseSkinPath);
    v.Field("wineSkinPath", wineSkinPath);
    v.Field("candleSkinPath", candleSkinPath);
}

void BookDinnerSpineManager::Awake() {
    // The view is looked up here so that it is ready for the first drawing in Start.
    FindView(skeletonPath);
}

void BookDinnerSpineManager::Start() {
    // The keys serve as the list of steps the typed UpdateSkin accepts. Before Start the map is
    // empty and such calls are ignored; the combined rose and candle step is not among the keys.
    for (auto type : {DinnerProcessType::DinnerProcessTypeDinner, DinnerProcessType::DinnerProcessTypeWine,
                      DinnerProcessType::DinnerProcessTypeRose, DinnerProcessType::DinnerProcessTypeCandle})
        skinPathByProcessType[type] = "";
    // In story mode the paths stay as they were set from outside, not replaced by the player's own
    // choices.
    if (!isStoryMode) ResetLastSkin();
    UpdateSkin();
}

void BookDinnerSpineManager::ResetLastSkin() {
    auto user = ProxyManager::userProxy();
    if (!user) return;
    const CharacterModel& c = *user->Model().CurrentCharacter;
    // Only the scene has a default. An empty rose, wine or candle means that it has not been
    // chosen yet.
    sceneSkinPath = c.DinnerScenesSkin.empty() ? kDefaultScene : c.DinnerScenesSkin;
    roseSkinPath = c.DinnerRoseSkin;
    candleSkinPath = c.DinnerCandleSkin;
    wineSkinPath = c.DinnerWineSkin;
}

// Copies the record as it is, without the default scene, and draws nothing until UpdateSkin is
// called.
void BookDinnerSpineManager::SetTestSkin(const CharacterModel& model) {
    sceneSkinPath = model.DinnerScenesSkin;
    roseSkinPath = model.DinnerRoseSkin;
    candleSkinPath = model.DinnerCandleSkin;
    wineSkinPath = model.DinnerWineSkin;
}

void BookDinnerSpineManager::UpdateSkin() {
    if (!m_View || !m_View->skeleton()) return;
    // Starting from an empty skin keeps pieces of a replaced choice from lingering.
    combinedSkin = std::make_shared<Engine::Skin>(kCombinedName);
    // Later sources win on shared attachments: candle over wine over rose.
    for (const std::string* name : {&sceneSkinPath, &roseSkinPath, &wineSkinPath, &candleSkinPath})
        DecorationSkin::AddNamed(*combinedSkin, m_View.get(), *name);
    DecorationSkin::Apply(m_View.get(), combinedSkin);
}

void BookDinnerSpineManager::UpdateSkin(DinnerProcessType type, const std::string& skinPath) {
    if (!skinPathByProcessType.contains(type)) return;
    // Without a user proxy the choice is still shown, just not saved.
    if (auto user = ProxyManager::userProxy()) user->SetDinnerSkinPath(static_cast<int32_t>(type), skinPath);
    switch (type) {
        case DinnerProcessType::DinnerProcessTypeDinner:
            sceneSkinPath = skinPath;
            break;
        case DinnerProcessType::DinnerProcessTypeRose:
            roseSkinPath = skinPath;
            break;
        case DinnerProcessType::DinnerProcessTypeWine:
            wineSkinPath = skinPath;
            break;
        case DinnerProcessType::DinnerProcessTypeCandle:
            candleSkinPath = skinPath;
            break;
        default:
            break;
    }
    UpdateSkin();
}

}  // namespace DrelkGame
