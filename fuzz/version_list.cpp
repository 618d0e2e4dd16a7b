// A resource version list (the remote one a resource update fetches, or the local one kept from
// the last update) as the updater reads it, compared with the local list and written back.
#include "framework/resource/VersionList.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    std::string error;
    auto remote = Framework::VersionList::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                "version.json", &error);
    if (!remote) return 0;
    Framework::VersionList local;
    local.SetVersion(1);
    Framework::VersionList::Changed(&local, *remote);
    Framework::VersionList::Changed(nullptr, *remote);
    // What is written back reads back the same.
    auto again = Framework::VersionList::Parse(remote->ToJson(), "again.json", &error);
    if (!again || again->Files() != remote->Files()) __builtin_trap();
    return 0;
}
