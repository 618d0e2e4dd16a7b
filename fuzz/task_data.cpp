// The makeover's task data (one file a chapter) and its task list config, as the makeover reads
// them.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "makeover/tasks/DressUpDataLoader.h"
#include "player/model/DressUpTaskListConfig.h"

using namespace DrelkGame;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto chapter = DressUpDataLoader::ParseChapterConfig(text, "DataTables/TaskData/Chapter1.json"))
        nlohmann::json(*chapter).dump();
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_discarded()) {
        try {
            (void)j.get<DressUpTaskListConfig>();
        } catch (const std::exception&) {
        }
    }
    return 0;
}
