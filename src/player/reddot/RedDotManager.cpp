/*
 * Switches a red dot or a badge under this component's transform according to a configured list of
 * conditions. Awake hides both images and subscribes to the refresh event; enabling the component
 * and each such event then run OnRefreshRedDot, which asks Holds about the listed types until one
 * is true. The answers are worked out afresh from the wardrobe record, the makeover state and a
 * preference, with no result kept here. Code that changes this data therefore needs the refresh
 * event sent for a visible dot to follow.
 */
#include "player/reddot/RedDotManager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "player/model/IMakeoverState.h"
#include "player/model/WardrobePart.h"
#include "player/proxy/WardrobeProxy.h"
#include "player/tables/DRWardrobeBackground.h"
#include "shell/constant/Constant.h"
#include "shell/event/EventManager.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

namespace {

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The parts marked new for a character in the wardrobe data; none when it has no entry.
const std::vector<int32_t>* SkinParts(const WardrobeData& data, int characterId) {
    auto it = data.redDotSkinDict.find(std::to_string(characterId));
    // The pointer leads into the record itself, so it must not be kept past a change to the
    // dictionary.
    return it == data.redDotSkinDict.end() ? nullptr : &it->second;
}

// A character without an entry arrives as null and counts as having no new parts; an empty wanted
// list gives false too.
bool AnyPartIn(const std::vector<int32_t>* parts, const std::vector<int>& wanted) {
    return parts && std::any_of(wanted.begin(), wanted.end(), [&](int p) { return Contains(*parts, p); });
}

bool AnyBackgroundNew(const IMakeoverState& wardrobe, const WardrobeData& data) {
    for (const DRWardrobeBackground* row : wardrobe.GetDRWardrobeBackgrounds())
        if (row && Contains(data.unlockWardrobeBgRedList, row->Id())) return true;
    return false;
}

}  // namespace

void RedDotManager::Reflect(Engine::FieldVisitor& v) {
    v.Field("mReddot", mReddot);
    v.Field("mRedNew", mRedNew);
    v.Field("newWord", newWord);
    v.Field("mRedDotTypeList", mRedDotTypeList);
    v.Field("wardrobePart", wardrobePart);
    v.Field("characterId", characterId);
    v.Field("wardrobePartList", wardrobePartList);
    v.Field("skinIdStr", skinIdStr);
}

// Awake and OnDestroy each build a delegate here. The owner and the method name are the same in
// both, which matters because two lambdas cannot be compared with each other.
EventDelegate RedDotManager::Handler() {
    return EventDelegate(this, "OnRefreshRedDot", [this](const EventArgs& a) { OnRefreshRedDot(a); });
}

void RedDotManager::Awake() {
    EventManager::Instance().AddEventListener(Constant::Event::RefreshRedDot, Handler());
    // Both images are hidden because ShowRedDot later touches only the one Image picks; the other
    // would keep whatever state it was set up with.
    if (Engine::GameObject* dot = Resolve(mReddot)) dot->SetActive(false);
    if (Engine::GameObject* badge = Resolve(mRedNew)) badge->SetActive(false);
}

void RedDotManager::OnEnable() {
    // Brings the image up to date at once, without waiting for the next event.
    OnRefreshRedDot();
}

void RedDotManager::OnDestroy() {
    // The handler captures this, so it has to be gone from the event manager before the object is.
    EventManager::Instance().RemoveEventListener(Constant::Event::RefreshRedDot, Handler());
}

// An empty path or a missing child gives null, and the callers then leave that image alone.
Engine::GameObject* RedDotManager::Resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* t = transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

Engine::GameObject* RedDotManager::Image() const {
    return Resolve(newWord ? mRedNew : mReddot);
}

void RedDotManager::ShowRedDot(bool show) {
    if (Engine::GameObject* image = Image()) image->SetActive(show);
}

void RedDotManager::OnRefreshRedDot(const EventArgs&) {
    ShowRedDot(AnyConditionHolds());
}

bool RedDotManager::AnyConditionHolds() const {
    // An empty type list gives false, which hides the image.
    return std::any_of(mRedDotTypeList.begin(), mRedDotTypeList.end(),
                       [this](int type) { return Holds(static_cast<RedDotType>(type)); });
}

bool RedDotManager::Holds(RedDotType type) const {
    auto proxy = ProxyManager::WardrobeProxy();
    // An empty record takes the place of a missing proxy, so the checks below read it as nothing
    // unlocked and nothing new.
    static const WardrobeData none;
    const WardrobeData& data = proxy ? proxy->Model() : none;
    IMakeoverState* makeover = IMakeoverState::Current();
    // The story condition rests on a preference alone and can be answered without the makeover
    // state; the others count as false.
    if (!makeover) return type == RedDotType::story && Engine::Preferences::GetInt(kStoriesRedPoint, 0) == 0;
    const IMakeoverState& wardrobe = *makeover;
    const int shown = wardrobe.ShownWardrobeCharacter();
    const std::vector<int> charmCharacters = wardrobe.CharmCharacters();
    const bool unlocked = !data.unlockCharactersList.empty();
    const bool backgroundPart = wardrobePart == static_cast<int>(WardrobePart::DressBg);
    auto partMarked = [&](int character, const std::vector<int>& parts) {
        return std::any_of(parts.begin(), parts.end(),
                           [&](int p) { return wardrobe.GetRedDotWardrobePart(character, p); });
    };
    switch (type) {
        case RedDotType::story:
            // An unset preference reads as 0, so the dot shows until a non-zero value is stored.
            return Engine::Preferences::GetInt(kStoriesRedPoint, 0) == 0;
        case RedDotType::newCharacters:
            return unlocked && !data.redDotCharaList.empty();
        case RedDotType::newWardrobePart: {
            // Entries can remain with an empty part list, so the dictionary having keys is not
            // enough.
            const bool anySkin = std::any_of(data.redDotSkinDict.begin(), data.redDotSkinDict.end(),
                                             [](const auto& entry) { return !entry.second.empty(); });
            if (unlocked && anySkin) return true;
            // Charm characters are checked even when the unlocked list is empty.
            return std::any_of(charmCharacters.begin(), charmCharacters.end(),
                               [&](int c) { return partMarked(c, wardrobePartList); });
        }
        case RedDotType::newCharactersId:
            return Contains(data.redDotCharaList, characterId);
        // Any of three sources is enough for the shown character: the makeover state, the record's
        // skin parts or, only when this part is DressBg, a background marked new.
        case RedDotType::newWardrobePartId: {
            const std::vector<int32_t>* parts = SkinParts(data, shown);
            return wardrobe.GetRedDotWardrobePart(shown, wardrobePart) ||
                   (parts && Contains(*parts, wardrobePart)) ||
                   (backgroundPart && AnyBackgroundNew(wardrobe, data));
        }
        case RedDotType::charmReward:
            return unlocked && wardrobe.CheckHaveAnyCharmRewardCanGet(characterId);
        case RedDotType::newWardrobeId: {
            Engine::Transform* parent = transform()->parent();
            // The item is identified by the parent object, so the component has to sit directly
            // under it; no parent or no item id means no dot.
            const std::optional<int> item =
                parent ? wardrobe.DressItemIdOf(*parent->gameObject()) : std::nullopt;
            return item && wardrobe.GetRedDotWardrobeId(*item);
        }
        case RedDotType::newWardrobePartList:
            return partMarked(shown, wardrobePartList) ||
                   AnyPartIn(SkinParts(data, shown), wardrobePartList) ||
                   (backgroundPart && AnyBackgroundNew(wardrobe, data));
        case RedDotType::allcharmReward:
            return unlocked && std::any_of(charmCharacters.begin(), charmCharacters.end(),
                                           [&](int c) { return wardrobe.CheckHaveAnyCharmRewardCanGet(c); });
        // Like newWardrobePartList but for this component's own characterId instead of the shown
        // character, and without the background check.
        case RedDotType::newWardrobePartList2:
            return partMarked(characterId, wardrobePartList) ||
                   AnyPartIn(SkinParts(data, characterId), wardrobePartList);
        // The types come from a list of plain ints, so a number with no case above lands here and
        // lights nothing.
        default:
            return false;
    }
}

}  // namespace DrelkGame
