#include "services/notifications/LocalNotificationService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/JsonBounds.h"
#include "engine/core/JsonInteger.h"
#include "engine/log/Log.h"
#include "engine/time/WallClock.h"
#include "services/core/ServiceSettings.h"
#include "services/device/SavedFile.h"

namespace Services {
namespace {
constexpr const char* kSection = "notifications";
constexpr const char* kFile = "notifications.json";
constexpr int kFileVersion = 1;

const char* PermissionText(NotificationPermission p) {
    switch (p) {
        case NotificationPermission::Granted:
            return "granted";
        case NotificationPermission::Denied:
            return "denied";
        default:
            return "notDetermined";
    }
}

std::optional<NotificationPermission> ParsePermission(const std::string& s) {
    if (s == "granted") return NotificationPermission::Granted;
    if (s == "denied") return NotificationPermission::Denied;
    if (s == "notDetermined") return NotificationPermission::NotDetermined;
    return std::nullopt;
}

bool Earlier(const LocalNotification& a, const LocalNotification& b) {
    return a.fireTimeUtcSeconds != b.fireTimeUtcSeconds ? a.fireTimeUtcSeconds < b.fireTimeUtcSeconds
                                                        : a.id < b.id;
}
}  // namespace

LocalNotificationService::LocalNotificationService() : m_Path(SavedFile::PathInPersistent(kFile)) {
    Load();
    m_Pending.SetTick([this] { CheckDue(); });
}

bool LocalNotificationService::Available() const {
    return ServiceSettings::Get<bool>(kSection, "available", true);
}

NotificationPermission LocalNotificationService::Permission() const {
    if (m_Answered) return *m_Answered;
    std::string text = ServiceSettings::Get<std::string>(kSection, "permission", "granted");
    auto p = ParsePermission(text);
    if (!p) {
        Engine::Log::Warning(
            Engine::Str("notifications: unknown permission setting \"", text, "\"; taking granted"));
        return NotificationPermission::Granted;
    }
    return *p;
}

void LocalNotificationService::RequestPermission(std::function<void(NotificationPermission)> done) {
    double wait = ServiceSettings::Get<double>(kSection, "answerSeconds", 0.5);
    if (Permission() != NotificationPermission::NotDetermined)
        wait = 0;  // the phone answers without asking again
    m_Pending.After(wait, [this, done = std::move(done)] {
        if (Permission() == NotificationPermission::NotDetermined) {
            std::string answer = ServiceSettings::Get<std::string>(kSection, "permissionAnswer", "granted");
            m_Answered =
                answer == "denied" ? NotificationPermission::Denied : NotificationPermission::Granted;
            Save();
        }
        if (done) done(Permission());
    });
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Engine::Log::Warning("notifications: a channel needs an id; not registered");
        return;
    }
    m_Channels[channel.id] = channel;
    Save();
}

std::vector<NotificationChannel> LocalNotificationService::Channels() const {
    std::vector<NotificationChannel> out;
    for (auto& [id, c] : m_Channels) out.push_back(c);
    return out;
}

bool LocalNotificationService::Schedule(const LocalNotification& n) {
    if (!Available()) {
        Engine::Log::Warning(
            Engine::Str("notifications: not available on this device; ", n.id, " not scheduled"));
        return false;
    }
    if (Permission() != NotificationPermission::Granted) {
        Engine::Log::Warning(
            Engine::Str("notifications: not allowed by the player; ", n.id, " not scheduled"));
        return false;
    }
    if (!m_Channels.count(n.channelId)) {
        Engine::Log::Warning(Engine::Str("notifications: channel \"", n.channelId, "\" is not registered; ",
                                         n.id, " not scheduled"));
        return false;
    }
    m_Entries[n.id] = Entry{n, false};
    Save();
    Engine::Log::Info(Engine::Str("notifications: ", n.id, " scheduled for ",
                                  Engine::WallClock::FormatIso8601Utc(n.fireTimeUtcSeconds)));
    return true;
}

NotificationStatus LocalNotificationService::Status(int id) const {
    if (!Available()) return NotificationStatus::Unavailable;
    auto it = m_Entries.find(id);
    if (it == m_Entries.end()) return NotificationStatus::Unknown;
    return it->second.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void LocalNotificationService::Cancel(int id) {
    if (m_Entries.erase(id)) Save();
}

void LocalNotificationService::CancelAll() {
    if (m_Entries.empty()) return;
    m_Entries.clear();
    Save();
}

std::vector<LocalNotification> LocalNotificationService::Pending() const {
    std::vector<LocalNotification> out;
    for (auto& [id, e] : m_Entries)
        if (!e.delivered) out.push_back(e.notification);
    std::sort(out.begin(), out.end(), Earlier);
    return out;
}

bool LocalNotificationService::Tap(int id) {
    auto it = m_Entries.find(id);
    if (it == m_Entries.end() || !it->second.delivered) return false;
    m_LastIntent = it->second.notification;
    m_Entries.erase(it);
    Save();
    return true;
}

void LocalNotificationService::CheckDue() {
    if (m_Entries.empty()) return;
    const int64_t now = Engine::WallClock::UtcNowSeconds();
    std::vector<LocalNotification> due;
    for (auto& [id, e] : m_Entries)
        if (!e.delivered && e.notification.fireTimeUtcSeconds <= now) {
            e.delivered = true;
            due.push_back(e.notification);
        }
    if (due.empty()) return;
    Save();
    std::sort(due.begin(), due.end(), Earlier);
    for (auto& n : due) {
        Engine::Log::Info(Engine::Str("notifications: ", n.id, " delivered"));
        Received.Invoke(n);
    }
}

void LocalNotificationService::Save() const {
    if (m_Path.empty()) return;  // no persistent folder: kept for this run only
    nlohmann::json root = {{"version", kFileVersion}};
    if (m_Answered) root["permission"] = PermissionText(*m_Answered);
    auto& channels = root["channels"] = nlohmann::json::array();
    for (auto& [id, c] : m_Channels)
        channels.push_back({{"id", c.id},
                            {"name", c.name},
                            {"description", c.description},
                            {"importance", static_cast<int>(c.importance)}});
    auto& list = root["notifications"] = nlohmann::json::array();
    for (auto& [id, e] : m_Entries) {
        const auto& n = e.notification;
        list.push_back({{"id", n.id},
                        {"channel", n.channelId},
                        {"title", n.title},
                        {"text", n.text},
                        {"fireTime", n.fireTimeUtcSeconds},
                        {"intentData", n.intentData},
                        {"delivered", e.delivered}});
    }
    SavedFile::Write(m_Path, root.dump(1));
}

void LocalNotificationService::Load() {
    std::string text;
    if (!SavedFile::Read(m_Path, text)) return;
    // The file holds a few channels and the notifications of the coming weeks.
    static const Engine::JsonBounds kBounds{1 << 20, 4, 50000};
    std::string why;
    nlohmann::json root = kBounds.Parse(text, &why);
    if (!root.is_discarded() && !root.is_object()) why = "is not a JSON object";
    if (!why.empty()) {
        Engine::Log::Error(
            Engine::Str("notifications: ", m_Path, " ", why, "; starting with none (copy kept as .bad)"));
        SavedFile::KeepAside(m_Path);
        return;
    }
    if (auto p = ParsePermission(root.value("permission", std::string()))) m_Answered = *p;
    size_t skipped = 0;
    for (auto& c : root.value("channels", nlohmann::json::array())) {
        try {
            NotificationChannel ch{c.at("id").get<std::string>(), c.value("name", ""),
                                   c.value("description", ""),
                                   static_cast<NotificationImportance>(
                                       std::clamp(Engine::JsonInteger(c, "importance", 2), 0, 3))};
            if (!ch.id.empty()) m_Channels[ch.id] = ch;
        } catch (const std::exception&) {
            ++skipped;
        }
    }
    const int64_t now = Engine::WallClock::UtcNowSeconds();
    size_t whileAway = 0;
    for (auto& j : root.value("notifications", nlohmann::json::array())) {
        try {
            Entry e;
            e.notification.id = Engine::JsonInteger<int>(j.at("id"));
            e.notification.channelId = j.at("channel").get<std::string>();
            e.notification.title = j.value("title", "");
            e.notification.text = j.value("text", "");
            e.notification.fireTimeUtcSeconds = Engine::JsonInteger<int64_t>(j.at("fireTime"));
            e.notification.intentData = j.value("intentData", "");
            e.delivered = j.value("delivered", false);
            // Fired while the game was not running: the phone showed it, nobody heard it.
            if (!e.delivered && e.notification.fireTimeUtcSeconds <= now) {
                e.delivered = true;
                ++whileAway;
            }
            m_Entries[e.notification.id] = e;
        } catch (const std::exception&) {
            ++skipped;
        }
    }
    if (skipped) {
        Engine::Log::Warning(Engine::Str("notifications: skipped ", skipped, " unreadable entries in ",
                                         m_Path, " (copy kept as .bad)"));
        SavedFile::KeepAside(m_Path);
    }
    if (whileAway || skipped) Save();
}

}  // namespace Services
