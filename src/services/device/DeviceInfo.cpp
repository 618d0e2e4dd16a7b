/*
 * Holds the one shared device instance and converts reachability values to and from text. Default
 * builds a LocalDeviceInfo on first use, and SetDefault swaps the pointer in the same slot, so a
 * reference taken from Default earlier may dangle after a swap unless someone else owns the
 * object.
 */
#include "services/device/DeviceInfo.h"

#include "services/device/LocalDeviceInfo.h"

namespace Services {
namespace {
std::shared_ptr<DeviceInfo>& Slot() {
    // Never destroyed: the instance may outlive the frame loop's own statics at exit.
    static auto* slot = new std::shared_ptr<DeviceInfo>();
    return *slot;
}
}  // namespace

DeviceInfo& DeviceInfo::Default() {
    auto& s = Slot();
    if (!s) s = std::make_shared<LocalDeviceInfo>();
    return *s;
}

void DeviceInfo::SetDefault(std::shared_ptr<DeviceInfo> device) {
    Slot() = std::move(device);
}

const char* ReachabilityName(NetworkReachability r) {
    switch (r) {
        case NetworkReachability::NotReachable:
            return "none";
        case NetworkReachability::ViaCarrierData:
            return "carrier";
        case NetworkReachability::ViaLocalAreaNetwork:
            return "wifi";
    }
    // Reached only by a value outside the enumerators.
    return "none";
}

// Matching is case-sensitive, and `out` is left untouched on failure;
// LocalDeviceInfo::Reachability relies on that for its fallback.
bool ParseReachability(const std::string& text, NetworkReachability& out) {
    if (text == "none" || text == "NotReachable")
        out = NetworkReachability::NotReachable;
    else if (text == "carrier" || text == "ViaCarrierData")
        out = NetworkReachability::ViaCarrierData;
    else if (text == "wifi" || text == "ViaLocalAreaNetwork")
        out = NetworkReachability::ViaLocalAreaNetwork;
    else
        return false;
    return true;
}

}  // namespace Services
