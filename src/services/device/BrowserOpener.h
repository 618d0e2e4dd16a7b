#pragma once
// Starts the desktop's address opener (xdg-open by default) for one address: no shell, the
// address as the single argument, output to /dev/null. Finished openers are reaped later.
#include <string>

namespace Services {

class BrowserOpener {
  public:
    // True when the program started; `error` tells why not.
    static bool Open(const std::string& program, const std::string& url, std::string& error);
    // Collects openers that have exited; cheap, called every frame by the device service.
    static void Reap();
    static size_t Running();
};

}  // namespace Services
