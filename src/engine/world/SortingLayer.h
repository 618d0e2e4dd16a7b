#pragma once
// Named sorting layers of the 2D world, drawn in list order (lowest first). A layer's id is its
// place in the list, so ids and draw values are the same number. The list always holds
// "Default"; unknown names and ids fall back to it.
#include <string>
#include <vector>

namespace Engine {

class SortingLayer {
  public:
    static const std::vector<std::string>& layers();
    // Replaces the list; "Default" is put first when the list lacks it.
    static void SetLayers(std::vector<std::string> names);
    // Appends a layer (or finds it) and returns its id.
    static int AddLayer(const std::string& name);
    static int NameToID(const std::string& name);
    static std::string IDToName(int id);
    static bool IsValid(int id);
    static int DefaultID();
    // The draw rank of a layer id (lower draws first).
    static int GetLayerValueFromID(int id) { return IsValid(id) ? id : DefaultID(); }
    static int GetLayerValueFromName(const std::string& name) { return NameToID(name); }
    // Back to the built-in list (tests).
    static void ResetToDefault();
};

}  // namespace Engine
