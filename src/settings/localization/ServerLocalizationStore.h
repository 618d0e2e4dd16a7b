#pragma once
// Texts the game server defines for the player's language, by id, with placeholders each text's
// map fills. The store fetches the whole list (event 419 when it arrives) and keeps it in memory;
// a model's display text prefers the store's copy of its id. No screen asks for them yet.
//
// The shop's offer records carry a different record of the same design name, so these live in a
// namespace of their own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/NetRequest.h"

namespace DrelkGame::ServerTexts {

struct ServerLocalizationPlacement {
    std::string holder;
    std::optional<std::string> placement;
};

struct ServerLocalizationModel {
    int32_t id = 0;
    std::optional<std::string> text;
    std::vector<ServerLocalizationPlacement> map;

    // The display text: the store's text of this id (else its own) with the map applied in order.
    std::optional<std::string> LocalizationTxt() const;
};

struct ServerLocalizationListData {
    std::optional<std::vector<ServerLocalizationModel>> localization;
};

struct LocalizationRequest : NetRequest {
    std::string language;
    nlohmann::ordered_json ToJson() const override;
};

// Reading a server answer: wrong kinds are refused whole (with the reason), never half-read.
void from_json(const nlohmann::json& j, ServerLocalizationListData& d);

class ServerLocalizationStore {
  public:
    static constexpr const char* kPath = "/a/gb/open/localization";
    static constexpr int kRetries = 3;
    static constexpr float kRetryDelay = 2.0f;

    static void RequestLocalization();
    static std::optional<std::string> GetServerText(const ServerLocalizationModel* model);
    static const std::optional<std::vector<ServerLocalizationModel>>& Texts() { return serverTexts; }
    // Forgets the texts (a new run; tests).
    static void Reset() { serverTexts.reset(); }

  private:
    static inline std::optional<std::vector<ServerLocalizationModel>> serverTexts;  // design name
};

}  // namespace DrelkGame::ServerTexts
