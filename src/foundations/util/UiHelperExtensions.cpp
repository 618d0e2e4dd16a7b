#include "foundations/util/UiHelperExtensions.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/Utf16.h"
#include "foundations/time/TimeUtility.h"
#include "services/device/DeviceInfo.h"

namespace DrelkGame {
namespace {

// Decimal integer as the platform's lenient integer parse takes it: blanks around, one sign.
bool ParseInt32(const std::string& text, int32_t& out) {
    size_t i = 0, n = text.size();
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (i < n && blank(text[i])) ++i;
    while (n > i && blank(text[n - 1])) --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n) return false;
    int64_t value = 0;
    for (; i < n; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

Engine::Transform* ActiveChildNamed(Engine::Transform* node, const std::string& name) {
    for (int i = 0; i < node->childCount(); ++i) {
        Engine::Transform* child = node->GetChild(i);
        if (child->gameObject()->activeSelf() && child->gameObject()->name() == name) return child;
    }
    return nullptr;
}

void AppendRecord(const std::string& path, const nlohmann::json& dict) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path data = fs::absolute(Engine::Application::dataPath(), ec).lexically_normal();
    if (!data.has_filename()) data = data.parent_path();  // a trailing "/"
    fs::path file = data.parent_path().parent_path() / "Doc" / "record.txt";
    if (!fs::is_directory(file.parent_path(), ec)) {
        Engine::Log::Warning(Engine::Str("AppendDebugRecord: no folder ", file.parent_path().string()));
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) {
        Engine::Log::Warning(Engine::Str("AppendDebugRecord: cannot open ", file.string()));
        return;
    }
    // Debug values may hold any bytes: what is not UTF-8 is written as U+FFFD, never thrown.
    out << "path:" << path
        << ",valueDic:" << dict.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n\n\n";
}

}  // namespace

void UiHelperExtensions::SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!(graphic && graphic->IsAlive())) return;
    Engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

void UiHelperExtensions::SetAnchoredX(Engine::RectTransform* rect, float x) {
    if (!(rect && rect->IsAlive())) return;
    Engine::Vector2 p = rect->anchoredPosition();
    p.x = x;
    rect->SetAnchoredPosition(p);
}

void UiHelperExtensions::SetSizeX(Engine::RectTransform* rect, float x) {
    if (!(rect && rect->IsAlive())) return;
    Engine::Vector2 s = rect->sizeDelta();
    s.x = x;
    rect->SetSizeDelta(s);
}

void UiHelperExtensions::SetRotationZ(Engine::Transform* node, float z) {
    if (!(node && node->IsAlive())) return;
    Engine::Vector3 e = node->localEulerAngles();
    e.z = z;
    node->SetLocalEulerAngles(e);
}

int32_t UiHelperExtensions::GetAppVersionNumber() {
    std::string digits = Engine::Application::version();
    std::erase(digits, '.');
    int32_t number = 0;
    return ParseInt32(digits, number) ? number : 0;
}

Engine::Transform* UiHelperExtensions::FindActiveChild(Engine::Transform* parent, const std::string& path) {
    if (!(parent && parent->IsAlive())) return nullptr;
    Engine::Transform* current = parent;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
        current = ActiveChildNamed(current, path.substr(start, slash - start));
        if (!current) return nullptr;
    }
    return ActiveChildNamed(current, path.substr(start));
}

DateTime UiHelperExtensions::LocalTimeFromUnixSeconds(int64_t seconds) {
    return TimeUtility::FromUnixSeconds(seconds);
}

int64_t UiHelperExtensions::UnixSecondsFromLocalTime(const DateTime& dateTime) {
    return TimeUtility::ToUnixSeconds(dateTime);
}

bool UiHelperExtensions::IsUnixTimeToday(int64_t seconds) {
    return TimeUtility::IsToday(LocalTimeFromUnixSeconds(seconds));
}

std::string UiHelperExtensions::GetSystemLanguage() {
    return Services::DeviceInfo::Default().SystemLanguage();
}

bool UiHelperExtensions::IsDefinitelyGreater(float a, float b) {
    if (!(a > b)) return false;
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               8.0f * std::numeric_limits<float>::denorm_min());
    return a - b >= tolerance;
}

int64_t UiHelperExtensions::MultiplyByFloat(int64_t a, float b) {
    double scaled = static_cast<double>(b) * 1000.0;
    if (std::isnan(scaled)) return 0;
    constexpr double kLimit = 9.2e18;
    __int128 factor = static_cast<__int128>(std::trunc(std::clamp(scaled, -kLimit, kLimit)));
    __int128 product = static_cast<__int128>(a) * factor / 1000;
    constexpr __int128 kMax = std::numeric_limits<int64_t>::max();
    constexpr __int128 kMin = std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(std::clamp(product, kMin, kMax));
}

void UiHelperExtensions::TruncateTextToFit(Engine::Text* textComponent, const std::string& text) {
    if (!(textComponent && textComponent->IsAlive())) return;
    Engine::TextGenerator generator;
    Engine::TextGenerationSettings settings =
        textComponent->GetGenerationSettings(textComponent->rectTransform()->rect().size());
    if (!generator.Populate(text, settings)) {
        Engine::Log::Warning(Engine::Str("TruncateTextToFit: ", textComponent->name(),
                                         " cannot lay its text out (no font); the text is set whole"));
        textComponent->SetText(text);
        return;
    }
    std::u16string units = Engine::Utf8ToUtf16(text);
    int visible = generator.characterCountVisible();
    if (visible >= static_cast<int>(units.size())) {
        textComponent->SetText(text);
        return;
    }
    size_t keep = static_cast<size_t>(std::max(visible - 3, 0));
    if (keep > 0 && Engine::IsHighSurrogate(units[keep - 1])) --keep;  // never split an emoji
    textComponent->SetText(Engine::Utf16ToUtf8(units.substr(0, keep)) + "\u2026");
}

void UiHelperExtensions::RebuildLayoutUpwards(Engine::RectTransform* rect) {
    for (Engine::RectTransform* r = rect; r && r->IsAlive();
         r = dynamic_cast<Engine::RectTransform*>(r->parent())) {
        auto* fitter = r->GetComponent<Engine::ContentSizeFitter>();
        if (fitter && fitter->verticalFit() == Engine::ContentSizeFitter::FitMode::PreferredSize)
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(r);
    }
}

void UiHelperExtensions::AppendDebugRecord(const std::string& path,
                                           const std::map<std::string, std::string>& valueDic) {
    AppendRecord(path, nlohmann::json(valueDic));
}

void UiHelperExtensions::AppendDebugRecord(const std::string& path,
                                           const std::map<std::string, nlohmann::json>& valueDic) {
    AppendRecord(path, nlohmann::json(valueDic));
}

}  // namespace DrelkGame
