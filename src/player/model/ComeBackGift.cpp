/*
 * Converts the come-back gift configuration to and from JSON and answers the back-gift feature's
 * questions about it. Put and Take carry the optional members, with null standing for none.
 * ComeBackGiftReading settles on or off once, in its constructor, and the later readings lean on
 * that result.
 */
#include "player/model/ComeBackGift.h"

#include "engine/log/Log.h"
#include "shell/proxy/ModelJson.h"

namespace DrelkGame {

namespace {
template <class T>
void Put(nlohmann::json& j, const char* key, const std::optional<T>& v) {
    // Both branches must be json values for the conditional to compile; the default-built one is
    // null.
    j[key] = v ? nlohmann::json(*v) : nlohmann::json();
}
template <class T>
void Take(const nlohmann::json& j, const char* key, std::optional<T>& v) {
    auto it = j.find(key);
    // Absent and null both leave v alone, so a value already in v is not cleared by a null.
    if (it != j.end() && !it->is_null()) v = it->get<T>();
}
}  // namespace

void to_json(nlohmann::json& j, const ComeBackGiftItem& m) {
    j = nlohmann::json{{"can_sign", m.can_sign}, {"day", m.day}};
    Put(j, "prizes", m.prizes);
}
void from_json(const nlohmann::json& j, ComeBackGiftItem& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "can_sign", m.can_sign);
    ModelJson::Read(j, "day", m.day);
    Take(j, "prizes", m.prizes);
}
void to_json(nlohmann::json& j, const ComeBackGiftSignIn& m) {
    j = nlohmann::json{{"can_sign", m.can_sign}, {"countdown", m.countdown}};
    Put(j, "gift", m.gift);
    j["round"] = m.round;
    j["sign_day"] = m.sign_day;
}
void from_json(const nlohmann::json& j, ComeBackGiftSignIn& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "can_sign", m.can_sign);
    ModelJson::Read(j, "countdown", m.countdown);
    Take(j, "gift", m.gift);
    ModelJson::Read(j, "round", m.round);
    ModelJson::Read(j, "sign_day", m.sign_day);
}
void to_json(nlohmann::json& j, const ComeBackGift& m) {
    j = nlohmann::json{{"enable", m.enable}, {"sign_in_enable", m.sign_in_enable}};
    Put(j, "sign_in", m.sign_in);
    Put(j, "type", m.type);
    Put(j, "prizes", m.prizes);
}
void from_json(const nlohmann::json& j, ComeBackGift& m) {
    ModelJson::RequireObject(j);
    ModelJson::Read(j, "enable", m.enable);
    ModelJson::Read(j, "sign_in_enable", m.sign_in_enable);
    Take(j, "sign_in", m.sign_in);
    Take(j, "type", m.type);
    Take(j, "prizes", m.prizes);
}

// Only a reference to config is kept, so the configuration must outlive this reading.
ComeBackGiftReading::ComeBackGiftReading(const std::optional<ComeBackGift>& config) : m_Config(config) {
    m_On = config && config->enable && config->sign_in_enable;
    // After this check, m_On being true guarantees a sign_in, which lets the readings below
    // dereference it without testing again.
    if (m_On && !config->sign_in) {
        Engine::Log::Warning("ComeBackGift: the back sign-in is on but has no sign_in; read as off");
        m_On = false;
    }
}

int32_t ComeBackGiftReading::Countdown() const {
    return m_On && m_Config->sign_in->countdown >= 1 ? m_Config->sign_in->countdown : 0;
}

int32_t ComeBackGiftReading::TodayIndex() const {
    // sign_day counts from 1: day 3 gives index 2. Off also gives 0, the same as day 1, so ask
    // IsOn to tell them apart.
    return m_On ? m_Config->sign_in->sign_day - 1 : 0;
}

int32_t ComeBackGiftReading::Round() const {
    return m_On ? m_Config->sign_in->round : 0;
}

const std::vector<OldItemData>* ComeBackGiftReading::TodayPrizes() const {
    if (!m_Config || !m_Config->sign_in || !m_Config->sign_in->gift) return nullptr;
    const auto& days = *m_Config->sign_in->gift;
    const int32_t index = TodayIndex();
    // With seven days, sign_day 8 gives index 7 and no prizes; sign_day 0 gives -1 and none
    // either.
    if (index < 0 || static_cast<size_t>(index) >= days.size()) return nullptr;
    const auto& prizes = days[static_cast<size_t>(index)].prizes;
    // The pointer leads into the configuration itself and lasts only while that list does. An
    // empty list reads as none.
    return prizes && !prizes->empty() ? &*prizes : nullptr;
}

}  // namespace DrelkGame
