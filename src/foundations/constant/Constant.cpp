#include "foundations/constant/Constant.h"

#include <cstring>

namespace DrelkGame {

// The engine numbers render layers without names, so the game's three layers are fixed here:
// the engine's own default and UI layers, and the first free number for the base UI layer.
int Constant::Layer::NameToLayer(const char* name) {
    if (!name) return -1;
    if (std::strcmp(name, DefaultLayerName) == 0) return 0;
    if (std::strcmp(name, UILayerName) == 0) return 5;
    if (std::strcmp(name, BaseUILayer) == 0) return 8;
    return -1;
}

int Constant::Layer::DefaultLayerId() {
    static const int id = NameToLayer(DefaultLayerName);
    return id;
}

int Constant::Layer::UILayerId() {
    static const int id = NameToLayer(UILayerName);
    return id;
}

int Constant::Layer::BaseUILayerId() {
    static const int id = NameToLayer(BaseUILayer);
    return id;
}

}  // namespace DrelkGame
