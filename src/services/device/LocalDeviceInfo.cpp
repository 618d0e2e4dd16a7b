/*
 * Answers each question about the device from the settings first and then from a fallback: the
 * locale variables, uname, the application version or a stored id. Clipboard writes and address
 * openings also leave a CallRecord in m_Calls, refused and failed openings included. OpenURL
 * checks the address before anything else, then either only records it (headless) or hands it to
 * BrowserOpener, whose children are reaped by the tick set in the constructor.
 */
#include "services/device/LocalDeviceInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <random>

#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "services/core/ServiceSettingLookup.h"
#include "services/core/ServiceSettings.h"
#include "services/device/BrowserOpener.h"
#include "services/device/SavedFile.h"

namespace Services {
namespace {
constexpr const char* kSection = "device";
constexpr const char* kIdFile = "device_id";

// The first variable that is set and not empty wins, in the POSIX order of precedence: an empty
// LC_ALL with LANG=de_DE gives "de_DE".
std::string SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) return v;
    }
    return {};
}

// Makes a random UUID as lowercase text in groups of 8-4-4-4-12 digits: `a` fills the first three
// groups, `b` the last two.
std::string NewUuid() {
    std::random_device rd;
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    uint64_t a = gen(), b = gen();
    // These four bits print as the first digit of the third group, so that group always starts
    // with 4; the top bits of `b` make the fourth start with 8, 9, a or b.
    a = (a & ~0xF000ULL) | 0x4000ULL;                         // version 4
    b = (b & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;  // variant 10
    static const char* hex = "0123456789abcdef";
    std::string s;
    // Writes the lowest `digits` hex digits of v, highest first, and ignores the bits above:
    // put(0x12345, 4) appends "2345".
    auto put = [&](uint64_t v, int digits) {
        for (int i = digits - 1; i >= 0; --i) s += hex[(v >> (i * 4)) & 0xF];
    };
    put(a >> 32, 8);
    s += '-';
    put(a >> 16, 4);
    s += '-';
    put(a, 4);
    s += '-';
    put(b >> 48, 4);
    s += '-';
    put(b, 12);
    return s;
}

// Checks the shape only: 36 characters, dashes at the four fixed places and hex digits of either
// case elsewhere. The version and variant digits are not looked at.
bool IsUuidText(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

LocalDeviceInfo::LocalDeviceInfo() {
    // The tick belongs to m_Pending and is cancelled with it, so reaping each frame lasts as long
    // as this object.
    m_Pending.SetTick([] { BrowserOpener::Reap(); });
}

std::string LocalDeviceInfo::RegionFromLocale(const std::string& locale) {
    // "de_AT.UTF-8@euro" -> "AT"
    auto us = locale.find('_');
    // Two characters must follow the underscore: in "de_A" it is at 2, and 2 + 3 exceeds the size
    // of 4, so the result is empty.
    if (us == std::string::npos || us + 3 > locale.size()) return {};
    std::string region = locale.substr(us + 1, 2);
    for (char c : region)
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    for (auto& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return region;
}

std::string LocalDeviceInfo::LanguageFromLocale(const std::string& locale) {
    static const std::map<std::string, std::string> names = {
        {"ar", "Arabic"},    {"cs", "Czech"},     {"da", "Danish"},    {"de", "German"},
        {"el", "Greek"},     {"en", "English"},   {"es", "Spanish"},   {"fi", "Finnish"},
        {"fr", "French"},    {"he", "Hebrew"},    {"hu", "Hungarian"}, {"id", "Indonesian"},
        {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},    {"nl", "Dutch"},
        {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},    {"pt", "Portuguese"},
        {"ro", "Romanian"},  {"ru", "Russian"},   {"sv", "Swedish"},   {"th", "Thai"},
        {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"}};
    // Cuts at the first separator, so "pt_BR.UTF-8" gives "pt"; without a separator the whole text
    // is taken.
    std::string lang = Lower(locale.substr(0, locale.find_first_of("_.@")));
    if (lang == "zh") {
        std::string region = RegionFromLocale(locale);
        // Chinese is the one language where the region decides: "zh_HK" is traditional, while
        // "zh_CN" and a bare "zh" are simplified.
        bool traditional = region == "TW" || region == "HK" || region == "MO";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    auto it = names.find(lang);
    return it == names.end() ? "Unknown" : it->second;
}

std::string LocalDeviceInfo::RegionCode() const {
    // Read in place: the tracker asks at every event.
    std::string set = ServiceSettingOr<std::string>(kSection, "regionCode", "");
    if (!set.empty()) return set;
    std::string region = RegionFromLocale(SystemLocale());
    // Locales without a region, such as "C" or "en", end up here as "US", so the result is never
    // empty.
    return region.empty() ? "US" : region;
}

std::string LocalDeviceInfo::SystemLanguage() const {
    std::string set = ServiceSettings::Get<std::string>(kSection, "systemLanguage", "");
    if (!set.empty()) return set;
    std::string locale = SystemLocale();
    // The C and POSIX locales say nothing about the user's language.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "English";
    // A language missing from the table comes back as "Unknown", unlike a missing locale, which
    // counts as English.
    return LanguageFromLocale(locale);
}

std::string LocalDeviceInfo::Model() const {
    std::string set = ServiceSettings::Get<std::string>(kSection, "model", "");
    if (!set.empty()) return set;
    utsname u{};
    // Gives the system name and machine type, for example "Linux x86_64".
    if (uname(&u) == 0) return Engine::Str(u.sysname, " ", u.machine);
    return "Desktop";
}

std::string LocalDeviceInfo::UniqueId() const {
    // Wins over everything below, even a configured or already cached id.
    if (!ServiceSettings::Get<bool>(kSection, "uniqueIdAvailable", true)) return {};
    std::string set = ServiceSettings::Get<std::string>(kSection, "uniqueId", "");
    // A configured id is not cached, so removing the setting brings the installation's own id
    // back.
    if (!set.empty()) return set;
    if (!m_UniqueId.empty()) return m_UniqueId;
    // One id per installation: made on first use and kept in the persistent folder.
    const std::string path = SavedFile::PathInPersistent(kIdFile);
    std::string text;
    // Trailing white space is trimmed because the id is stored with a newline, which would fail
    // the length check.
    if (SavedFile::Read(path, text)) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        if (IsUuidText(text)) return m_UniqueId = text;
        Engine::Log::Warning(
            Engine::Str("device: the stored device id in ", path, " is not readable; making a new one"));
        // Must come before the write below, which replaces the file the copy is made from.
        SavedFile::KeepAside(path);
    }
    // Cached before saving, so the id stays the same for this object's lifetime even if the write
    // fails or there is no persistent folder.
    m_UniqueId = NewUuid();
    if (!path.empty()) SavedFile::Write(path, m_UniqueId + "\n");
    return m_UniqueId;
}

std::string LocalDeviceInfo::AppVersion() const {
    std::string set = ServiceSettings::Get<std::string>(kSection, "appVersion", "");
    return set.empty() ? Engine::Application::version() : set;
}

NetworkReachability LocalDeviceInfo::Reachability() const {
    std::string text = ServiceSettings::Get<std::string>(kSection, "reachability", "wifi");
    // Stays in force when the text cannot be parsed, since ParseReachability then leaves r alone.
    NetworkReachability r = NetworkReachability::ViaLocalAreaNetwork;
    if (!ParseReachability(text, r))
        Engine::Log::Warning(Engine::Str("device: unknown reachability \"", text, "\"; taking wifi"));
    return r;
}

std::string LocalDeviceInfo::ClipboardText() const {
    // SDL's clipboard needs the video subsystem. Without it, or when the system clipboard holds no
    // text, the last text set through this object is returned.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        // SDL hands over ownership of the buffer, so it is copied and then released with SDL_free.
        std::string s = t ? t : "";
        SDL_free(t);
        return s;
    }
    return m_Clipboard;
}

void LocalDeviceInfo::SetClipboardText(const std::string& text) {
    // Kept locally in either case, so the text can be read back without a window; the recorded
    // outcome tells whether the system clipboard took it too.
    m_Clipboard = text;
    CallRecord rec{"SetClipboardText", {text}, true, "stored"};
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) == 0)
        rec.outcome = "system clipboard";
    m_Calls.push_back(std::move(rec));
}

bool LocalDeviceInfo::IsOpenableUrl(const std::string& url) {
    // The length is counted in bytes. The loop below refuses spaces, control characters and DEL
    // but lets bytes above 0x7F through.
    if (url.empty() || url.size() > 8192) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    // Also refuses "-..." so the opener never reads the address as an option.
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = Lower(url.substr(0, colon));
    // Something must follow the colon: in "mailto:" it is at 6, and 7 < 7 fails.
    if (scheme == "mailto") return colon + 1 < url.size();
    if (scheme != "http" && scheme != "https") return false;
    if (url.compare(colon, 3, "://") != 0) return false;
    size_t hostStart = colon + 3;
    size_t hostEnd = url.find_first_of("/?#", hostStart);
    return hostEnd != hostStart && hostStart < url.size();
}

bool LocalDeviceInfo::OpenURL(const std::string& url) {
    // Checked ahead of the headless branch, so a bad address is refused there as well.
    if (!IsOpenableUrl(url)) {
        // The log line is cut to 200 characters, while the record keeps the whole address.
        Engine::Log::Warning(Engine::Str("device: refused to open \"", url.substr(0, 200),
                                         "\" (only http, https and mailto)"));
        m_Calls.push_back({"OpenURL", {url}, false, "refused"});
        return false;
    }
    if (Engine::Application::isHeadless()) {
        Engine::Log::Info(Engine::Str("device: open ", url, " (headless, recorded only)"));
        m_Calls.push_back({"OpenURL", {url}, true, "recorded"});
        return true;
    }
    std::string program = ServiceSettings::Get<std::string>(kSection, "browserCommand", "xdg-open");
    std::string error;
    if (!BrowserOpener::Open(program, url, error)) {
        Engine::Log::Error(Engine::Str("device: cannot open ", url, ": ", error));
        m_Calls.push_back({"OpenURL", {url}, false, error});
        return false;
    }
    Engine::Log::Info(Engine::Str("device: opened ", url));
    m_Calls.push_back({"OpenURL", {url}, true, "opened"});
    // True means that the opener was started, not that a page was shown; its exit status is not
    // examined.
    return true;
}

}  // namespace Services
