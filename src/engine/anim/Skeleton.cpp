/*
 * Holds the changeable state of one skeleton (slot colours, shown attachments, current skin) over
 * data it may share with others. The setup pose and the by-name setters find attachments through
 * GetAttachment, so the current skin affects both. Slots point into the data's slot list and back
 * at their skeleton, so that list must not grow or shrink while a skeleton uses it.
 */
#include "engine/anim/Skeleton.h"

#include "engine/log/Log.h"

namespace Engine {

void Slot::SetAttachment(std::shared_ptr<Attachment> a) {
    // The name is taken first, because the move below empties `a`.
    m_AttachmentName = a ? a->name : std::string();
    m_Attachment = std::move(a);
}

void Slot::SetToSetupPose() {
    m_Color = m_Data->color;
    if (m_Data->attachmentName.empty())
        SetAttachment(nullptr);
    else
        SetAttachment(m_Skeleton->GetAttachment(m_Data->index, m_Data->attachmentName));
}

// Null data becomes an empty SkeletonData, so the other methods use m_Data without a check. No
// skin is set yet, so the first setup pose draws on the default skin alone.
Skeleton::Skeleton(std::shared_ptr<SkeletonData> data)
    : m_Data(data ? std::move(data) : std::make_shared<SkeletonData>()) {
    m_Slots.reserve(m_Data->slots().size());
    for (auto& sd : m_Data->slots()) m_Slots.emplace_back(sd, *this);
    SetSlotsToSetupPose();
}

std::vector<Slot*> Skeleton::drawOrder() {
    std::vector<Slot*> out;
    out.reserve(m_Slots.size());
    for (auto& s : m_Slots) out.push_back(&s);
    return out;
}

Slot* Skeleton::FindSlot(const std::string& name) {
    for (auto& s : m_Slots)
        if (s.name() == name) return &s;
    return nullptr;
}

bool Skeleton::SetSkin(const std::string& name) {
    auto skin = m_Data->FindSkin(name);
    if (!skin) {
        Log::Error(Str("skeleton ", m_Data->name(), ": skin '", name, "' not found"));
        return false;
    }
    SetSkin(skin);
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<Skin> skin) {
    // Setting the current skin again changes nothing, so attachments picked by hand stay.
    if (skin == m_Skin) return;
    if (skin) {
        if (m_Skin) {
            for (auto& slot : m_Slots) {
                if (slot.attachmentName().empty()) continue;
                if (auto a = skin->GetAttachment(slot.index(), slot.attachmentName())) slot.SetAttachment(a);
            }
        } else {
            for (auto& slot : m_Slots) {
                const std::string& setup = slot.data().attachmentName;
                if (setup.empty()) continue;
                if (auto a = skin->GetAttachment(slot.index(), setup)) slot.SetAttachment(a);
            }
        }
    }
    // Assigned last, since the branches above depend on the old skin. A null skin leaves the shown
    // attachments alone and only affects later lookups.
    m_Skin = std::move(skin);
}

std::shared_ptr<Attachment> Skeleton::GetAttachment(int slotIndex, const std::string& name) const {
    if (m_Skin)
        if (auto a = m_Skin->GetAttachment(slotIndex, name)) return a;
    if (auto def = m_Data->defaultSkin()) return def->GetAttachment(slotIndex, name);
    return nullptr;
}

std::shared_ptr<Attachment> Skeleton::GetAttachment(const std::string& slotName,
                                                    const std::string& name) const {
    int i = FindSlotIndex(slotName);
    return i < 0 ? nullptr : GetAttachment(i, name);
}

bool Skeleton::SetAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        slot->SetAttachment(nullptr);
        return true;
    }
    auto a = GetAttachment(slot->index(), attachmentName);
    // An unknown name leaves the slot showing what it had.
    if (!a) return false;
    slot->SetAttachment(a);
    return true;
}

void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : m_Slots) s.SetToSetupPose();
}

}  // namespace Engine
