#pragma once
namespace DrelkGame {

enum class ComplimentType {
    BEAUTIFUL = 0,
    DAZZLING = 1,
    TRENDY = 2,
    IN_VOUGUE = 3,  // design name
    RADIANT = 4,
    AVANT_GRADE = 5  // design name
};

}  // namespace DrelkGame
