/*
 * Exercises the static UI helpers: colour and rect setters, version parsing, child lookup, local
 * time conversion, float arithmetic, text truncation, layout rebuilding and the debug record file.
 * Many of them read process-wide state, namely the TZ variable, the application's version and data
 * path, the current clock and the runtime. The fixture therefore saves what it can before a test,
 * installs a manual clock, and puts everything back afterwards. Time tests first pick a zone
 * through Zone(), which also makes WallClock reload it.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/time/Clock.h"
#include "engine/time/WallClock.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "foundations/util/UiHelperExtensions.h"

using namespace DrelkGame;
using Engine::GameObject;

namespace {

// Isolates each test from the process-wide settings the helpers read. Tests may change the zone,
// version, data path and clock freely, since TearDown restores them whatever the test did.
class UiHelperExtensionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied into a string because a later setenv may invalidate the pointer from
        // getenv. m_HadTz is kept apart so that an unset TZ is not restored as an empty one.
        const char* tz = std::getenv("TZ");
        m_HadTz = tz != nullptr;
        if (tz) m_Tz = tz;
        m_Version = Engine::Application::version();
        m_DataPath = Engine::Application::dataPath();
        clock = std::make_shared<Engine::ManualClock>();  // 2026-01-01 00:00 UTC
        Engine::SetCurrentClock(clock);
        Engine::Runtime::Reset();
    }
    void TearDown() override {
        if (m_HadTz)
            setenv("TZ", m_Tz.c_str(), 1);
        else
            unsetenv("TZ");
        // The reload has to follow the change to TZ, otherwise WallClock would carry the test's
        // zone into the next one.
        Engine::WallClock::ReloadZone();
        Engine::Application::SetVersion(m_Version);
        Engine::Application::SetDataPath(m_DataPath);
        // m_Temp stays empty unless the test called TempDir(), so nothing is removed for the other
        // tests.
        if (!m_Temp.empty()) std::filesystem::remove_all(m_Temp);
        Engine::Runtime::Reset();
        Engine::SetCurrentClock(nullptr);
    }
    // Takes a POSIX zone string and applies it at once. The sign in such strings counts hours west
    // of Greenwich, so "JST-9" means UTC+9.
    static void Zone(const char* tz) {
        setenv("TZ", tz, 1);
        Engine::WallClock::ReloadZone();
    }
    // Gives an empty folder. The process id in the name keeps test processes running side by side
    // apart, and the removal first clears what an earlier process with the same id may have left.
    // It has one fixed name per process, so a second call in a test wipes the first folder.
    std::filesystem::path TempDir() {
        m_Temp = std::filesystem::path("/tmp") / ("drelk-uihelper-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_Temp);
        std::filesystem::create_directories(m_Temp);
        return m_Temp;
    }
    static DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int sec = 0, int ms = 0) {
        return DateTime(y, mo, d, h, mi, sec, ms);
    }
    std::shared_ptr<Engine::ManualClock> clock;

  private:
    bool m_HadTz = false;
    std::string m_Tz, m_Version, m_DataPath;
    std::filesystem::path m_Temp;
};

}  // namespace

TEST_F(UiHelperExtensionsTest, SettersKeepTheOtherComponents) {
    GameObject* g = GameObject::CreateUI("Icon");
    auto* image = g->AddComponent<Engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    // Only the fourth component may change; the distinct red, green and blue values would reveal a
    // swap or a reset.
    UiHelperExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->color(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    UiHelperExtensions::SetGraphicAlpha(image, 1);
    EXPECT_EQ(image->color(), (Engine::Color{0.2f, 0.4f, 0.6f, 1}));

    Engine::RectTransform* rt = g->rectTransform();
    rt->SetAnchoredPosition({10, 20});
    rt->SetSizeDelta({30, 40});
    UiHelperExtensions::SetAnchoredX(rt, -5);
    UiHelperExtensions::SetSizeX(rt, 300);
    EXPECT_EQ(rt->anchoredPosition(), (Engine::Vector2{-5, 20}));
    EXPECT_EQ(rt->sizeDelta(), (Engine::Vector2{300, 40}));

    // All three angles differ, so a setter that rebuilt the rotation from z alone would lose the
    // 20 and 40 and be caught.
    rt->SetLocalEulerAngles({20, 40, 0});
    UiHelperExtensions::SetRotationZ(rt, 135);
    Engine::Vector3 e = rt->localEulerAngles();
    EXPECT_NEAR(e.x, 20, 1e-3f);
    EXPECT_NEAR(e.y, 40, 1e-3f);
    EXPECT_NEAR(e.z, 135, 1e-3f);

    // No result to compare: these calls pass if they return without touching the null pointer.
    UiHelperExtensions::SetAlpha(nullptr, 1);
    UiHelperExtensions::SetSizeX(nullptr, 1);
    UiHelperExtensions::SetRotationZ(nullptr, 1);
}

TEST_F(UiHelperExtensionsTest, AppVersionNumber) {
    // The number is the version's digits read together with the dots dropped: "1.10.0" becomes
    // 1100 and "1.3.6" becomes 136. It is thus no ordering between versions of different digit
    // counts, as "2.0.0" would give 200. Letters, a text without digits and a value that does not
    // fit the result all give 0.
    struct Case {
        const char* version;
        int32_t number;
    } cases[] = {
        {"1.2.3", 123}, {"1.10.0", 1100},           {"1.3.6", 136}, {"1.2a", 0}, {"", 0},
        {"...", 0},     {"9.9.9.9.9.9.9.9.9.9", 0},  // past 32 bits
    };
    for (auto& k : cases) {
        Engine::Application::SetVersion(k.version);
        EXPECT_EQ(UiHelperExtensions::GetAppVersionNumber(), k.number) << '"' << k.version << '"';
    }
}

TEST_F(UiHelperExtensionsTest, FindActiveChildFollowsActiveChildrenOnly) {
    GameObject* root = GameObject::Create("Root");
    // Three siblings share the name "Panel", each with its own "Button", so the pointer returned
    // tells which branch was taken.
    GameObject* hiddenPanel = GameObject::Create("Panel", root->transform());
    GameObject::Create("Button", hiddenPanel->transform());
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    GameObject* other = GameObject::Create("Panel", root->transform());
    GameObject::Create("Button", other->transform());

    // The first active "Panel" is followed; an inactive one is passed over.
    hiddenPanel->SetActive(false);
    EXPECT_EQ(UiHelperExtensions::FindActiveChild(root->transform(), "Panel/Button"), button->transform());
    EXPECT_EQ(UiHelperExtensions::FindActiveChild(root->transform(), "Panel"), panel->transform());

    // With the only active path cut, nothing is found even though an active button lies below.
    panel->SetActive(false);
    other->SetActive(false);
    EXPECT_EQ(UiHelperExtensions::FindActiveChild(root->transform(), "Panel/Button"), nullptr);

    // The start's own activity does not matter.
    panel->SetActive(true);
    root->SetActive(false);
    EXPECT_EQ(UiHelperExtensions::FindActiveChild(root->transform(), "Panel/Button"), button->transform());
    // A trailing slash asks for a child with an empty name, which no child here has, so the result
    // is null and not the panel itself.
    EXPECT_EQ(UiHelperExtensions::FindActiveChild(root->transform(), "Panel/"), nullptr);
    EXPECT_EQ(UiHelperExtensions::FindActiveChild(root->transform(), "Missing/Button"), nullptr);
    EXPECT_EQ(UiHelperExtensions::FindActiveChild(nullptr, "Panel"), nullptr);
}

TEST_F(UiHelperExtensionsTest, UnixSecondsAndLocalTimes) {
    Zone("JST-9");
    DateTime t = UiHelperExtensions::LocalTimeFromUnixSeconds(0);
    EXPECT_EQ(t, At(1970, 1, 1, 9));
    EXPECT_EQ(UiHelperExtensions::UnixSecondsFromLocalTime(At(1970, 1, 1, 9)), 0);
    // Milliseconds are dropped, and the cut goes toward zero: 08:59:59.001 local is -0.999 s,
    // which gives 0 where rounding down would give -1.
    EXPECT_EQ(UiHelperExtensions::UnixSecondsFromLocalTime(At(1970, 1, 1, 9, 0, 0, 999)), 0);
    EXPECT_EQ(UiHelperExtensions::UnixSecondsFromLocalTime(At(1970, 1, 1, 8, 59, 59, 1)), 0);  // toward zero
    EXPECT_EQ(UiHelperExtensions::UnixSecondsFromLocalTime(At(2026, 1, 1, 9)), 1767225600);

    // Summer time is applied where it is in force, as the device shows the time.
    Zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // Noon UTC on 1 July is 14:00 local, because this zone is at UTC+2 in summer and UTC+1 in
    // winter. Converting back must use the same summer offset or the result would be an hour off.
    int64_t summerNoonUtc = Engine::WallClock::FromUtcParts(2025, 7, 1, 12);
    t = UiHelperExtensions::LocalTimeFromUnixSeconds(summerNoonUtc);
    EXPECT_EQ(t, At(2025, 7, 1, 14));
    EXPECT_EQ(UiHelperExtensions::UnixSecondsFromLocalTime(t), summerNoonUtc);
}

TEST_F(UiHelperExtensionsTest, IsUnixTimeTodayComparesLocalDates) {
    Zone("JST-9");  // the clock's 2026-01-01 00:00 UTC is 09:00 local
    int64_t now = 1767225600;
    // Offsets are taken from 09:00 local, so the local day runs from now - 9 h up to, but not
    // including, now + 15 h. The cases sit on both sides of each edge.
    struct Case {
        int64_t seconds;
        bool today;
    } cases[] = {
        {now, true},
        {now + 14 * 3600 + 59 * 60, true},  // 23:59 local
        {now + 15 * 3600, false},           // next local day
        {now - 9 * 3600, true},             // local midnight
        {now - 9 * 3600 - 1, false},
    };
    for (auto& k : cases)
        EXPECT_EQ(UiHelperExtensions::IsUnixTimeToday(k.seconds), k.today) << k.seconds - now;

    // Just after a summer midnight is today, not yesterday.
    Zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // FromUtcParts returns seconds while the clock takes microseconds, hence the factor of a
    // million.
    clock->SetUtcMicros(Engine::WallClock::FromUtcParts(2025, 7, 1, 10) * 1000000);  // 12:00 local
    // 22:30 UTC is 00:30 on 1 July at the summer offset, but would be 23:30 on 30 June at the
    // winter one. The next line's 21:30 UTC is 23:30 on 30 June and so is yesterday.
    EXPECT_TRUE(UiHelperExtensions::IsUnixTimeToday(Engine::WallClock::FromUtcParts(2025, 6, 30, 22, 30)));
    EXPECT_FALSE(UiHelperExtensions::IsUnixTimeToday(Engine::WallClock::FromUtcParts(2025, 6, 30, 21, 30)));
}

TEST_F(UiHelperExtensionsTest, FloatHelpers) {
    // The smallest positive float, used to probe the tolerance right next to zero.
    const float tiny = std::numeric_limits<float>::denorm_min();
    // A difference counts only beyond a tolerance that grows with the operands: near 1, a gap of
    // 1e-7 or 1e-6 is ignored and 1e-5 is not. Near zero a tiny floor takes over, so 8 of the
    // smallest steps count as greater but 4 do not. A fixed tolerance such as 1e-6 would fail the
    // 1e-40 case.
    struct Greater {
        float a, b;
        bool expected;
    } greater[] = {
        {1, 0, true},          {1.0000001f, 1, false}, {1.00001f, 1, true},
        {0, 1, false},         {1, 1, false},          {1e-40f, 0, true},
        {8 * tiny, 0, true},   {4 * tiny, 0, false},   {-1, -1.000001f, false},
        {-1, -1.00001f, true},
    };
    for (auto& k : greater)
        EXPECT_EQ(UiHelperExtensions::IsDefinitelyGreater(k.a, k.b), k.expected) << k.a << " > " << k.b;

    // The factor is first cut to whole thousandths and the rest is integer arithmetic: 0.3334
    // becomes 333, and 7 x 333 / 1000 is 2. A product beyond the 64-bit range stops at the maximum
    // instead of wrapping, and a NaN factor gives 0.
    struct Multiply {
        int64_t a;
        float b;
        int64_t expected;
    } products[] = {
        {1000, 1.5f, 1500},
        {7, 0.3334f, 2},  // 7 x 333 / 1000
        {-7, 1.5f, -10},  // -10.5 toward zero
        {1, 0.0009f, 0},
        {std::numeric_limits<int64_t>::max(), 2.0f, std::numeric_limits<int64_t>::max()},
        {5, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (auto& k : products)
        EXPECT_EQ(UiHelperExtensions::MultiplyByFloat(k.a, k.b), k.expected) << k.a << " x " << k.b;
}

TEST_F(UiHelperExtensionsTest, TruncateTextToFitCutsToTheVisibleCharacters) {
    // Without a font no glyph can be measured, so the test stops here with a clear message rather
    // than failing on the lengths below.
    ASSERT_TRUE(Engine::FontManager::Default()) << "the default font must be installed";
    GameObject* g = GameObject::CreateUI("Label");
    auto* text = g->AddComponent<Engine::Text>();
    text->SetFontSize(20);
    g->rectTransform()->SetSizeDelta({120, 30});

    UiHelperExtensions::TruncateTextToFit(text, "Short");
    EXPECT_EQ(text->text(), "Short");

    const std::string longText = "A sentence that is much too long to fit in one small line of text";
    UiHelperExtensions::TruncateTextToFit(text, longText);
    const std::string shown = text->text();
    // One character on screen but three bytes in UTF-8, which is why the checks below cut it off
    // by its byte length.
    const std::string ellipsis = "\u2026";
    ASSERT_GT(shown.size(), ellipsis.size());
    EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
    std::string kept = shown.substr(0, shown.size() - ellipsis.size());
    // What was kept must be an unchanged beginning of the original text.
    EXPECT_EQ(longText.rfind(kept, 0), 0u) << shown;
    // Three characters of what fits make room for the ellipsis.
    Engine::TextGenerator generator;
    // Repeats the measurement with the label's own settings and size, so the expected length
    // follows the installed font instead of a fixed number. The text is plain ASCII, so
    // kept.size() in bytes can be compared with a count of characters.
    generator.Populate(longText, text->GetGenerationSettings(g->rectTransform()->rect().size()));
    EXPECT_EQ(static_cast<int>(kept.size()), generator.characterCountVisible() - 3);

    // Nothing visible: only the ellipsis stays.
    g->rectTransform()->SetSizeDelta({120, 1});
    // At a height of 1 no line fits, so the visible count minus three would fall below zero; the
    // kept part must then be empty.
    UiHelperExtensions::TruncateTextToFit(text, longText);
    EXPECT_EQ(text->text(), ellipsis);
}

TEST_F(UiHelperExtensionsTest, RebuildLayoutUpwardsRebuildsPreferredHeightFitters) {
    // The chain is Outer > Label > Inner, and the call starts at Inner, which has no fitter.
    // Reaching the label's fitter therefore shows that the helper climbs through the parents.
    GameObject* outer = GameObject::CreateUI("Outer");
    GameObject* label = GameObject::CreateUI("Label", outer->transform());
    GameObject* inner = GameObject::CreateUI("Inner", label->transform());
    auto* text = label->AddComponent<Engine::Text>();
    text->SetFontSize(20);
    text->SetText("Two\nlines");
    label->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    // A min-size fitter over nothing would shrink its rect to 0 if it were rebuilt.
    outer->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::MinSize);
    // Both heights start at 5, so a label that grew was rebuilt and an outer rect still at 5 was
    // left alone.
    label->rectTransform()->SetSizeDelta({200, 5});
    outer->rectTransform()->SetSizeDelta({200, 5});

    UiHelperExtensions::RebuildLayoutUpwards(inner->rectTransform());
    // Guards the next check: if the preferred height were itself 5, an untouched label would pass.
    EXPECT_GT(text->preferredHeight(), 5);
    EXPECT_FLOAT_EQ(label->rectTransform()->sizeDelta().y, text->preferredHeight());  // at once, no frame
    EXPECT_FLOAT_EQ(outer->rectTransform()->sizeDelta().y, 5);
    UiHelperExtensions::RebuildLayoutUpwards(nullptr);
}

TEST_F(UiHelperExtensionsTest, AppendDebugRecordWritesBesideTheProjectOnlyWhenItsFolderExists) {
    // With the data path at base/project/data, the record belongs in base/Doc, which is next to
    // the project folder and not inside it.
    std::filesystem::path base = TempDir();
    std::filesystem::create_directories(base / "project" / "data");
    Engine::Application::SetDataPath((base / "project" / "data").string());
    std::filesystem::path record = base / "Doc" / "record.txt";

    // With no Doc folder the call must do nothing at all, neither write the record nor create the
    // folder.
    UiHelperExtensions::AppendDebugRecord("a/b", std::map<std::string, std::string>{{"k", "v"}});
    EXPECT_FALSE(std::filesystem::exists(record));
    EXPECT_FALSE(std::filesystem::exists(base / "Doc"));

    std::filesystem::create_directories(base / "Doc");
    UiHelperExtensions::AppendDebugRecord("a/b", std::map<std::string, std::string>{{"k", "v"}});
    // std::map keeps its keys sorted, so "n" comes before "t" and the expected text below is
    // stable.
    UiHelperExtensions::AppendDebugRecord("c", std::map<std::string, nlohmann::json>{{"n", 3}, {"t", "x"}});
    // Text that is not UTF-8 is recorded with a replacement character, not thrown.
    EXPECT_NO_THROW(
        UiHelperExtensions::AppendDebugRecord("d", std::map<std::string, std::string>{{"k", "a\xFFz"}}));
    // Opened in binary mode so that the line breaks are compared exactly as written.
    std::ifstream in(record, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    // Records are appended in call order, each followed by three line breaks. The byte 0xFF of the
    // last one appears as EF BF BD, the UTF-8 form of the replacement character U+FFFD.
    EXPECT_EQ(all.str(),
              "path:a/b,valueDic:{\"k\":\"v\"}\n\n\npath:c,valueDic:{\"n\":3,\"t\":\"x\"}\n\n\n"
              "path:d,valueDic:{\"k\":\"a\xEF\xBF\xBDz\"}\n\n\n");
}

TEST_F(UiHelperExtensionsTest, PreloadFlagHasBothNames) {
    // The flag is static and outlives the test, and the fixture does not save it, so the old value
    // is put back at the end.
    bool before = UiHelperExtensions::PreloadFinished();
    UiHelperExtensions::SetPreloadFinished(true);
    EXPECT_TRUE(UiHelperExtensions::PreloadFinished());
    EXPECT_TRUE(UiHelperExtensions::IsPreloadFinished());
    UiHelperExtensions::SetPreloadFinished(before);
}
