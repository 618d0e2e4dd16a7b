/*
 * Hands each call on to the single dispatcher the bus owns, adding no checks or state.
 */
#include "shell/bus/StringEventBus.h"

namespace DrelkGame {

void StringEventBus::AddListener(const std::string& eventID, const Handler& function) {
    eventDispatcher.AddListener(eventID, function);
}

void StringEventBus::RemoveListener(const std::string& eventID, const Handler& function) {
    eventDispatcher.RemoveListener(eventID, function);
}

void StringEventBus::Dispatch(const std::string& eventID, const BusEventSender& dispatcher,
                              BusEventArgs* param) {
    // param goes on as the caller's raw pointer, null included; the bus neither copies nor frees
    // it.
    eventDispatcher.Dispatch(eventID, dispatcher, param);
}

void StringEventBus::Dispose() {
    eventDispatcher.Dispose();
}

}  // namespace DrelkGame
