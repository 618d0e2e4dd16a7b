/*
 * Turns skeleton JSON into slots, skins and animations, and finds them again by name. Slots must
 * be read first, because skins and animation keys name their slot in the file but store its index.
 * Text that is no JSON object, or has another version, gives null; a bad entry inside it is
 * skipped or falls back to defaults, often with a warning, and the rest still loads. Load wraps
 * Parse in a cache shared by its callers, whereas Parse alone makes new data each time.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimFiles.h"
#include "engine/anim/Skin.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureLoader.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine {

using Json = nlohmann::ordered_json;

// m_Loaded is set whatever the outcome, so a missing image is tried once and then stays a
// placeholder. A change to `image` after the first call has no effect.
std::shared_ptr<Sprite> Attachment::sprite() const {
    if (!m_Loaded) {
        m_Loaded = true;
        m_Sprite = image.empty() ? MakePlaceholderSprite(name) : SpriteRenderer::LoadSpriteRef(image);
        if (!m_Sprite) m_Sprite = MakePlaceholderSprite(name);
    }
    return m_Sprite;
}

namespace {
// A local static is built on first use, so the cache does not depend on the order in which globals
// of other files are initialised.
AnimFileCache<SkeletonData>& C() {
    static AnimFileCache<SkeletonData> c;
    return c;
}

// Writes `out` only when the value is a list of exactly two numbers. Otherwise the caller's
// default stays, such as the 100 by 100 attachment size.
bool ReadVec2(const Json& j, const char* key, Vector2& out) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

// A missing colour is no error: false means one that is present but malformed. `out` is written
// only at the end, so a bad colour leaves the default whole. [1, 0.5, 0] gets alpha 1, and entries
// after the fourth are ignored.
bool ReadColor(const Json& j, Color& out) {
    auto it = j.find("color");
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() < 3) return false;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < it->size() && i < 4; ++i) {
        if (!(*it)[i].is_number()) return false;
        c[i] = (*it)[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// A value of the wrong type counts as missing, so "2" in quotes gives `def`.
float Num(const Json& j, const char* key, float def) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : def;
}

// Missing, non-text and empty values all come back as empty text, which callers treat as not
// given.
std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& where) {
    // With exceptions turned off, broken text comes back as a discarded value, which the next line
    // tests.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(Str("skeleton ", where, ": not a JSON object"));
        return nullptr;
    }
    // A file without a version is accepted as version 1.
    if (doc.contains("version") && doc["version"] != 1) {
        Log::Error(Str("skeleton ", where, ": unsupported version ", doc["version"].dump()));
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>();
    data->m_Name = doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : where;
    data->m_Scale = Num(doc, "scale", 0.01f);
    Warn warn = [&](const std::string& m) { Log::Warning(Str("skeleton ", where, ": ", m)); };

    ReadSlots(doc, *data, warn);
    ReadSkins(doc, *data, warn);
    ReadAnimations(doc, *data, warn);
    return data;
}

void SkeletonData::ReadSlots(const Json& doc, SkeletonData& data, const Warn& warn) {
    if (doc.contains("slots") && !doc["slots"].is_array()) warn("\"slots\" is not a list; no slots");
    if (doc.contains("slots") && doc["slots"].is_array()) {
        for (const Json& s : doc["slots"]) {
            std::string name = s.is_object() ? Text(s, "name") : std::string();
            if (name.empty()) {
                warn("a slot without a name is skipped");
                continue;
            }
            // Checked before the index is given out, so skipped entries use no number and an index
            // equals the place in m_Slots: for a, a, b the slot b gets 1.
            if (data.FindSlot(name)) {
                warn("slot '" + name + "' is listed twice; the first is kept");
                continue;
            }
            SlotData sd;
            sd.index = static_cast<int>(data.m_Slots.size());
            sd.name = name;
            sd.attachmentName = Text(s, "attachment");
            if (!ReadColor(s, sd.color)) warn("slot '" + name + "' has a bad colour; white is used");
            data.m_Slots.push_back(sd);
        }
    }
}

void SkeletonData::ReadSkins(const Json& doc, SkeletonData& data, const Warn& warn) {
    if (doc.contains("skins") && doc["skins"].is_array()) {
        for (const Json& sk : doc["skins"]) {
            std::string name = sk.is_object() ? Text(sk, "name") : std::string();
            if (name.empty()) {
                warn("a skin without a name is skipped");
                continue;
            }
            auto skin = std::make_shared<Skin>(name);
            // A non-empty name implies that `sk` is an object, which find needs here.
            auto atts = sk.find("attachments");
            if (atts != sk.end() && atts->is_object()) {
                for (auto& [slotName, byName] : atts->items()) {
                    // Works only because ReadSlots has already filled the slot list.
                    int slot = data.FindSlotIndex(slotName);
                    if (slot < 0) {
                        warn("skin '" + name + "' names the unknown slot '" + slotName + "'");
                        continue;
                    }
                    if (!byName.is_object()) continue;
                    for (auto& [attName, a] : byName.items()) {
                        if (!a.is_object()) {
                            warn("attachment '" + attName + "' of skin '" + name + "' is not an object");
                            continue;
                        }
                        auto att = std::make_shared<Attachment>();
                        att->name = attName;
                        att->image = Text(a, "image");
                        ReadVec2(a, "offset", att->offset);
                        ReadVec2(a, "size", att->size);
                        att->rotation = Num(a, "rotation", 0);
                        if (!ReadColor(a, att->color)) warn("attachment '" + attName + "' has a bad colour");
                        skin->SetAttachment(slot, attName, att);
                    }
                }
            }
            // Tested after the attachments are read, so a repeated skin can still log warnings
            // about its own entries before it is dropped.
            if (data.FindSkin(name)) {
                warn("skin '" + name + "' is listed twice; the first is kept");
                continue;
            }
            data.m_Skins.push_back(skin);
        }
    }
}

void SkeletonData::ReadAnimations(const Json& doc, SkeletonData& data, const Warn& warn) {
    if (doc.contains("animations") && doc["animations"].is_array()) {
        for (const Json& an : doc["animations"]) {
            std::string name = an.is_object() ? Text(an, "name") : std::string();
            if (name.empty()) {
                warn("an animation without a name is skipped");
                continue;
            }
            auto anim = std::make_shared<Animation>();
            anim->m_Name = name;
            // Time of the latest event or attachment key kept so far; it becomes the lower limit
            // of the duration.
            float last = 0;
            if (an.contains("events") && an["events"].is_array())
                for (const Json& e : an["events"]) {
                    if (!e.is_object() || Text(e, "name").empty()) continue;
                    EventKey k;
                    k.name = Text(e, "name");
                    // Negative times are raised to 0, so no key lies before the start.
                    k.time = std::max(0.0f, Num(e, "time", 0));
                    // Read as a float and cut towards zero: 2.9 becomes 2.
                    k.intValue = static_cast<int>(Num(e, "int", 0));
                    k.floatValue = Num(e, "float", 0);
                    k.stringValue = Text(e, "string");
                    last = std::max(last, k.time);
                    anim->m_Events.push_back(k);
                }
            if (an.contains("attachments") && an["attachments"].is_array())
                for (const Json& e : an["attachments"]) {
                    if (!e.is_object()) continue;
                    int slot = data.FindSlotIndex(Text(e, "slot"));
                    if (slot < 0) {
                        warn("animation '" + name + "' keys the unknown slot '" + Text(e, "slot") + "'");
                        continue;
                    }
                    AttachmentKey k{std::max(0.0f, Num(e, "time", 0)), slot, Text(e, "attachment")};
                    last = std::max(last, k.time);
                    anim->m_Keys.push_back(k);
                }
            // Keys may stand in any order in the file, but the accessors promise them by time. The
            // stable sort keeps file order among equal times, so two events at 0.5 stay as
            // written.
            auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
            std::stable_sort(anim->m_Events.begin(), anim->m_Events.end(), byTime);
            std::stable_sort(anim->m_Keys.begin(), anim->m_Keys.end(), byTime);
            // The animation never ends before its last key: a duration of 1 with an event at 1.5
            // becomes 1.5. Without a given duration the last key sets it, and with no keys either
            // it is 0.
            anim->m_Duration = std::max(Num(an, "duration", last), last);
            if (data.FindAnimation(name)) {
                warn("animation '" + name + "' is listed twice; the first is kept");
                continue;
            }
            data.m_Animations.push_back(anim);
        }
    }
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& path) {
    return C().Load(path, "skeleton", [](const std::string& text, const std::string& where) {
        auto data = Parse(text, where);
        // Only loaded data gets a path; failed parses pass on as null.
        if (data) data->m_Path = where;
        return data;
    });
}

void SkeletonData::ClearCache() {
    // Data already handed out lives on through its shared pointers.
    C().Clear();
}

// The result points into m_Slots, so it is valid only until that list changes.
const SlotData* SkeletonData::FindSlot(const std::string& name) const {
    for (auto& s : m_Slots)
        if (s.name == name) return &s;
    return nullptr;
}

int SkeletonData::FindSlotIndex(const std::string& name) const {
    const SlotData* s = FindSlot(name);
    // -1 marks an unknown slot; callers must test for it before using the index.
    return s ? s->index : -1;
}

std::shared_ptr<Skin> SkeletonData::FindSkin(const std::string& name) const {
    for (auto& s : m_Skins)
        if (s->name() == name) return s;
    return nullptr;
}

std::shared_ptr<Animation> SkeletonData::FindAnimation(const std::string& name) const {
    for (auto& a : m_Animations)
        if (a->name() == name) return a;
    return nullptr;
}

}  // namespace Engine
