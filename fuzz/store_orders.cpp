// The store's orders file (payments not yet confirmed, kept across a kill) as the store reads it
// at a start: every record that checks out is delivered again, the rest set aside. The first byte
// says whether the receipt key went too (then what the file holds is signed again and delivered);
// the rest is the file in the store's own folder.
#include <filesystem>
#include <fstream>

#include "fuzz/FuzzSupport.h"
#include "services/core/ServiceSettings.h"
#include "services/store/LocalInAppStore.h"

using namespace Services;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    if (size == 0) return 0;
    const fs::path folder = LocalInAppStore::StateFolder();
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (!(data[0] & 1)) {
        // A key of the store's making, kept from an earlier start.
        LocalInAppStore first;
    }
    std::ofstream(folder / "purchases.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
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
