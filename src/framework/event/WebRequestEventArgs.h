/*
 * Defines the notices for a web request's start, success and failure, linked by SerialId and
 * address. Only success carries a status code and body; failure describes itself in text alone.
 */
#pragma once
// Web request notices.
#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

struct WebRequestStartEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("WebRequestStart");
    int Id() const override { return EventId; }
    int SerialId = 0;
    std::string WebRequestUri;
    std::any UserData;
};

struct WebRequestSuccessEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("WebRequestSuccess");
    int Id() const override { return EventId; }
    int SerialId = 0;
    std::string WebRequestUri;
    // Stays 0 unless the code raising the notice fills it in.
    long StatusCode = 0;
    std::string Body;  // the response bytes
    std::any UserData;
};

struct WebRequestFailureEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("WebRequestFailure");
    int Id() const override { return EventId; }
    int SerialId = 0;
    std::string WebRequestUri;
    std::string ErrorMessage;
    std::any UserData;
};

}  // namespace Framework
