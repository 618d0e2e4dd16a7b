#pragma once
// The game's own form of an ad's information, and the wrappers through which the ad manager reads
// what the mediation service hands over with an event: one place with fixed fallbacks for the
// revenue, the network, the message and the code.
#include <map>
#include <optional>
#include <string>

#include "ads/AdKind.h"
#include "services/ads/AdTypes.h"

namespace DrelkGame {

class AdInfoRecord {
  public:
    // Reads nothing of the dictionary: the start values stand.
    explicit AdInfoRecord(const std::map<std::string, std::string>& adInfoDictionary = {});

    // design names
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;
    double Revenue = -1;

    std::string ToString() const;
};

class AdCallbackInfo {
  public:
    explicit AdCallbackInfo(const AdInfoRecord* record)
        : m_Record(record ? std::optional(*record) : std::nullopt) {}
    explicit AdCallbackInfo(const Services::AdInfo* sdkAdInfo)
        : m_Sdk(sdkAdInfo ? std::optional(*sdkAdInfo) : std::nullopt) {}

    double Revenue() const;
    std::string NetworkName() const;
    std::string NetworkPlacement() const;
    // Empty when neither part is there.
    std::optional<std::string> ToString() const;

  private:
    std::optional<AdInfoRecord> m_Record;
    std::optional<Services::AdInfo> m_Sdk;
};

class AdErrorInfo {
  public:
    explicit AdErrorInfo(AdErrorCode code) : m_Code(code) {}
    explicit AdErrorInfo(const Services::AdError* sdkErrorInfo)
        : m_Sdk(sdkErrorInfo ? std::optional(*sdkErrorInfo) : std::nullopt) {}

    int Code() const { return m_Sdk ? m_Sdk->code : static_cast<int>(m_Code); }
    std::string Message() const { return m_Sdk ? m_Sdk->message : std::string("failshow"); }

  private:
    std::optional<Services::AdError> m_Sdk;
    AdErrorCode m_Code = AdErrorCode::CTAD_ERROR_LOAD_FAIL;
};

}  // namespace DrelkGame
