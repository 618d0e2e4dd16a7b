/*
 * Holds the one process-wide login object: it is built as the local one on first use, and again
 * after a null replacement is set.
 */
#include "services/signin/SocialLogin.h"

#include "services/signin/LocalSocialLogin.h"

namespace Services {
namespace {
std::shared_ptr<SocialLogin>& Slot() {
    static auto* slot = new std::shared_ptr<SocialLogin>();
    return *slot;
}
}  // namespace

SocialLogin& SocialLogin::Default() {
    auto& s = Slot();
    if (!s) s = std::make_shared<LocalSocialLogin>();
    return *s;
}

void SocialLogin::SetDefault(std::shared_ptr<SocialLogin> login) {
    Slot() = std::move(login);
}

}  // namespace Services
