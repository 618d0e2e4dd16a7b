#pragma once
// Skeleton data of our own small JSON format (data/templates/README-anim.md): slots in draw order,
// skins of named attachments per slot, and animations with durations, named events and attachment
// keys. Loaded once per path and shared by every skeleton made from it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Skin;

// One picture a slot can show: an image (sprite reference text, see SpriteRenderer::LoadSpriteRef;
// empty draws a placeholder) placed with its centre at `offset` from the skeleton origin.
struct Attachment {
    std::string name;
    std::string image;
    Vector2 offset;
    Vector2 size{100, 100};  // skeleton units
    float rotation = 0;      // degrees, counter-clockwise
    Color color = Color::white();
    // The image as loaded (a placeholder sprite when it is missing or not given); loaded on first use.
    std::shared_ptr<Sprite> sprite() const;

  private:
    mutable std::shared_ptr<Sprite> m_Sprite;
    mutable bool m_Loaded = false;
};

struct SlotData {
    int index = 0;
    std::string name;
    std::string attachmentName;  // shown in the setup pose; empty for none
    Color color = Color::white();
};

struct EventKey {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct AttachmentKey {
    float time = 0;
    int slotIndex = 0;
    std::string attachmentName;  // empty hides the slot
};

class Animation {
  public:
    const std::string& name() const { return m_Name; }
    float duration() const { return m_Duration; }
    const std::vector<EventKey>& events() const { return m_Events; }             // by time
    const std::vector<AttachmentKey>& attachmentKeys() const { return m_Keys; }  // by time

  private:
    friend class SkeletonData;
    std::string m_Name;
    float m_Duration = 0;
    std::vector<EventKey> m_Events;
    std::vector<AttachmentKey> m_Keys;
};

class SkeletonData {
  public:
    // By path under the data folder (or absolute); cached. Null (with one error line) when the file
    // is missing or unusable.
    static std::shared_ptr<SkeletonData> Load(const std::string& path);
    static std::shared_ptr<SkeletonData> Parse(const std::string& text, const std::string& nameForMessages);
    static void ClearCache();

    const std::string& name() const { return m_Name; }
    // The path it was loaded from ("" when parsed from text).
    const std::string& path() const { return m_Path; }
    // World units per skeleton unit for the world view (0.01 unless the file says otherwise).
    float scale() const { return m_Scale; }

    std::vector<SlotData>& slots() { return m_Slots; }
    const std::vector<SlotData>& slots() const { return m_Slots; }
    const SlotData* FindSlot(const std::string& name) const;
    int FindSlotIndex(const std::string& name) const;

    // Skins in file order; "default" (when present) is the one setup attachments fall back to.
    const std::vector<std::shared_ptr<Skin>>& skins() const { return m_Skins; }
    std::shared_ptr<Skin> FindSkin(const std::string& name) const;
    std::shared_ptr<Skin> defaultSkin() const { return FindSkin("default"); }

    const std::vector<std::shared_ptr<Animation>>& animations() const { return m_Animations; }
    std::shared_ptr<Animation> FindAnimation(const std::string& name) const;

  private:
    // The steps of Parse, one list of the file each.
    using Warn = std::function<void(const std::string&)>;
    static void ReadSlots(const nlohmann::ordered_json& doc, SkeletonData& data, const Warn& warn);
    static void ReadSkins(const nlohmann::ordered_json& doc, SkeletonData& data, const Warn& warn);
    static void ReadAnimations(const nlohmann::ordered_json& doc, SkeletonData& data, const Warn& warn);

    std::string m_Name, m_Path;
    float m_Scale = 0.01f;
    std::vector<SlotData> m_Slots;
    std::vector<std::shared_ptr<Skin>> m_Skins;
    std::vector<std::shared_ptr<Animation>> m_Animations;
};

}  // namespace Engine
