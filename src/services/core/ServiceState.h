#pragma once
// What the local services remember between runs (a consent answer, the tracking answer, the
// collector's install id), like the real ones keep it on the device: one small JSON object at
// <persistent>/services/state.json, one section per service, rewritten through a temporary file
// and a rename. An unreadable file is logged and read as empty; without a persistent folder the
// state lives in memory only.
#include <string>

#include <nlohmann/json.hpp>

namespace Services {

class ServiceState {
  public:
    // The section of one service; an empty object when absent.
    static nlohmann::json Get(const std::string& service);
    static void Set(const std::string& service, nlohmann::json value);
    // Forgets what was read, so the next Get reads the file again (tests, a changed folder).
    static void Reload();
    static std::string Path();
};

}  // namespace Services
