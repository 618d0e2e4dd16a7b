/*
 * Holds the one sign-in service of the process, building the local one when none is installed.
 */
#include "services/signin/PlatformSignIn.h"

#include "services/signin/LocalPlatformSignIn.h"

namespace Services {
namespace {
std::shared_ptr<PlatformSignIn>& Slot() {
    // Allocated and never deleted, so it stays usable while other static objects are destroyed at
    // exit.
    static auto* slot = new std::shared_ptr<PlatformSignIn>();
    return *slot;
}
}  // namespace

PlatformSignIn& PlatformSignIn::Default() {
    auto& s = Slot();
    if (!s) s = std::make_shared<LocalPlatformSignIn>();
    return *s;
}

void PlatformSignIn::SetDefault(std::shared_ptr<PlatformSignIn> signIn) {
    Slot() = std::move(signIn);
}

}  // namespace Services
