// The store's orders file (payments not yet confirmed, kept across a kill) as the store reads it
// at a start: every record that checks out is delivered again, the rest refused.
#include <filesystem>
#include <fstream>

#include "fuzz/FuzzSupport.h"
#include "services/core/ServiceSettings.h"
#include "services/device/SavedFile.h"
#include "services/store/LocalInAppStore.h"

using namespace Services;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string path = SavedFile::PathInPersistent("store_purchases.json");
    std::error_code ec;
    std::filesystem::remove(path + ".bad", ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    LocalInAppStore store;
    store.PurchaseCompleted += [&store](const StorePurchase& p) { store.ConfirmPurchase(p.orderId); };
    store.Initialize(
        {{"gift.small", ProductType::Consumable, 4.99}, {"vip.month", ProductType::Subscription, 9.99}},
        [](bool, const std::string&) {});
    Engine::Runtime::RunSeconds(0.5);
    store.Restore([](bool, const std::string&) {});
    Engine::Runtime::RunSeconds(0.5);
    return 0;
}
