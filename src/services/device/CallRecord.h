#pragma once
// One call that a local service made on the game's behalf, kept so tests and the driver can see
// what the phone would have been asked to do.
#include <string>
#include <vector>

namespace Services {

struct CallRecord {
    std::string name;               // "ShowToast", "OpenURL", ...
    std::vector<std::string> args;  // the arguments as text, in call order
    bool ok = true;                 // false when the call failed (and was logged)
    std::string outcome;            // what happened: "opened", "recorded", the failure text, ...
};

}  // namespace Services
