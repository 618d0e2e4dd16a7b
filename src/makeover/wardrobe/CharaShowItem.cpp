/*
 * Drives one picker card from two separate answers: whether WardrobeManager has unlocked the
 * character, and whether WardrobeOneProxy has its reveal on record. UpdateInfo draws the card by
 * the second and, when just the first holds, records the reveal and lets Unlock fade the picture
 * in. Awake stores the picture's start position, which ChangeRamImageRT later needs through
 * PlacementFor, and listens for charm changes until OnDestroy. A tap asks the manager alone;
 * OpenDialogAfterLoadAsset then either switches a wardrobe that is already open or loads the
 * character's asset and swaps the dialogs.
 */
#include "makeover/wardrobe/CharaShowItem.h"

#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundations/asset/AssetUtility.h"
#include "framework/core/Components.h"
#include "framework/datatable/DataTableComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "guides/NewPlayerGuideUI.h"
#include "makeover/pictures/HeroPictureManager.h"
#include "makeover/pictures/HeroPictureTextureUtil.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "makeover/wardrobe/WardrobeFeatureSwitch.h"
#include "makeover/wardrobe/WardrobeManager.h"
#include "makeover/wardrobe/WardrobeOneForm.h"
#include "makeover/wardrobe/WardrobeRole.h"
#include "player/proxy/UserProxy.h"
#include "player/proxy/WardrobeOneProxy.h"
#include "player/tables/DRCharacterDirSys.h"
#include "player/tables/DRCharacters.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"
#include "shell/transition/SceneTransition.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UISound.h"
#include "ui/UIManager.h"

namespace DrelkGame {

// The manager is reached inside the lambda, so it is not touched during static initialisation but
// when a card first asks for a picture.
CharaShowItem::TextureSource CharaShowItem::HeroTexture = [](int characterId, bool& outline) {
    return HeroPictureManager::Instance().GetHeroTextureShared(characterId, outline);
};

namespace {

// Gives null when the table component or the table itself is absent, so callers test the result
// before reading rows.
template <class Row>
const Framework::DataTable<Row>* Rows() {
    auto* tables = Framework::Components::Get<Framework::DataTableComponent>();
    return tables ? tables->GetDataTable<Row>() : nullptr;
}

constexpr Engine::Color kWhite{1, 1, 1, 1};
constexpr Engine::Color kBlack{0, 0, 0, 1};

}  // namespace

void CharaShowItem::Reflect(Engine::FieldVisitor& v) {
    v.Field("characterID", characterID);
    v.Field("m_Tmp_CharaCharmValue", m_Tmp_CharaCharmValue);
    v.Field("m_Obj_UnlockEffect", m_Obj_UnlockEffect);
    v.Field("m_Obj_CharaCharmRoot", m_Obj_CharaCharmRoot);
    v.Field("m_Img_LockIcon", m_Img_LockIcon);
    v.Field("m_RImg_Chara", m_RImg_Chara);
    v.Field("PictureOffset", PictureOffset);
    v.Field("HeightAdjust", HeightAdjust);
    v.Field("widthAndHeightScale", widthAndHeightScale);
    v.Field("widthAndHeightScaleDefaultPic", widthAndHeightScaleDefaultPic);
}

// Looks the path up below the card on each call and gives null for an empty or unknown path.
// Callers test for null, so a template may leave a part out.
Engine::GameObject* CharaShowItem::Child(const std::string& path) const {
    Engine::Transform* t = path.empty() ? nullptr : transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

void CharaShowItem::Awake() {
    // Must be read before ChangeRamImageRT moves the picture. PlacementFor adds its offset to this
    // stored start and not to the current position, so repeated calls do not push the picture
    // further each time.
    if (Engine::GameObject* picture = Child(m_RImg_Chara))
        startPicturePosition = picture->transform()->localPosition();
    // The handler keeps a Ref and tests it, so a click that arrives after the card is gone does
    // nothing.
    Engine::Ref<CharaShowItem> self(this);
    if (auto* button = gameObject()->GetComponent<Engine::Button>())
        button->onClick().Add([self] {
            if (self) self->OnBtnClick_OpenWardrobeTwoForm();
        });
    // The delegate is bound to this card, so OnDestroy has to remove it with the same object and
    // method; otherwise the event would call into a destroyed card.
    EventManager::Instance().AddEventListener(Constant::Event::UpdateWardrobeCharm,
                                              EventDelegate(this, &CharaShowItem::OnCharmChanged));
}

void CharaShowItem::OnDestroy() {
    // HasInstance is asked first so that a card destroyed when there is no event manager does not
    // call Instance().
    if (EventManager::HasInstance())
        EventManager::Instance().RemoveEventListener(Constant::Event::UpdateWardrobeCharm,
                                                     EventDelegate(this, &CharaShowItem::OnCharmChanged));
}

// The event's arguments are ignored: the card reads its own character's charm again, whichever
// character changed.
void CharaShowItem::OnCharmChanged(const EventArgs&) {
    UpdateCharaCharmValue(WardrobeManager::Instance().GetCharacterCharm(characterID));
}

void CharaShowItem::UpdateCharaCharmValue(int value) {
    if (Engine::GameObject* go = Child(m_Tmp_CharaCharmValue))
        if (auto* text = go->GetComponent<Engine::Text>()) text->SetText(std::to_string(value));
}

// A character unlocked but not yet revealed is first drawn as locked: black picture, lock shown,
// charm hidden. That is the state Unlock starts its fade from, so the drawing must come before it.
// Without the proxy the card stays in this locked look and no reveal starts.
void CharaShowItem::UpdateInfo() {
    auto one = ProxyManager::WardrobeOneProxy();
    const bool revealed = one && one->IsCharaUnlock(characterID);
    Engine::GameObject* picture = Child(m_RImg_Chara);
    if (auto* graphic = picture ? picture->GetComponent<Engine::RawImage>() : nullptr)
        graphic->SetColor(revealed ? kWhite : kBlack);
    if (Engine::GameObject* charm = Child(m_Obj_CharaCharmRoot)) charm->SetActive(revealed);
    if (Engine::GameObject* lock = Child(m_Img_LockIcon)) lock->SetActive(!revealed);
    WardrobeManager& manager = WardrobeManager::Instance();
    UpdateCharaCharmValue(manager.GetCharacterCharm(characterID));
    if (!revealed && one && manager.IsUnlockCharacters(characterID)) {
        // Recorded before the effect plays, so the reveal does not depend on the fade reaching its
        // end.
        one->UnlockChara(characterID);
        Unlock();
    }
}

void CharaShowItem::Unlock() {
    if (Engine::GameObject* effect = Child(m_Obj_UnlockEffect)) effect->SetActive(true);
    // Switches off the lock's image and leaves its object active; the object itself is switched by
    // UpdateInfo.
    if (Engine::GameObject* lock = Child(m_Img_LockIcon))
        if (auto* image = lock->GetComponent<Engine::Image>()) image->SetEnabled(false);
    Engine::GameObject* picture = Child(m_RImg_Chara);
    auto* graphic = picture ? picture->GetComponent<Engine::RawImage>() : nullptr;
    Engine::Ref<CharaShowItem> self(this);
    // Ends the reveal: the effect goes and the charm appears. It runs when the fade completes, by
    // which time the card may be gone, hence the test of self.
    auto revealed = [self] {
        if (!self) return;
        if (Engine::GameObject* effect = self->Child(self->m_Obj_UnlockEffect)) effect->SetActive(false);
        if (Engine::GameObject* charm = self->Child(self->m_Obj_CharaCharmRoot)) charm->SetActive(true);
    };
    // Without a picture there is nothing to fade, so the closing step runs at once and the charm
    // is still shown.
    if (!graphic) return revealed();
    Engine::Ref<Engine::RawImage> img(graphic);
    // Fades from the current colour to white over UnlockSeconds. If the image has gone, the getter
    // answers with the target colour and the setter does nothing.
    Engine::Tween::To([img] { return img ? img->color() : kWhite; },
                      [img](Engine::Color c) {
                          if (img) img->SetColor(c);
                      },
                      kWhite, UnlockSeconds)
        .SetTarget(graphic)
        .OnComplete(revealed);
}

// Works out size and position without touching the scene; ChangeRamImageRT applies them. The
// outline keeps its texture's proportions and the start position, while the hero picture takes its
// proportions from the screen and is moved by PictureOffset.
CharaShowItem::Placement CharaShowItem::PlacementFor(int textureWidth, int textureHeight,
                                                     bool outline) const {
    Placement p;
    const Engine::Vector2 start{startPicturePosition.x, startPicturePosition.y};
    if (outline) {
        const int base = HeightAdjust + OutlineBaseHeight;
        // Multiplying before the integer division keeps the ratio: a 400 x 580 outline with base
        // 290 gives 290 * 400 / 580 = 200, whereas 290 / 580 alone would be 0. A texture height of
        // 0 gives width 0 instead of a division by zero.
        const int width = textureHeight > 0 ? base * textureWidth / textureHeight : 0;
        p.width = widthAndHeightScaleDefaultPic * static_cast<float>(width);
        p.height = widthAndHeightScaleDefaultPic * static_cast<float>(base);
        p.position = start;
    } else {
        const int base = HeightAdjust + HeroBaseHeight;
        const auto [w, h] = HeroPictureTextureUtil::GetScreenAspectSize(base);
        // With the default scale of 1.05, a helper result of 200 x 335 becomes 210 x 351.75. The
        // texture's own size plays no part here.
        p.width = widthAndHeightScale * static_cast<float>(w);
        p.height = widthAndHeightScale * static_cast<float>(h);
        p.position = start + PictureOffset;
    }
    return p;
}

// With the feature switch off the picture is left exactly as it was. Without a texture the picture
// is still sized and placed, then hidden, so an earlier character's image does not stay visible.
void CharaShowItem::ChangeRamImageRT() {
    if (!WardrobeFeatureSwitch::IsEnabled()) return;
    bool outline = false;
    std::shared_ptr<Engine::Texture2D> texture = HeroTexture ? HeroTexture(characterID, outline) : nullptr;
    Engine::GameObject* picture = Child(m_RImg_Chara);
    if (!picture) return;
    const Placement p =
        PlacementFor(texture ? texture->width() : 0, texture ? texture->height() : 0, outline);
    if (auto* rect = picture->rectTransform()) rect->SetSizeDelta({p.width, p.height});
    picture->transform()->SetLocalPosition({p.position.x, p.position.y, 0});
    picture->SetActive(static_cast<bool>(texture));
    if (texture)
        if (auto* raw = picture->GetComponent<Engine::RawImage>()) raw->SetTexture(texture);
}

void CharaShowItem::UpdateScaleByRatios(float scaleVal) {
    transform()->SetLocalScale({scaleVal, scaleVal, 1});
}

// Lifts the effect's particles to the base layer while keeping their order among themselves: with
// base 100, orders 2 and 5 become 102 and 105. Renderers already at or above the base are skipped,
// so a second call with 100 leaves those two alone.
void CharaShowItem::UpdateOrderInLayer(int baseValue) {
    Engine::GameObject* effect = Child(m_Obj_UnlockEffect);
    if (!effect) return;
    for (auto* renderer : effect->GetComponentsInChildren<Engine::ParticleSystemRenderer>(true))
        if (renderer->sortingOrder() < baseValue)
            renderer->SetSortingOrder(renderer->sortingOrder() + baseValue);
}

// The first row in table order that matches both conditions wins. If row 12 unlocks character 5
// and names character 7, and the player's lines include 12, asking for 5 gives 7. A missing user
// or table also gives 1.
int CharaShowItem::UnlockingStoryCharacter(int characterId) {
    auto user = ProxyManager::userProxy();
    const auto* rows = Rows<DRCharacterDirSys>();
    if (!user || !rows) return 1;
    const std::vector<int32_t>& lines = user->Model().StoryLineConfig;
    for (const DRCharacterDirSys& row : *rows)
        if (row.UnlockCharacterID() == characterId &&
            std::find(lines.begin(), lines.end(), row.Id()) != lines.end())
            return row.CharacterID();
    return 1;
}

void CharaShowItem::OnBtnClick_OpenWardrobeTwoForm() {
    WardrobeManager& manager = WardrobeManager::Instance();
    // Asks the manager and not the proxy's reveal record, so a tap does not depend on the reveal
    // having been shown.
    if (manager.IsUnlockCharacters(characterID)) {
        if (auto one = ProxyManager::WardrobeOneProxy();
            NewPlayerGuideUI::IsShowing && one && one->Model().GuideStatus == 10000000)
            NewPlayerGuideUI::CloseGuideForceWithDontSaveData(UserModel::NewPlayerGuideStep::Wardro2);
        Engine::Log::Info(Engine::Str("进入角色 ", characterID, " 衣柜"));
        OpenDialogAfterLoadAsset(characterID);
        manager.CharacterRedDot(characterID, false);
        return;
    }
    UISound::Play(2003);
    UIManager::Toast(WardrobeRole::LockedText(UnlockingStoryCharacter(characterID)));
}

void CharaShowItem::OpenDialogAfterLoadAsset(int characterId) {
    const auto* rows = Rows<DRCharacters>();
    const DRCharacters* row = rows ? rows->GetDataRow(characterId) : nullptr;
    // The row and its path are checked before anything is written, so a refused character leaves
    // the chosen character and the saved preference unchanged.
    if (!row || !DressUpDataLoader::IsSafeTablePath(row->PrefabPath(), "PrefabPath")) {
        Engine::Log::Error(
            Engine::Str("CharaShowItem: the wardrobe of character ", characterId,
                        " does not open: ", row ? "unsafe template path" : "no character row"));
        return;
    }
    // The wardrobe shows the manager's character: the tapped card's, not the one shown before.
    WardrobeManager::Instance().ShowCharcterId = characterId;
    Engine::Preferences::SetInt(WardrobeRole::ShowCharacterKey, characterId);
    Engine::Preferences::Save();
    if (WardrobeOneForm::WardrobeIsOpen()) {
        // From the head button: the open wardrobe changes its character instead of opening again.
        UIExtension::CloseUIForm(UIExtension::UI(), PickerFormId);
        // No id is passed, so this relies on ShowCharcterId having been set above.
        WardrobeOneForm::ShowInOpenWardrobe();
        return;
    }
    SceneTransition* transition = SceneTransition::Instance();
    const std::string asset = AssetUtility::GetAsset(row->PrefabPath() + ".json");
    // May run later, from the transition, so it captures the asset name and the id by value and
    // needs neither the table row nor a card.
    auto load = [asset, characterId](const std::string&) {
        auto* resources = Framework::Components::Get<Framework::ResourceComponent>();
        if (!resources) {
            Engine::Log::Error("CharaShowItem: no resource manager; the wardrobe does not open");
            return;
        }
        Framework::LoadAssetCallbacks callbacks;
        // The picker is closed here and not earlier, so it stays on screen while the asset loads
        // and also when loading fails.
        callbacks.success = [characterId](const std::string&, const Framework::AssetHandle&, float,
                                          const std::any&) {
            EventManager::Instance().NotifyEvent(Constant::Event::UpdateCatState, {std::any(false)});
            UIExtension::OpenUIForm(UIExtension::UI(), WardrobeDialog, std::any(characterId), true, false);
            UIExtension::CloseUIForm(UIExtension::UI(), PickerFormId);
        };
        callbacks.failure = [characterId](const std::string& name, Framework::LoadResourceStatus,
                                          const std::string& message, const std::any&) {
            Engine::Log::Error(Engine::Str("CharaShowItem: the wardrobe of character ", characterId,
                                           " does not open: ", name, ": ", message));
        };
        resources->LoadAsset(asset, callbacks);
    };
    // Without a transition the load starts directly; the scene name passed to it is ignored.
    if (transition)
        transition->PerformTransition(Constant::Config::DressUpScene, 0.5f, load, -1);
    else
        load(Constant::Config::DressUpScene);
}

}  // namespace DrelkGame
