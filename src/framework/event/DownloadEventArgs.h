/*
 * Defines the notices for a download's progress and outcome. Start, update and success share one
 * set of fields and differ only in their id, while failure carries an error text instead of a byte
 * count. SerialId appears in all of them, so a handler can tell downloads apart.
 */
#pragma once
// Download queue notices. Start, update and success carry the bytes received so far.
#include <any>
#include <cstdint>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace Framework {

struct DownloadArgsBase : GameEventArgs {
    int SerialId = 0;
    std::string DownloadPath;
    std::string DownloadUri;
    int64_t CurrentLength = 0;
    std::any UserData;
};

struct DownloadStartEventArgs final : DownloadArgsBase {
    static constexpr int EventId = MakeEventId("DownloadStart");
    int Id() const override { return EventId; }
};

struct DownloadUpdateEventArgs final : DownloadArgsBase {
    static constexpr int EventId = MakeEventId("DownloadUpdate");
    int Id() const override { return EventId; }
};

struct DownloadSuccessEventArgs final : DownloadArgsBase {
    static constexpr int EventId = MakeEventId("DownloadSuccess");
    int Id() const override { return EventId; }
};

// Does not derive from DownloadArgsBase, so code written against that base cannot take a failure.
struct DownloadFailureEventArgs final : GameEventArgs {
    static constexpr int EventId = MakeEventId("DownloadFailure");
    int Id() const override { return EventId; }
    int SerialId = 0;
    std::string DownloadPath;
    std::string DownloadUri;
    std::string ErrorMessage;
    std::any UserData;
};

}  // namespace Framework
