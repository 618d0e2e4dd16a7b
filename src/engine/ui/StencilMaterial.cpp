/*
 * Hands out one shared material copy for each distinct set of base and stencil settings, from a
 * list kept for the whole program. Add finds or makes the copy and counts a use; Remove takes a
 * use back, given the copy and not its base. Two equal Adds therefore need two Removes before the
 * entry goes.
 */
#include "engine/ui/StencilMaterial.h"

#include <vector>

namespace Engine {

namespace {
struct Entry {
    // Holding the base keeps it alive, so its address cannot pass to another material while
    // entries are matched by pointer.
    std::shared_ptr<Material> base;
    int stencilRef, op, compare, colorMask, readMask, writeMask;
    std::shared_ptr<Material> material;
    int uses = 0;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> e;
    return e;
}
}  // namespace

std::shared_ptr<Material> StencilMaterial::Add(const std::shared_ptr<Material>& base, int stencilRef,
                                               StencilOperation op, CompareFunction compare,
                                               int colorWriteMask, int readMask, int writeMask) {
    auto& entries = Entries();
    int o = static_cast<int>(op), c = static_cast<int>(compare);
    for (auto& e : entries)
        if (e.base == base && e.stencilRef == stencilRef && e.op == o && e.compare == c &&
            e.colorMask == colorWriteMask && e.readMask == readMask && e.writeMask == writeMask) {
            ++e.uses;
            return e.material;
        }
    // Cloning leaves the base's own stencil values alone. A later Add with equal settings returns
    // this copy as it is, without taking over changes made to the base since.
    auto mat = base ? base->Clone() : Material::Create("UI/Default");
    mat->SetName((base ? base->name() : std::string("UI/Default")) + " (stencil " +
                 std::to_string(stencilRef) + ")");
    mat->SetInt("_Stencil", stencilRef);
    mat->SetInt("_StencilOp", o);
    mat->SetInt("_StencilComp", c);
    mat->SetInt("_StencilReadMask", readMask);
    mat->SetInt("_StencilWriteMask", writeMask);
    mat->SetInt("_ColorMask", colorWriteMask);
    // The values are matched to Entry's fields by position, and six neighbours are all int, so a
    // swapped pair would still compile.
    entries.push_back({base, stencilRef, o, c, colorWriteMask, readMask, writeMask, mat, 1});
    return mat;
}

void StencilMaterial::Remove(const std::shared_ptr<Material>& material) {
    if (!material) return;
    auto& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].material == material) {
            // Erasing shifts the later entries, so the loop ends here. Other holders of the
            // pointer keep the material alive.
            if (--entries[i].uses <= 0) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void StencilMaterial::ClearAll() {
    // Use counts go too: a later Remove of an old copy finds no entry and does nothing.
    Entries().clear();
}
size_t StencilMaterial::count() {
    return Entries().size();
}

}  // namespace Engine
