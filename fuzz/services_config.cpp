// services.json as the phone services read it: loaded whole, then every section read the typed
// way the stand-ins read it (numbers, seconds, chances, flags, texts), and the store and the
// notifications started on it.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "services/core/SectionSettings.h"
#include "services/core/ServiceSettings.h"
#include "services/notifications/LocalNotificationService.h"
#include "services/store/LocalInAppStore.h"

using namespace Services;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    // The settings are static and outlive an input, so they are cleared before loading. This also
    // covers the early return below, which skips the Reset at the end.
    ServiceSettings::Reset();
    if (!ServiceSettings::LoadText(Fuzz::Text(data, size), "services.json")) return 0;
    for (const char* name :
         {"ads", "store", "notifications", "device", "native", "signin", "social", "webview", "consent",
          "analytics", "attribution", "crash", "push", "remoteConfig"}) {
        nlohmann::json section = ServiceSettings::Section(name);
        // Only an object has keys: calling key() on an iterator over an array or a number throws.
        if (!section.is_object()) continue;
        SectionSettings typed(name);
        for (auto it = section.begin(); it != section.end(); ++it) {
            // Every key goes through all six getters whatever its JSON type, so {"x": "abc"} is
            // also asked for as a number, a chance and a flag.
            typed.Number(it.key(), 1);
            typed.Integer(it.key(), 1);
            typed.Seconds(it.key(), 1);
            typed.Chance(it.key(), 0.5);
            typed.Flag(it.key(), false);
            typed.Text(it.key(), "");
            if (it->is_object())
                for (auto sub = it->begin(); sub != it->end(); ++sub) {
                    SectionSettings nested(name, it.key());
                    nested.Seconds(sub.key(), 1);
                    nested.Chance(sub.key(), 0.5);
                }
        }
    }
    {
        // The block destroys the store before the notification service starts and before the final
        // Reset.
        LocalInAppStore store;
        store.Initialize(
            {{"gift.small", ProductType::Consumable, 4.99}, {"vip.month", ProductType::Subscription, 9.99}},
            [](bool, const std::string&) {});
        // At the 1/45 second step set in Setup, 0.2 seconds is about nine frames, run between
        // Initialize and the purchase.
        Engine::Runtime::RunSeconds(0.2);
        store.Purchase("gift.small");
        Engine::Runtime::RunSeconds(0.2);
    }
    {
        LocalNotificationService notes;
        notes.RegisterChannel({"journey_channel", "Tiles", "Tiles notifications"});
        Engine::Runtime::RunSeconds(0.1);
    }
    ServiceSettings::Reset();
    return 0;
}
