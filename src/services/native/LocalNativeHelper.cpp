/*
 * Plays the phone's native side: each call runs a small function and leaves a CallRecord with its
 * outcome. Most calls go through Post, which delays them and then enters Run; Vibrate and SendMail
 * enter Run directly and are finished when they return. Run is the single place where failures,
 * real or configured, become a logged and recorded result. Store pages and mail are passed on to
 * DeviceInfo::Default.
 */
#include "services/native/LocalNativeHelper.h"

#include <cctype>
#include <exception>
#include <stdexcept>

#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "services/core/ServiceSettings.h"
#include "services/device/DeviceInfo.h"

namespace Services {
namespace {
constexpr const char* kSection = "native";

// Looks the name up in the failingCalls setting at every run, so a changed list affects calls that
// are already posted.
bool FailsOnPhone(const std::string& name) {
    auto list = ServiceSettings::Section(kSection).value("failingCalls", nlohmann::json::array());
    if (!list.is_array()) return false;
    for (auto& v : list)
        if (v.is_string() && v.get<std::string>() == name) return true;
    return false;
}

std::string PercentEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 0x7F. Each UTF-8 byte is
    // escaped by itself: a space gives "%20", "ä" gives "%C3%A4".
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

std::string LocalNativeHelper::MailtoUrl(const std::string& email, const std::string& subject,
                                         const std::string& body) {
    // A "?" or "&" in the address is escaped and cannot start the query part. Text that already
    // held "%40" has become "%2540", so the loop below does not touch it.
    std::string url = "mailto:" + PercentEncode(email);
    // Keep the @ readable; mail programs accept both forms.
    for (size_t at = url.find("%40"); at != std::string::npos; at = url.find("%40")) url.replace(at, 3, "@");
    return url + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

// Exceptions derived from std::exception stop here and never reach the caller; they show up as ok
// = false with their text as the outcome.
void LocalNativeHelper::Run(const std::string& name, std::vector<std::string> args,
                            const std::function<std::string()>& call) {
    CallRecord rec{name, std::move(args), true, {}};
    try {
        // Thrown before the call runs, so a configured failure has no side effects: a failing
        // ShowLoading leaves m_LoadingShown as it was.
        if (FailsOnPhone(name)) throw std::runtime_error("the phone side raised an error");
        rec.outcome = call();
    } catch (const std::exception& e) {
        rec.ok = false;
        rec.outcome = e.what();
        Engine::Log::Error(Engine::Str("native: ", name, " failed: ", e.what()));
    }
    m_Calls.push_back(std::move(rec));
}

void LocalNativeHelper::Post(const std::string& name, std::vector<std::string> args,
                             std::function<std::string()> call) {
    // The latency is fixed when the call is posted; later changes to it affect only later posts.
    double latency = ServiceSettings::Get<double>(kSection, "uiThreadLatencySeconds", 0.0);
    // The arguments are moved out when the closure runs, which needs `mutable` and makes it good
    // for one run only.
    m_Pending.After(latency, [this, name, args = std::move(args), call = std::move(call)]() mutable {
        Run(name, std::move(args), call);
    });
}

void LocalNativeHelper::ShowLoading() {
    Post("ShowLoading", {}, [this] {
        // Changes when the posted call runs, so a caller that checks right after ShowLoading still
        // sees the old state.
        m_LoadingShown = true;
        return std::string("shown");
    });
}

void LocalNativeHelper::HideLoading() {
    Post("HideLoading", {}, [this] {
        m_LoadingShown = false;
        return std::string("hidden");
    });
}

void LocalNativeHelper::ShowToast(const std::string& message) {
    // Captured by value, because the caller's string may be gone by the time this runs.
    Post("ShowToast", {message}, [message] {
        Engine::Log::Info(Engine::Str("native toast: ", message));
        return std::string("shown");
    });
}

void LocalNativeHelper::VibrateFor(int64_t milliseconds, int32_t amplitude) {
    Post("VibrateFor", {std::to_string(milliseconds), std::to_string(amplitude)}, [milliseconds, amplitude] {
        // The phone's vibrator refuses these, as the real one does.
        if (milliseconds <= 0) throw std::invalid_argument("vibration time must be positive");
        // -1 is accepted besides 1 to 255, while 0 and 256 throw; Run turns the throw into a
        // failed record.
        if (amplitude != -1 && (amplitude < 1 || amplitude > 255))
            throw std::invalid_argument("vibration strength must be 1 to 255");
        return std::string("vibrated");
    });
}

void LocalNativeHelper::RequestInAppRating() {
    Post("RequestInAppRating", {}, [] { return std::string("requested"); });
}

void LocalNativeHelper::OpenStorePage() {
    Post("OpenStorePage", {}, [] {
        std::string url = ServiceSettings::Get<std::string>(kSection, "storePageUrl", "");
        // Without a configured address the call still succeeds and just leaves its record.
        if (url.empty()) return std::string("recorded");
        if (!DeviceInfo::Default().OpenURL(url))
            throw std::runtime_error("cannot open the store page " + url);
        return std::string("opened ") + url;
    });
}

void LocalNativeHelper::Vibrate() {
    // Returns ahead of Run, so a muted call leaves no record either.
    if (m_VibrateMuted) return;  // the player switched vibration off: the phone is not asked
    Run("Vibrate", {}, [] { return std::string("vibrated"); });
}

void LocalNativeHelper::SendMail(const std::string& email, const std::string& subject,
                                 const std::string& body) {
    // Capturing by reference works because Run calls the function before it returns; through Post
    // the references would dangle.
    Run("SendMail", {email, subject, body}, [&] {
        // Decided before the device is asked, so a headless mail leaves no OpenURL record there.
        if (Engine::Application::isHeadless()) return std::string("recorded");
        if (!DeviceInfo::Default().OpenURL(MailtoUrl(email, subject, body)))
            throw std::runtime_error("no mail program could be started");
        return std::string("composer opened");
    });
}

}  // namespace Services
