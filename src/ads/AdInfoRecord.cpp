/*
 * Gives the ad manager the values and the log text of one ad, read from the game's own record when
 * there is one and from the service's information otherwise. With neither, the numbers and names
 * fall back to 0 and empty text, so a null info can be wrapped and read without a check.
 */
#include "ads/AdInfoRecord.h"

#include <sstream>

namespace DrelkGame {

namespace {
// The stream's default of six significant digits applies: 0.0123456789 becomes "0.0123457", so
// this text is for reading only.
std::string NumberText(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

AdInfoRecord::AdInfoRecord(const std::map<std::string, std::string>&) {}

std::string AdInfoRecord::ToString() const {
    return "[AdInfo adUnitIdentifier: " + AdUnitIdentifier + ", networkName: " + NetworkName +
           ", networkPlacement: " + NetworkPlacement + ", creativeIdentifier: " + CreativeIdentifier +
           ", placement: " + Placement + ", revenue: " + NumberText(Revenue) + "]";
}

// A null info gives 0, while a record nobody filled gives its start value of -1.
double AdCallbackInfo::Revenue() const {
    if (m_Record) return m_Record->Revenue;
    return m_Sdk ? m_Sdk->revenue : 0;
}

std::string AdCallbackInfo::NetworkName() const {
    if (m_Record) return m_Record->NetworkName;
    return m_Sdk ? m_Sdk->networkName : std::string();
}

std::string AdCallbackInfo::NetworkPlacement() const {
    if (m_Record) return m_Record->NetworkPlacement;
    return m_Sdk ? m_Sdk->networkPlacement : std::string();
}

std::optional<std::string> AdCallbackInfo::ToString() const {
    if (m_Record) return m_Record->ToString();
    if (!m_Sdk) return std::nullopt;
    return "[AdInfo adUnitIdentifier: " + m_Sdk->adUnitId + ", networkName: " + m_Sdk->networkName +
           ", networkPlacement: " + m_Sdk->networkPlacement + ", creativeIdentifier: " + m_Sdk->creativeId +
           ", placement: " + m_Sdk->placement + ", revenue: " + NumberText(m_Sdk->revenue) + "]";
}

}  // namespace DrelkGame
