#include "services/native/NativeHelper.h"

#include "services/native/LocalNativeHelper.h"

namespace Services {
namespace {
std::shared_ptr<NativeHelper>& Slot() {
    static auto* slot = new std::shared_ptr<NativeHelper>();
    return *slot;
}
}  // namespace

NativeHelper& NativeHelper::Default() {
    auto& s = Slot();
    if (!s) s = std::make_shared<LocalNativeHelper>();
    return *s;
}

void NativeHelper::SetDefault(std::shared_ptr<NativeHelper> helper) {
    Slot() = std::move(helper);
}

}  // namespace Services
