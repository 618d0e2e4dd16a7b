#pragma once
// Reading the animation stand-ins' JSON files: a relative path is under the data folder, and the
// ".json" ending may be left off.
#include <string>

namespace Engine {

bool ReadAnimJsonFile(const std::string& path, std::string& text);

}  // namespace Engine
