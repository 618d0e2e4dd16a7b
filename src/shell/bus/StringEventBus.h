#pragma once
// The process-wide bus of events named by text (BusEventNames), used by the tile game's screens and
// level editor and by the offline tracker. Independent of the integer-keyed event manager.
// Handlers run in the order they were added, over a snapshot; the same handler may be added twice;
// removal takes out the most recently added equal one. A handler's failure reaches the raiser.
#include <string>

#include "foundations/event/BusEventArgs.h"
#include "foundations/event/BusEventHandler.h"
#include "foundations/event/StringEventDispatcher.h"
#include "foundations/singleton/LazySingleton.h"

namespace DrelkGame {

class StringEventBus : public LazySingleton<StringEventBus> {
    DRELK_LAZY_SINGLETON(StringEventBus)
    StringEventBus() = default;

  public:
    using Handler = BusEventHandler<BusEventSender>;

    StringEventBus(const StringEventBus&) = delete;
    StringEventBus& operator=(const StringEventBus&) = delete;

    void AddListener(const std::string& eventID, const Handler& function);
    void RemoveListener(const std::string& eventID, const Handler& function);
    // `dispatcher` is the sender (an empty any for none); `param` may be null.
    void Dispatch(const std::string& eventID, const BusEventSender& dispatcher = {},
                  BusEventArgs* param = nullptr);
    // Removes every handler of every id; the bus stays the same instance and stays usable.
    void Dispose();

    // Read-only views for diagnostics and tests.
    bool HasEvent(const std::string& eventID) const { return eventDispatcher.HasEvent(eventID); }
    size_t HandlerCount(const std::string& eventID) const { return eventDispatcher.HandlerCount(eventID); }

  private:
    StringEventDispatcher<BusEventSender> eventDispatcher;  // design name
};

}  // namespace DrelkGame
