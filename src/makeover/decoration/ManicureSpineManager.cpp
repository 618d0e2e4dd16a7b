/*
 * Shows the chosen nails on the hand skeleton. Awake finds the view, then Start takes the
 * character's saved nails, unless in story mode, and applies them. nailSkinPath is the shared
 * state: the UpdateSkin without arguments draws what it holds, and the one with a path saves and
 * stores the new nails before calling it.
 */
#include "makeover/decoration/ManicureSpineManager.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/Skin.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "makeover/decoration/DecorationSkin.h"
#include "makeover/decoration/DecorationView.h"
#include "player/model/ChangeSectionType.h"
#include "player/model/CharacterModel.h"
#include "player/model/UserModel.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

void ManicureSpineManager::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("skeletonPath", skeletonPath);
    v.Field("isStoryMode", isStoryMode);
    v.Field("nailSkinPath", nailSkinPath);
}

void ManicureSpineManager::Awake() {
    FindView(skeletonPath);
}

// In story mode nailSkinPath keeps the value it was given, so the scene can show nails other than
// the character's own.
void ManicureSpineManager::Start() {
    if (!isStoryMode) ResetLastSkin();
    UpdateSkin();
}

// Without a user the path stays as it is.
void ManicureSpineManager::ResetLastSkin() {
    if (auto user = ProxyManager::userProxy()) nailSkinPath = user->Model().CurrentCharacter->nailSkin;
}

void ManicureSpineManager::UpdateSkin() {
    if (!m_View || !m_View->skeleton() || !m_View->skeletonData()) return;
    combinedSkin = m_View->skeletonData()->FindSkin(kHandSkin);
    // Data without a hand skin leaves combinedSkin null and the view unchanged.
    if (!combinedSkin) return;
    DecorationSkin::AddNamed(*combinedSkin, m_View.get(), nailSkinPath);
    DecorationSkin::Apply(m_View.get(), combinedSkin);
}

// The field is set before the redraw, which reads it. Without a user the nails are shown but not
// saved.
void ManicureSpineManager::UpdateSkin(const std::string& skinPath) {
    if (auto user = ProxyManager::userProxy())
        user->SetSkinPath(user->Model().CurrentCharacter->characID,
                          ChangeSectionType::ChangeSectionTypeMakeUp, kNailSlot, skinPath);
    nailSkinPath = skinPath;
    UpdateSkin();
}

}  // namespace DrelkGame
