#pragma once
// Puts the process in the UTC zone for as long as it lives and gives the old zone back after, so a
// test's local dates do not depend on the machine's zone.
#include <cstdlib>
#include <ctime>
#include <string>

class UtcZone {
  public:
    UtcZone() {
        const char* tz = std::getenv("TZ");
        m_Had = tz != nullptr;
        if (m_Had) m_Old = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcZone() {
        if (m_Had)
            setenv("TZ", m_Old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    UtcZone(const UtcZone&) = delete;
    UtcZone& operator=(const UtcZone&) = delete;

  private:
    std::string m_Old;
    bool m_Had = false;
};
