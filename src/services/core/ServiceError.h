#pragma once
// The error a service hands to a callback. Callbacks take `const ServiceError*`: null means none.
#include <string>

namespace Services {

struct ServiceError {
    int code = 0;
    std::string message;
};

}  // namespace Services
