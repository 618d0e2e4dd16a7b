/*
 * Keeps a skin's entries in a vector, in the order first added, beside a map from slot and name to
 * the position in that vector. The two must agree: adding updates both, while removing shifts
 * later positions and so ends in Reindex. Merged skins share attachments by pointer.
 */
#include "engine/anim/Skin.h"

namespace Engine {

void Skin::SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment) {
    auto key = std::make_pair(slotIndex, name);
    auto it = m_Index.find(key);
    if (it != m_Index.end()) {
        m_Entries[it->second].attachment = std::move(attachment);
        return;
    }
    // The size before the push is the position the new entry is about to take.
    m_Index[key] = m_Entries.size();
    m_Entries.push_back({slotIndex, name, std::move(attachment)});
}

std::shared_ptr<Attachment> Skin::GetAttachment(int slotIndex, const std::string& name) const {
    auto it = m_Index.find({slotIndex, name});
    // Null means either a missing key or an entry stored with a null attachment.
    return it == m_Index.end() ? nullptr : m_Entries[it->second].attachment;
}

void Skin::RemoveAttachment(int slotIndex, const std::string& name) {
    auto it = m_Index.find({slotIndex, name});
    if (it == m_Index.end()) return;
    m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
}

void Skin::AddSkin(const Skin* other) {
    if (!other || other == this) return;
    for (const Entry& e : other->m_Entries) SetAttachment(e.slotIndex, e.name, e.attachment);
}

void Skin::RemoveSkin(const Skin* other) {
    if (!other) return;
    if (other == this) {
        Clear();
        return;
    }
    // Entries are marked first and removed in one pass, so the map's positions stay valid during
    // the lookups. Removing B from A, B, C keeps A, C in order, and Reindex moves C from 2 to 1.
    std::vector<bool> drop(m_Entries.size(), false);
    bool changed = false;
    for (const Entry& e : other->m_Entries) {
        auto it = m_Index.find({e.slotIndex, e.name});
        if (it == m_Index.end()) continue;
        drop[it->second] = true;
        changed = true;
    }
    if (!changed) return;
    std::vector<Entry> kept;
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (!drop[i]) kept.push_back(std::move(m_Entries[i]));
    m_Entries = std::move(kept);
    Reindex();
}

void Skin::Clear() {
    m_Entries.clear();
    m_Index.clear();
}

void Skin::Reindex() {
    m_Index.clear();
    for (size_t i = 0; i < m_Entries.size(); ++i) m_Index[{m_Entries[i].slotIndex, m_Entries[i].name}] = i;
}

}  // namespace Engine
