/*
 * Builds a relative path between two objects and walks such a path back to an object.
 * RelativeObjectPath climbs both parent chains to the nearest shared ancestor, while
 * ResolveObjectPath goes step by step through parents and named children. A path is sure to lead
 * back to the same object only while names on the way differ among siblings and hold no slash.
 */
#include "engine/ui/PathRef.h"

#include <vector>

#include "engine/core/Transform.h"

namespace Engine {

std::string RelativeObjectPath(const GameObject* from, const GameObject* to) {
    if (!from || !to) return {};
    if (from == to) return ".";
    // The nearest ancestor of `to` (itself included) that is also `from` or above it.
    std::vector<const GameObject*> fromChain;
    for (const GameObject* g = from; g; g = g->parent()) fromChain.push_back(g);
    std::vector<std::string> down;
    // With `from` = A/B and `to` = A/C/D, `down` collects D and C, then A matches at `up` = 1,
    // giving "../C/D".
    for (const GameObject* g = to; g; g = g->parent()) {
        for (size_t up = 0; up < fromChain.size(); ++up)
            if (fromChain[up] == g) {
                std::string path;
                for (size_t k = 0; k < up; ++k) path += k ? "/.." : "..";
                for (auto it = down.rbegin(); it != down.rend(); ++it)
                    path += (path.empty() ? "" : "/") + *it;
                return path.empty() ? "." : path;
            }
        down.push_back(g->name());
    }
    // Different roots: from the scene root.
    std::string path;
    for (auto it = down.rbegin(); it != down.rend(); ++it) path += "/" + *it;
    return path;
}

GameObject* ResolveObjectPath(const GameObject* from, const std::string& path) {
    if (!from || path.empty()) return nullptr;
    if (path[0] == '/') return GameObject::Find(path.substr(1));
    GameObject* cur = const_cast<GameObject*>(from);
    size_t i = 0;
    while (i <= path.size() && cur) {
        size_t slash = path.find('/', i);
        std::string part = path.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
        // Empty parts and "." stay in place, so "a//b" equals "a/b"; ".." from a root makes `cur`
        // null and ends the walk.
        if (part == "..") {
            cur = cur->parent();
        } else if (!part.empty() && part != ".") {
            GameObject* next = nullptr;
            for (size_t c = 0; c < cur->childCount(); ++c)
                if (GameObject* ch = cur->child(c); ch && ch->IsAlive() && ch->name() == part) {
                    next = ch;
                    break;
                }
            cur = next;
        }
        if (slash == std::string::npos) break;
        i = slash + 1;
    }
    return cur;
}

}  // namespace Engine
