#pragma once
// The club's three web pages, whose addresses are settings of the shipped data
// (config/VipClub.json). Only https addresses open.
#include <string>

namespace DrelkGame {

class VipLinks {
  public:
    enum class Page { TermsOfUse, SubscriptionTerms, PrivacyPolicy };
    // The page's address; empty when the setting is missing or not an https address.
    static std::string Address(Page page);
    // Opens the address in the device's browser; false (with a log line) without one.
    static bool Open(Page page);
};

}  // namespace DrelkGame
