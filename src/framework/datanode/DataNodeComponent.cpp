/*
 * Finds and removes values in a flat map keyed by full path; the tree exists only as shared key
 * prefixes.
 */
#include "framework/datanode/DataNodeComponent.h"

namespace Framework {

const std::any* DataNodeComponent::GetData(const std::string& path) const {
    auto it = m_Values.find(path);
    return it == m_Values.end() ? nullptr : &it->second;
}

bool DataNodeComponent::RemoveNode(const std::string& path) {
    bool removed = false;
    // The added dot protects siblings: removing "Player" takes "Player.Name" but leaves "Player2".
    std::string prefix = path + ".";
    for (auto it = m_Values.begin(); it != m_Values.end();) {
        if (it->first == path || it->first.compare(0, prefix.size(), prefix) == 0) {
            it = m_Values.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed;
}

}  // namespace Framework
