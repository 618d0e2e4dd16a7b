/*
 * Keeps one shared list of layer names, built on first use, and converts between names and their
 * positions in it. Replacing or resetting the list can change what a stored id means, while
 * AddLayer only appends and leaves earlier ids alone.
 */
#include "engine/world/SortingLayer.h"

#include <algorithm>

namespace Engine {

namespace {
// The game's layers, bottom to top.
std::vector<std::string> DefaultLayers() {
    return {"Default", "Background", "Board", "Effect", "Foreground", "UI"};
}

std::vector<std::string>& L() {
    static std::vector<std::string> layers = DefaultLayers();
    return layers;
}
}  // namespace

const std::vector<std::string>& SortingLayer::layers() {
    return L();
}

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // Empty names go first: {"A", "", "B"} ends as {"Default", "A", "B"}, so "A" has id 1.
    // Repeated names stay, and lookups find the first.
    names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
    // Layers may sit below "Default", but it must exist: unknown names fall back to it.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    L() = std::move(names);
}

int SortingLayer::AddLayer(const std::string& name) {
    auto& l = L();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    if (name.empty()) return DefaultID();
    L().push_back(name);
    return static_cast<int>(L().size()) - 1;
}

int SortingLayer::NameToID(const std::string& name) {
    auto& l = L();
    auto it = std::find(l.begin(), l.end(), name);
    return it == l.end() ? DefaultID() : static_cast<int>(it - l.begin());
}

int SortingLayer::DefaultID() {
    auto& l = L();
    // No check for a miss is needed, because each function that changes the list leaves "Default"
    // in it.
    return static_cast<int>(std::find(l.begin(), l.end(), "Default") - l.begin());
}

std::string SortingLayer::IDToName(int id) {
    return IsValid(id) ? L()[static_cast<size_t>(id)] : std::string("Default");
}

bool SortingLayer::IsValid(int id) {
    return id >= 0 && id < static_cast<int>(L().size());
}

void SortingLayer::ResetToDefault() {
    L() = DefaultLayers();
}

}  // namespace Engine
