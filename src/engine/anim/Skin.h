#pragma once
// A set of attachments keyed by slot index and attachment name. Skins are built at run time by
// starting empty and adding others: an attachment of a later skin replaces an earlier one with the
// same slot and name, and keeps the earlier one's place in the order.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace Engine {

class Skin {
  public:
    struct Entry {
        int slotIndex = 0;
        std::string name;
        std::shared_ptr<Attachment> attachment;
    };

    explicit Skin(std::string name) : m_Name(std::move(name)) {}
    const std::string& name() const { return m_Name; }

    void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<Attachment> attachment);
    std::shared_ptr<Attachment> GetAttachment(int slotIndex, const std::string& name) const;
    void RemoveAttachment(int slotIndex, const std::string& name);
    // Copies every attachment of `other` into this skin (null adds nothing).
    void AddSkin(const Skin* other);
    void AddSkin(const std::shared_ptr<Skin>& other) { AddSkin(other.get()); }
    // Removes every attachment that `other` has under the same slot and name.
    void RemoveSkin(const Skin* other);
    void Clear();

    // In the order first added.
    const std::vector<Entry>& attachments() const { return m_Entries; }
    size_t size() const { return m_Entries.size(); }

  private:
    void Reindex();
    std::string m_Name;
    std::vector<Entry> m_Entries;
    std::map<std::pair<int, std::string>, size_t> m_Index;
};

}  // namespace Engine
