#pragma once
// A live instance of skeleton data: its slots (current colour and attachment) and current skin.
// Attachments are looked up in the current skin first, then in the data's "default" skin.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"

namespace Engine {

class Skeleton;

class Slot {
  public:
    Slot(SlotData& data, Skeleton& skeleton) : m_Data(&data), m_Skeleton(&skeleton), m_Color(data.color) {}
    // The shared slot data (its colour is the setup colour for every skeleton of this data).
    SlotData& data() const { return *m_Data; }
    const std::string& name() const { return m_Data->name; }
    int index() const { return m_Data->index; }
    Skeleton& skeleton() const { return *m_Skeleton; }

    Color color() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    const std::shared_ptr<Attachment>& attachment() const { return m_Attachment; }
    const std::string& attachmentName() const { return m_AttachmentName; }
    void SetAttachment(std::shared_ptr<Attachment> a);
    void SetToSetupPose();

  private:
    SlotData* m_Data;
    Skeleton* m_Skeleton;
    Color m_Color;
    std::shared_ptr<Attachment> m_Attachment;
    std::string m_AttachmentName;
};

class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const std::shared_ptr<SkeletonData>& data() const { return m_Data; }
    std::vector<Slot>& slots() { return m_Slots; }
    const std::vector<Slot>& slots() const { return m_Slots; }
    // Slots in the order they draw (bottom first).
    std::vector<Slot*> drawOrder();
    Slot* FindSlot(const std::string& name);
    int FindSlotIndex(const std::string& name) const { return m_Data->FindSlotIndex(name); }

    const std::shared_ptr<Skin>& skin() const { return m_Skin; }
    // Switches skins: each slot showing an attachment takes the same-named attachment of the new
    // skin when it has one; with no skin before, slots take their setup attachments. False (and a
    // log line) for a name the data lacks.
    bool SetSkin(const std::string& name);
    void SetSkin(std::shared_ptr<Skin> skin);

    std::shared_ptr<Attachment> GetAttachment(int slotIndex, const std::string& name) const;
    std::shared_ptr<Attachment> GetAttachment(const std::string& slotName, const std::string& name) const;
    // Shows `attachmentName` in the slot (empty hides it); false when the slot or attachment is unknown.
    bool SetAttachment(const std::string& slotName, const std::string& attachmentName);

    void SetToSetupPose() { SetSlotsToSetupPose(); }
    // Slot colours and attachments back to the data's setup values.
    void SetSlotsToSetupPose();
    void SetBonesToSetupPose() {}

    Color color() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    float scaleX() const { return m_ScaleX; }
    float scaleY() const { return m_ScaleY; }
    void SetScaleX(float s) { m_ScaleX = s; }
    void SetScaleY(float s) { m_ScaleY = s; }

  private:
    std::shared_ptr<SkeletonData> m_Data;
    std::vector<Slot> m_Slots;
    std::shared_ptr<Skin> m_Skin;
    Color m_Color = Color::white();
    float m_ScaleX = 1, m_ScaleY = 1;
};

}  // namespace Engine
