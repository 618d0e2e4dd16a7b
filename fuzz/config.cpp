// The config files of the config component (GlobalConfig: "|" lines, or the byte form of name and
// value strings) as the game reads them, then every entry read back by the typed getters.
#include <span>

#include "framework/config/ConfigManager.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    if (size == 0) return 0;
    // The first byte picks the form, as the asset name's extension does in the game.
    const bool bytes = data[0] & 1;
    Framework::ConfigManager manager;
    if (bytes)
        manager.ParseConfig(std::span<const uint8_t>(data + 1, size - 1), "GlobalConfig.bytes");
    else
        manager.ParseConfig(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1),
                            "GlobalConfig.csv");
    for (const char* name : {"LevelCircleIndex", "Version", "MaxLife", "a", ""}) {
        manager.GetBool(name);
        manager.GetInt(name);
        manager.GetFloat(name);
        manager.GetString(name);
    }
    return 0;
}
