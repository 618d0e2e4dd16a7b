#pragma once
// Whether the player has left an e-mail address ("SubmitEmail" in the setting store), and the two
// posts to the game server: the address, and the game's and the phone's languages. Each answers
// its callback with true when the server took it (after up to two more tries, 2 s apart).
#include <functional>
#include <string>

#include "foundations/singleton/Singleton.h"
#include "net/NetRequest.h"

namespace DrelkGame {

class EmailManager : public Singleton<EmailManager> {
  public:
    static constexpr const char* kSubmitEmail = "SubmitEmail";
    static constexpr const char* kCollectPath = "/a/gb/open/user/info/collect";
    static constexpr const char* kClientInfoPath = "/a/gb/open/player/updata";
    // The longest address a mail system carries (RFC 5321); the server refuses longer ones too.
    static constexpr size_t kMaxAddressLength = 254;

    struct EmailGatherRequestModel : NetRequest {
        std::string email;
        nlohmann::ordered_json ToJson() const override;
    };
    struct ClientInfo : NetRequest {
        std::string language;
        std::string device_language;  // design name
        nlohmann::ordered_json ToJson() const override;
    };

    bool IsSubmit() const;
    void Submited();  // design name
    void RequestEmailGatherConfig(const std::string& emailContent, std::function<void(bool)> endAction);
    void RequestAsyncClientInfo(std::function<void(bool)> endAction);

    // The address pattern, read with std::regex's ECMAScript grammar: \w is [A-Za-z0-9_] only.
    static bool IsValidAddress(const std::string& address);
};

}  // namespace DrelkGame
