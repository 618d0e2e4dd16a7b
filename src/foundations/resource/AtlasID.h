#pragma once
// Asset ids of the sprite atlases (each an asset table entry). There is no atlas 40003.
#include <cstdint>

namespace DrelkGame {

class AtlasID {
  public:
    static constexpr int32_t AtlaMain = 40000;
    static constexpr int32_t AtlasStore = 40001;
    static constexpr int32_t AtlasTaskListIcon = 40002;
    static constexpr int32_t AtlasLuckySpinIcon = 40004;
    static constexpr int32_t AtlasFantasyPass = 40005;
    static constexpr int32_t AtlasDirsystem = 40006;
    static constexpr int32_t AtlasHomeUI = 40007;
    static constexpr int32_t Notepad = 40008;
};

}  // namespace DrelkGame
