// A downloaded level pack (a zip) as the game installs it: checked, unpacked a few entries a frame
// into a side folder that takes the pack folder's place whole, then each level in it read.
#include <filesystem>
#include <fstream>

#include "foundations/io/FileUtility.h"
#include "fuzz/FuzzSupport.h"
#include "match/board/LevelInfo.h"
#include "match/levels/LevelConfigManager.h"

using namespace DrelkGame;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Fuzz::Folder(), ec)) fs::remove_all(e.path(), ec);
    const std::string zip = Fuzz::Folder() + LevelConfigManager::Level_Zip_Path;
    std::ofstream(zip, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<LevelConfigManager::LevelConfigUnzipCallback> run;
    if (!LevelConfigManager::UnzipLevelConfig(&run) || !run) return 0;
    // A pack of a few entries a frame; far more frames than any small input needs. The run lets
    // go of its callback once it has finished, whatever the outcome.
    for (int frame = 0; frame < 400 && run.use_count() > 1; ++frame) Engine::Runtime::Frame();
    Engine::Runtime::RunFrames(3);
    for (const auto& e : fs::recursive_directory_iterator(Fuzz::Folder(), ec)) {
        if (!e.is_regular_file() || e.path() == zip || e.file_size(ec) > (1 << 20)) continue;
        std::string text = FileUtility::ReadAllText(e.path().string());
        if (auto level = LevelInfo::FromJson(text)) level->Validate();
    }
    return 0;
}
