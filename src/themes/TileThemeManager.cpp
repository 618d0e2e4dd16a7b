/*
 * Keeps the player's tile set and background records in memory and mirrors each list as JSON text
 * in the setting store. Init has to run first: it loads both lists, fills gaps from the defaults
 * and updates the daily red dot. After that, selecting, unlocking and collecting follow one path:
 * change the records, store the whole list, send the list's update event. SelectId and SelectBgId
 * repeat the id of the record in the Seletct state, so code that moves that state must change both
 * together.
 */
#include "themes/TileThemeManager.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log/Log.h"
#include "foundations/constant/Constant.h"
#include "foundations/time/TimeUtility.h"
#include "framework/core/Components.h"
#include "framework/setting/SettingComponent.h"
#include "shell/event/EventManager.h"
#include "themes/TileThemeServices.h"

namespace DrelkGame {

namespace {

using Json = nlohmann::ordered_json;
using Type = TileThemeType;

// Can be null, so callers test the result or, as LoadList does, rely on something that already
// proves it is there.
Framework::SettingComponent* Settings() {
    return Framework::Components::Get<Framework::SettingComponent>();
}

// The records of a saved list, or none when the text is not a list of records.
std::optional<std::vector<Json>> ReadItems(const std::string& text) {
    // Exceptions are switched off for this parse, so bad text gives a discarded value that is
    // tested on the next line.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto it = j.find("Items");
    // A missing or null Items is an empty list, not an unreadable text: no side copy is made, and
    // the callers fall back to the defaults.
    if (it == j.end() || it->is_null()) return std::vector<Json>{};
    if (!it->is_array()) return std::nullopt;
    std::vector<Json> items;
    for (const Json& item : *it) {
        if (!item.is_object()) return std::nullopt;
        // One value that is not an integer rejects the whole text, even under a key nobody reads.
        // In return, Int can convert any field it finds without a type error.
        for (const auto& [key, value] : item.items())
            if (!value.is_number_integer()) return std::nullopt;
        items.push_back(item);
    }
    return items;
}

// An absent field reads as 0, so text saved without some field still loads. Converting without a
// type check relies on ReadItems having accepted only integers.
int Int(const Json& item, const char* key) {
    auto it = item.find(key);
    return it == item.end() ? 0 : it->get<int>();
}

// A saved state outside the enumeration takes the state of the default record of that id.
template <class Record>
Type StateOf(const Json& item, int id, const std::vector<Record>& defaults, const std::string& key) {
    const int state = Int(item, "tileThemeType");
    if (IsKnownTileThemeType(state)) return static_cast<Type>(state);
    // Use remains the answer when the id is not among the defaults. For a known id the default's
    // state wins: tile set 2 with an unknown state goes back to Collect.
    Type fallback = Type::Use;
    for (const Record& d : defaults)
        if (d.id == id) fallback = d.tileThemeType;
    Engine::Log::Error(Engine::Str("TileThemeManager: record ", id, " of ", key, " has state ", state,
                                   "; its default ", static_cast<int>(fallback), " is used"));
    return fallback;
}

// Reads a saved list; an unreadable one is kept under a side key and counts as empty.
std::optional<std::vector<Json>> LoadList(const std::string& key) {
    // No store, no saved text and unreadable text all give an empty result, and the callers then
    // use the defaults. Only the unreadable text is logged and kept.
    Framework::SettingComponent* settings = Settings();
    const std::string text = settings ? settings->GetString(key, "") : std::string();
    if (text.empty()) return std::nullopt;
    std::optional<std::vector<Json>> items = ReadItems(text);
    if (!items) {
        Engine::Log::Error(Engine::Str("TileThemeManager: the saved ", key,
                                       " does not read; kept aside and rebuilt from the defaults"));
        // No null test is needed: the text can only be non-empty if the store existed to supply
        // it. The copy is made now because the caller soon overwrites the original key with the
        // rebuilt list.
        settings->SetString(key + TileThemeManager::UnreadableSuffix, text);
    }
    return items;
}

void Notify(int eventId) {
    EventManager::Instance().NotifyEvent(eventId, {});
}

// A missing store or a failed save is logged and not reported back, so the change stays valid in
// memory for this run and the caller goes on to send its event.
void Store(const std::string& key, const std::string& text) {
    Framework::SettingComponent* settings = Settings();
    if (!settings) {
        Engine::Log::Error("TileThemeManager: no setting store; the records are not saved");
        return;
    }
    settings->SetString(key, text);
    if (!settings->Save()) Engine::Log::Error(Engine::Str("TileThemeManager: saving ", key, " failed"));
}

// Turns a three-way comparer into the less-than test that the sort needs. The sort is stable, so
// records with the same pos keep their order.
template <class Record>
void SortByPos(std::vector<Record>& list, int (*comparer)(const Record&, const Record&)) {
    std::stable_sort(list.begin(), list.end(),
                     [comparer](const Record& a, const Record& b) { return comparer(a, b) < 0; });
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// New sets belong at the end, because loading fills gaps by count. Sorted by pos, these show as
// ids 1, 2, 4, 3.
const std::vector<TileThemeManager::TileThemeData>& TileThemeManager::DefaultThemes() {
    static const std::vector<TileThemeData> defaults = {{1, Type::Seletct, 0, 1},
                                                        {2, Type::Collect, 0, 2},
                                                        {3, Type::ComeingSoon, 0, 100},
                                                        {4, Type::Vip, 0, 3}};
    return defaults;
}

// Follows the same append-at-the-end rule as DefaultThemes. Sorted by pos, the entries show as ids
// 1, 6, 7, 2, 3, 4, 5, which puts the gift backgrounds right after the first one.
const std::vector<TileThemeManager::TileThemeBgData>& TileThemeManager::DefaultBgs() {
    static const std::vector<TileThemeBgData> defaults = {
        {1, Type::Seletct, 1003, 1, 0, 0, 0}, {2, Type::Lock, 1001, 4, 0, 0, 0},
        {3, Type::Lock, 1004, 5, 0, 0, 0},    {4, Type::Lock, 1005, 6, 0, 0, 0},
        {5, Type::Lock, 1006, 7, 0, 0, 0},    {6, Type::Gift, 0, 2, 1, 33, 34},
        {7, Type::Gift, 0, 3, 2, 35, 36}};
    return defaults;
}

// The keys must match those read in UpdateTileInfo, since an unmatched one silently loads as 0.
// The state is written as a number because ReadItems rejects other value types.
std::string TileThemeManager::ThemesToJson(const std::vector<TileThemeData>& list) {
    Json items = Json::array();
    for (const TileThemeData& r : list)
        items.push_back({{"id", r.id},
                         {"tileThemeType", static_cast<int>(r.tileThemeType)},
                         {"collectNum", r.collectNum},
                         {"pos", r.pos}});
    return Json{{"Items", items}}.dump();
}

std::string TileThemeManager::BgsToJson(const std::vector<TileThemeBgData>& list) {
    Json items = Json::array();
    for (const TileThemeBgData& r : list)
        items.push_back({{"id", r.id},
                         {"tileThemeType", static_cast<int>(r.tileThemeType)},
                         {"unlockRoldId", r.unlockRoldId},
                         {"pos", r.pos},
                         {"giftId", r.giftId},
                         {"leftGiftId", r.leftGiftId},
                         {"rightGiftId", r.rightGiftId}});
    return Json{{"Items", items}}.dump();
}

// The lists are loaded before the first-open step and the red dot. The flag setters only write to
// the store, so the Save at the end is what makes them last. Without a store the first-open flag
// reads as false, and the unlock call runs on every Init.
void TileThemeManager::Init() {
    UpdateTileInfo();
    UpdateTilebgInfo();
    if (!TileThemeFirstOpen()) {
        SetTileThemeFirstOpen(true);
        TileThemeServices::Get().UnlockCharacter(false);
    }
    UpdateRedDot();
    if (Framework::SettingComponent* settings = Settings()) settings->Save();
}

// Lights the red dot at most once per calendar day: the stored time is replaced when the dot is
// lit, so another Init on the same day returns early and does not light it again.
void TileThemeManager::UpdateRedDot() {
    const std::string stored = TileThemeRedDotTime();
    int64_t last = 0;
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), last);
    // The whole text must be a number. For "12x" the parse succeeds but stops at the x, so the
    // time is reset to 0; an overflowing number fails through ec. Time 0 lies on a long past day,
    // so the dot is lit.
    if (ec != std::errc() || end != stored.data() + stored.size()) last = 0;
    const int64_t now = TimeUtility::GetUnixNow(true);
    if (TimeUtility::IsSameDay(TimeUtility::FromUnixSeconds(last), TimeUtility::FromUnixSeconds(now))) return;
    SetTileThemeRedState(true);
    SetTileThemeRedDotTime(std::to_string(now));
}

// Builds the list, notes the selected id, writes the result back and sorts it. Writing back at
// once means that gaps filled from the defaults and repaired states are already in the saved text
// at the next start.
void TileThemeManager::UpdateTileInfo() {
    const std::vector<TileThemeData>& defaults = DefaultThemes();
    std::optional<std::vector<Json>> saved = LoadList(Tile_Theme_KEY);
    TileThemeDatas.clear();
    if (saved && !saved->empty()) {
        for (const Json& item : *saved) {
            TileThemeData r;
            r.id = Int(item, "id");
            r.tileThemeType = StateOf(item, r.id, defaults, Tile_Theme_KEY);
            r.collectNum = Int(item, "collectNum");
            r.pos = Int(item, "pos");
            TileThemeDatas.push_back(r);
        }
        // Fills by count, not by id: three saved records get defaults[3] added. This is right as
        // long as the saved records stand for the first defaults, hence the rule to add new ones
        // at the end.
        for (size_t i = TileThemeDatas.size(); i < defaults.size(); ++i)
            TileThemeDatas.push_back(defaults[i]);
    } else {
        TileThemeDatas = defaults;
    }
    // With several selected records the last one wins; with none, SelectId keeps its earlier
    // value.
    for (const TileThemeData& r : TileThemeDatas)
        if (r.tileThemeType == Type::Seletct) SelectId = r.id;
    // The text is written in load order, while later saves write the sorted order. Either is fine
    // for the next start, since every load sorts again.
    SaveInfo();
    SortByPos(TileThemeDatas, &ComparerPos);
}

// Same steps as UpdateTileInfo. The unlock, pos and gift fields also come from the saved text, so
// editing a value in DefaultBgs does not reach a player who already has that record saved; a
// default record is used only where a saved one is missing.
void TileThemeManager::UpdateTilebgInfo() {
    const std::vector<TileThemeBgData>& defaults = DefaultBgs();
    std::optional<std::vector<Json>> saved = LoadList(Tile_Theme_bG_KEY);
    TileThemeBgDatas.clear();
    if (saved && !saved->empty()) {
        for (const Json& item : *saved) {
            TileThemeBgData r;
            r.id = Int(item, "id");
            r.tileThemeType = StateOf(item, r.id, defaults, Tile_Theme_bG_KEY);
            r.unlockRoldId = Int(item, "unlockRoldId");
            r.pos = Int(item, "pos");
            r.giftId = Int(item, "giftId");
            r.leftGiftId = Int(item, "leftGiftId");
            r.rightGiftId = Int(item, "rightGiftId");
            TileThemeBgDatas.push_back(r);
        }
        for (size_t i = TileThemeBgDatas.size(); i < defaults.size(); ++i)
            TileThemeBgDatas.push_back(defaults[i]);
    } else {
        TileThemeBgDatas = defaults;
    }
    for (const TileThemeBgData& r : TileThemeBgDatas)
        if (r.tileThemeType == Type::Seletct) SelectBgId = r.id;
    SaveBgInfo();
    SortByPos(TileThemeBgDatas, &ComparerBgPos);
}

// The event is sent even if storing failed, so the screens follow the records in memory. Listeners
// run after the change is complete and can read the list directly.
void TileThemeManager::SaveInfo() {
    Store(Tile_Theme_KEY, ThemesToJson(TileThemeDatas));
    Notify(Constant::Event::UpdateTileTheme);
}

void TileThemeManager::SaveBgInfo() {
    Store(Tile_Theme_bG_KEY, BgsToJson(TileThemeBgDatas));
    Notify(Constant::Event::UpdateTileThemeBg);
}

// Compares instead of subtracting, so extreme values cannot overflow and flip the order.
int TileThemeManager::ComparerPos(const TileThemeData& a, const TileThemeData& b) {
    return a.pos < b.pos ? -1 : a.pos > b.pos ? 1 : 0;
}

int TileThemeManager::ComparerBgPos(const TileThemeBgData& a, const TileThemeBgData& b) {
    return a.pos < b.pos ? -1 : a.pos > b.pos ? 1 : 0;
}

// Returns a pointer into the vector, or null for an unknown id. It must not be kept across a
// reload, which clears and refills the vector.
const TileThemeManager::TileThemeData* TileThemeManager::FindTheme(int id) const {
    for (const TileThemeData& r : TileThemeDatas)
        if (r.id == id) return &r;
    return nullptr;
}

const TileThemeManager::TileThemeBgData* TileThemeManager::FindBg(int id) const {
    for (const TileThemeBgData& r : TileThemeBgDatas)
        if (r.id == id) return &r;
    return nullptr;
}

// Use, Vip and Seletct can be selected; the other states and unknown ids are logged and refused
// without a save or an event. The return value tells whether the set is now the selected one.
bool TileThemeManager::SelectItem(int id) {
    const TileThemeData* record = FindTheme(id);
    const Type state = record ? record->tileThemeType : Type::Lock;
    if (!record || state == Type::Lock || state == Type::Gift || state == Type::ComeingSoon ||
        state == Type::Collect) {
        Engine::Log::Warning(
            Engine::Str("TileThemeManager: tile set ", id, " cannot be selected (",
                        record ? "state " + std::to_string(static_cast<int>(state)) : "unknown", ")"));
        return false;
    }
    for (TileThemeData& r : TileThemeDatas) {
        // Clearing comes before setting, so choosing the set already in use turns it to Use and
        // straight back to Seletct. With set 1 selected, choosing 4 makes 1 Use and 4 Seletct in
        // one pass.
        if (r.tileThemeType == Type::Seletct) r.tileThemeType = Type::Use;
        if (r.id == id) {
            r.tileThemeType = Type::Seletct;
            SelectId = id;
        }
    }
    SaveInfo();
    return true;
}

// Stricter than SelectItem: a background must be in state Use or Seletct. Locked and gift
// backgrounds have to go through UnlockItemBg.
bool TileThemeManager::SelectItemBg(int id) {
    const TileThemeBgData* record = FindBg(id);
    if (!record || (record->tileThemeType != Type::Use && record->tileThemeType != Type::Seletct)) {
        Engine::Log::Warning(Engine::Str(
            "TileThemeManager: background ", id, " cannot be selected (",
            record ? "state " + std::to_string(static_cast<int>(record->tileThemeType)) : "unknown", ")"));
        return false;
    }
    for (TileThemeBgData& r : TileThemeBgDatas) {
        if (r.tileThemeType == Type::Seletct) r.tileThemeType = Type::Use;
        if (r.id == id) {
            r.tileThemeType = Type::Seletct;
            SelectBgId = id;
        }
    }
    SaveBgInfo();
    return true;
}

// Unlocking also puts the background on, so a Lock or Gift record goes straight to Seletct.
// Unlocking 6 while 1 is selected makes 1 Use and 6 Seletct. A record in another state is passed
// to SelectItemBg, which may still refuse it.
bool TileThemeManager::UnlockItemBg(int id) {
    const TileThemeBgData* record = FindBg(id);
    if (!record) {
        Engine::Log::Warning(
            Engine::Str("TileThemeManager: background ", id, " is unknown; nothing unlocked"));
        return false;
    }
    if (record->tileThemeType != Type::Lock && record->tileThemeType != Type::Gift) return SelectItemBg(id);
    // Done here rather than through SelectItemBg, which refuses the Lock and Gift states this path
    // starts from.
    for (TileThemeBgData& r : TileThemeBgDatas) {
        if (r.tileThemeType == Type::Seletct) r.tileThemeType = Type::Use;
        if (r.id == id) r.tileThemeType = Type::Seletct;
    }
    SelectBgId = id;
    SaveBgInfo();
    return true;
}

// Affects the record with luckyspinId. The list is saved and the event sent even when no such
// record exists.
void TileThemeManager::CollectTile(int num) {
    for (TileThemeData& r : TileThemeDatas) {
        if (r.id != luckyspinId) continue;
        // The count stops at the full set, so a late collect keeps it full.
        r.collectNum = std::clamp(r.collectNum + num, 0, TileMAX);
        // Only Collect moves on to Use, so collecting more for a set that is already selected does
        // not take the selection away.
        if (r.collectNum >= TileMAX && r.tileThemeType == Type::Collect) r.tileThemeType = Type::Use;
    }
    SaveInfo();
}

bool TileThemeManager::FullTile() const {
    const TileThemeData* r = FindTheme(luckyspinId);
    return r && r->collectNum == TileMAX;
}

// Without the record the text reads as a full set, while FullTile answers false and GetRewarId
// answers 0.
std::string TileThemeManager::TileStr() const {
    const TileThemeData* r = FindTheme(luckyspinId);
    if (!r) return std::to_string(TileMAX) + "/" + std::to_string(TileMAX);
    return std::to_string(r->collectNum) + "/" + std::to_string(TileMAX);
}

// The result is the collected count itself; no separate reward id is stored.
int TileThemeManager::GetRewarId() const {
    const TileThemeData* r = FindTheme(luckyspinId);
    return r ? r->collectNum : 0;
}

bool TileThemeManager::TileThemeFirstOpen() const {
    auto* s = Settings();
    return s && s->GetBool("TileThemeFirstOpen", false);
}
void TileThemeManager::SetTileThemeFirstOpen(bool value) {
    if (auto* s = Settings()) s->SetBool("TileThemeFirstOpen", value);
}
bool TileThemeManager::TileThemeRedState() const {
    auto* s = Settings();
    return s && s->GetBool("TileThemeRedState", false);
}
// Writes to the store without saving or sending an event, so a caller that needs the value to last
// must save the settings afterwards, as Init does.
void TileThemeManager::SetTileThemeRedState(bool value) {
    if (auto* s = Settings()) s->SetBool("TileThemeRedState", value);
}
// The default "0" parses as time 0 in UpdateRedDot, so a player without a stored time gets the dot
// at the first check.
std::string TileThemeManager::TileThemeRedDotTime() const {
    auto* s = Settings();
    return s ? s->GetString("TileThemeRedDotTime", "0") : std::string("0");
}
void TileThemeManager::SetTileThemeRedDotTime(const std::string& value) {
    if (auto* s = Settings()) s->SetString("TileThemeRedDotTime", value);
}

}  // namespace DrelkGame
