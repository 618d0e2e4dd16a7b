// The asset table (XML) as the game reads it: parsed once, then entries looked up by id and their
// load paths built.
#include <cstdlib>

#include "foundations/asset/AssetTableXMLProvider.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    const std::string text = Fuzz::Text(data, size);
    DrelkGame::AssetTableXMLProvider provider(text);
    provider.AssetInfoCount();
    // The ids the file names, and a few it may not.
    std::vector<int32_t> ids = {0, 1, -1, 10000, 2147483647};
    for (size_t pos = text.find("AID=\""); pos != std::string::npos && ids.size() < 64;
         pos = text.find("AID=\"", pos + 1))
        ids.push_back(static_cast<int32_t>(std::strtol(text.c_str() + pos + 5, nullptr, 10)));
    for (int32_t id : ids)
        if (auto info = provider.AssetInfoByAssetID(id)) {
            info->ProjectPath();
            info->ResourcePath();
            info->Extension();
            info->ToString();
        }
    return 0;
}
