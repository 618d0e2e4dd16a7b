/*
 * Keeps the process-wide store in one slot, filled with a local store when asked for while empty,
 * and converts failure reasons to and from text. Both conversions read the same name table.
 */
#include "services/store/InAppStore.h"

#include "services/store/LocalInAppStore.h"

namespace Services {
namespace {
std::shared_ptr<InAppStore>& Slot() {
    // Allocated once and never freed, so no static destructor tears the store down at exit.
    static auto* slot = new std::shared_ptr<InAppStore>();
    return *slot;
}

// Indexed by the enum's number, so the order must follow PurchaseFailureReason; both functions
// below count on eight entries.
constexpr const char* kReasonNames[] = {"StoreUnavailable",
                                        "ProductUnavailable",
                                        "AnotherPurchaseInProgress",
                                        "PaymentDeclined",
                                        "UserCancelled",
                                        "NetworkError",
                                        "AlreadyOwned",
                                        "Unknown"};
}  // namespace

InAppStore& InAppStore::Default() {
    return *DefaultShared();
}

std::shared_ptr<InAppStore> InAppStore::DefaultShared() {
    auto& s = Slot();
    if (!s) s = std::make_shared<LocalInAppStore>();
    return s;
}

void InAppStore::SetDefault(std::shared_ptr<InAppStore> store) {
    Slot() = std::move(store);
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    int i = static_cast<int>(reason);
    return i >= 0 && i < 8 ? kReasonNames[i] : "Unknown";
}

bool ParsePurchaseFailureReason(const std::string& text, PurchaseFailureReason& out) {
    for (int i = 0; i < 8; ++i)
        if (text == kReasonNames[i] || text == std::to_string(i)) {
            out = static_cast<PurchaseFailureReason>(i);
            return true;
        }
    return false;
}

}  // namespace Services
