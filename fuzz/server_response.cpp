// The game server's answers as the game reads them: the envelope, then its data as the answer of
// each request (login, logout, bundle list, localization, server time), and what the game does
// with it next (the bundles to fetch and where they land, the texts shown).
#include "fuzz/FuzzSupport.h"
#include "net/LoginRecords.h"
#include "net/NetManager.h"
#include "net/NetRequest.h"
#include "net/ResBundleListData.h"
#include "player/model/UserLoginResponse.h"
#include "settings/localization/ServerLocalizationStore.h"

using namespace DrelkGame;
using namespace DrelkGame::ServerTexts;

namespace {
template <class T>
std::optional<T> As(const nlohmann::json& data) {
    try {
        return data.get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup(false);
    NetManager::Envelope envelope;
    std::string error;
    if (!NetManager::ReadEnvelope(Fuzz::Text(data, size), envelope, error)) return 0;
    if (envelope.data.is_null()) return 0;
    As<UserLoginResponse>(envelope.data);
    As<UserLogoutResponse>(envelope.data);
    As<CurrentTimeData>(envelope.data);
    if (auto list = As<ResBundleListData>(envelope.data))
        for (const ResBundleInfo& b : list->data) b.DownloadPath();
    if (auto texts = As<ServerLocalizationListData>(envelope.data); texts && texts->localization)
        for (const ServerLocalizationModel& m : *texts->localization) m.LocalizationTxt();
    return 0;
}
