#pragma once
// One archive member as the zip callbacks see it. A folder's name ends with "/".
#include <cstdint>
#include <string>

#include "foundations/time/DateTime.h"

namespace DrelkGame {

struct ZipEntry {
    std::string name;
    DateTime dateTime;  // local
    int64_t size = 0;   // uncompressed bytes
    bool isDirectory = false;
};

}  // namespace DrelkGame
