/*
 * Follows an asset id to its paths, from the parsing of an extension, through the paths an
 * AssetInfo derives, to the providers that AssetTable asks in turn. The XML provider is fed table
 * text directly and then queried through AssetTable, so registration and lookup are covered
 * together. FixedProvider stands in where only the order of asking matters. The provider lists and
 * the XML instance are shared by the whole process, so cases that load several tables release the
 * instance before each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundations/asset/AssetExtension.h"
#include "foundations/asset/AssetInfo.h"
#include "foundations/asset/AssetTable.h"
#include "foundations/asset/AssetTableXMLProvider.h"
#include "support/AssetTestFixture.h"

using namespace DrelkGame;

namespace {

// Answers one id and counts the questions.
class FixedProvider final : public IAssetTableProvider {
  public:
    FixedProvider(int32_t id, std::string dir) : m_Id(id), m_Dir(std::move(dir)) {}
    // Null means "not mine" and lets the table go on to the next provider. The counter goes up
    // before the id is compared, so a miss counts as a question too.
    std::shared_ptr<const AssetInfo> AssetInfoByAssetID(int32_t id) override {
        ++asked;
        if (id != m_Id) return nullptr;
        return std::make_shared<const AssetInfo>(id, "", "x", "", m_Dir, AssetExtension::None);
    }
    int32_t AssetInfoCount() const override { return 1; }
    void Reload() override { ++reloads; }
    std::string ToString() const override { return "Fixed(" + m_Dir + ")"; }
    int asked = 0, reloads = 0;

  private:
    int32_t m_Id;
    std::string m_Dir;
};

// The attributes are pasted in as they stand, so callers pass finished XML with its own quotes.
// This lets a test leave attributes out or repeat an id.
std::string Element(const std::string& aid, const std::string& attrs) {
    return "<AssetInfo AID=\"" + aid + "\" " + attrs + "/>";
}

}  // namespace

// An extension is given either by name, in any case, or by number, where leading zeros are
// allowed: "015" reads as 15, which is Png. Blanks are not trimmed, and a number outside the known
// range, or too large for an int, gives None instead of an error.
TEST(AssetExtensionTest, TextNumberAndCaseRules) {
    struct Case {
        const char* ext;
        AssetExtension want;
    };
    const Case cases[] = {
        {"png", AssetExtension::Png},       {"PNG", AssetExtension::Png},
        {"15", AssetExtension::Png},        {"015", AssetExtension::Png},
        {"wav", AssetExtension::Wav},       {"22", AssetExtension::Wav},
        {"json", AssetExtension::Template},  // templates and scenes share the text; the first wins
        {"14", AssetExtension::Scene},      {"0", AssetExtension::None},
        {"", AssetExtension::None},         {"23", AssetExtension::None},
        {"-1", AssetExtension::None},       {"gif", AssetExtension::None},
        {" png", AssetExtension::None},     {"99999999999", AssetExtension::None},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseAssetExtension(c.ext), c.want) << '"' << c.ext << '"';
    EXPECT_EQ(AssetExtensionText(AssetExtension::None), "");
    // A value with no entry, such as 40, must give empty text and not read past the known names.
    EXPECT_EQ(AssetExtensionText(static_cast<AssetExtension>(40)), "");
}

// ResourcePath drops the extension and keeps what follows the last "/Resources/" in the directory,
// so "A/Resources/B/Resources/C" with "n" gives "C/n". A folder such as ArtResources does not
// count, because the slash before the word is part of the match. A directory that merely ends in
// Resources has no closing slash, so the whole path stays.
TEST(AssetInfoTest, DerivedPathsAndStoredParts) {
    struct Case {
        const char* dir;
        const char* name;
        AssetExtension ext;
        const char* project;
        const char* resource;
        const char* fileName;
    };
    const Case cases[] = {
        {"Assets/GameMain/ArtResources/Sounds", "click", AssetExtension::Ogg,
         "Assets/GameMain/ArtResources/Sounds/click.ogg", "Assets/GameMain/ArtResources/Sounds/click",
         "click.ogg"},
        {"Assets/GameMain/Resources/Atlas", "Main", AssetExtension::Template,
         "Assets/GameMain/Resources/Atlas/Main.json", "Atlas/Main", "Main.json"},
        {"A/Resources/B/Resources/C", "n", AssetExtension::None, "A/Resources/B/Resources/C/n", "C/n", "n"},
        {"Assets/GameMain/Resources", "top", AssetExtension::Png, "Assets/GameMain/Resources/top.png",
         "Assets/GameMain/Resources/top", "top.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        AssetInfo info(7, "", c.name, "", c.dir, c.ext);
        EXPECT_EQ(info.ProjectPath(), c.project);
        EXPECT_EQ(info.ResourcePath(), c.resource);
        EXPECT_EQ(info.Name(), c.fileName);
    }

    // Two parts are normalised when stored: the GUID loses its dashes, and both kinds of slash in
    // the bundle name become underscores.
    AssetInfo info(12, "ab-cd-ef", "click", "ui\\sounds/common", "Dir", AssetExtension::Wav);
    EXPECT_EQ(info.GUID(), "abcdef");
    EXPECT_EQ(info.BundleName(), "ui_sounds_common");
    EXPECT_EQ(info.Extension(), "wav");
    EXPECT_EQ(info.ToString(),
              "[AssetInfo:\n AssetID=12, GUID=abcdef,\n Name=click.wav,\n NameWithoutExtension=click,\n "
              "Extension=wav,\n"
              " BundleName=ui_sounds_common,\n ProjectPath=Dir/click.wav,\n ResourcePath=Dir/click\n]");
}

// The id asked for is turned into text and compared with AID as written. Asking for 7 therefore
// finds "7" but never "007", and " 8" cannot be reached by any number.
TEST_F(AssetTest, XmlProviderMatchesIdsAsTextAndFirstElementWins) {
    UseAssetTable(
        Element("7", "NWE=\"seven\" RPA=\"D\" EXT=\"png\"") + Element("007", "NWE=\"leading\" RPA=\"D\"") +
        Element(" 8", "NWE=\"blank\" RPA=\"D\"") + Element("9", "NWE=\"first\" RPA=\"D\" EXT=\"PNG\"") +
        Element("9", "NWE=\"second\" RPA=\"D\"") + Element("-3", "NWE=\"negative\" RPA=\"D\" EXT=\"nope\"") +
        "<Other AID=\"10\"/>" + "<AssetInfo NWE=\"no id\"/>");
    ASSERT_TRUE(AssetTableXMLProvider::Instance());
    // All seven AssetInfo elements count, including the repeated 9, the ones no id can reach and
    // the one without an AID; the Other element does not.
    EXPECT_EQ(AssetTableXMLProvider::Instance()->AssetInfoCount(), 7);

    auto seven = AssetTable::AssetInfoByAssetID(7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->ProjectPath(), "D/seven.png");
    // Compares the pointers, not the contents, so a second build of an equal AssetInfo would fail
    // here.
    EXPECT_EQ(AssetTable::AssetInfoByAssetID(7), seven) << "built once, then served from the cache";
    EXPECT_FALSE(AssetTable::AssetInfoByAssetID(8)) << "a blank in AID never matches";
    ASSERT_TRUE(AssetTable::AssetInfoByAssetID(9));
    EXPECT_EQ(AssetTable::AssetInfoByAssetID(9)->NameWithoutExtension(), "first");
    EXPECT_EQ(AssetTable::AssetInfoByAssetID(9)->ExtensionValue(), AssetExtension::Png);
    auto negative = AssetTable::AssetInfoByAssetID(-3);
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->ProjectPath(), "D/negative") << "an unknown EXT means no extension and no dot";
    EXPECT_EQ(negative->GUID(), "") << "a missing attribute reads as empty text";
    // The id 10 does appear in the file, but on an Other element, which is not an entry.
    EXPECT_FALSE(AssetTable::AssetInfoByAssetID(10));
    EXPECT_FALSE(AssetTable::AssetInfoByAssetID(10)) << "a miss stays a miss";
}

// A table that cannot be used still registers its provider, so lookups return null and the cause
// is found in the log.
TEST_F(AssetTest, UnusableFilesLeaveAnEmptyRegisteredProvider) {
    struct Case {
        const char* what;
        std::string text;
        const char* log;
    };
    const Case cases[] = {
        {"no table", "<Other><AssetInfo AID=\"1\"/></Other>",
         "Can not find 'AssetTable' node in AssetTable."},
        {"no entries", "<AssetTable><Info AID=\"1\"/></AssetTable>",
         "Can not find 'AssetInfo' node in AssetTable."},
        {"not XML", "<AssetTable><AssetInfo AID=\"1\" NWE=\"a\"", "is not XML"},
        {"second table ignored", "<AssetTable/><AssetTable><AssetInfo AID=\"1\"/></AssetTable>",
         "Can not find 'AssetInfo' node"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Register does nothing while an instance exists, so without this release every case after
        // the first would test the first table again.
        AssetTableXMLProvider::Release();
        LogCapture log;
        AssetTableXMLProvider::Register(c.text);
        EXPECT_EQ(log.Count(c.log), 1);
        EXPECT_TRUE(AssetTable::HasAnyProvider());
        EXPECT_EQ(AssetTableXMLProvider::Instance()->AssetInfoCount(), 0);
        // Each text holds an element with AID 1, so a null here shows that nothing was taken over
        // from the bad input.
        EXPECT_FALSE(AssetTable::AssetInfoByAssetID(1));
    }
}

// At a bound the table reads; past the size or entry count it is left empty with a line, and an
// entry with an attribute past its length does not resolve while the others do.
TEST_F(AssetTest, TheXmlTableKeepsItsBounds) {
    // Builds entries with ids 1 to count - 1 and a last one with id 0, whose RPA the caller
    // chooses. entries(2, "D") thus holds ids 1 and 0, and id 0 can be spoiled while id 1 stays
    // good.
    auto entries = [](size_t count, const std::string& lastRpa) {
        std::string text = "<AssetTable>";
        for (size_t i = 1; i < count; ++i) text += Element(std::to_string(i), "RPA=\"D\"");
        return text + Element("0", "RPA=\"" + lastRpa + "\"") + "</AssetTable>";
    };
    // RPA="..." with its name: 3 bytes and the value.
    const std::string atLength(AssetTableXMLProvider::kMaxAttributeBytes - 3, 'd');
    struct Case {
        const char* what;
        std::string text;
        int32_t count;
        bool zeroResolves;
        const char* log;  // nullptr: nothing logged
    };
    // The overlong file holds two good entries and is padded by an XML comment, so only its size
    // can be the reason for refusing it. An overlong attribute costs just its own entry, which is
    // still counted: the count stays 2 while id 0 does not resolve.
    const Case cases[] = {
        {"every bound reached", entries(AssetTableXMLProvider::kMaxEntries, atLength), 20000, true, nullptr},
        {"one entry too many", entries(AssetTableXMLProvider::kMaxEntries + 1, "D"), 0, false,
         "more than 20000 AssetInfo entries; no asset resolves"},
        {"a file too long",
         entries(2, "D") + "<!--" + std::string(AssetTableXMLProvider::kMaxBytes, ' ') + "-->", 0, false,
         "bytes long, more than 4194304; no asset resolves"},
        {"an attribute too long", entries(2, atLength + "d"), 2, false,
         "asset 0 has an attribute of 1025 bytes, more than 1024; it does not resolve"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AssetTableXMLProvider::Release();
        LogCapture log;
        AssetTableXMLProvider::Register(c.text);
        EXPECT_EQ(AssetTableXMLProvider::Instance()->AssetInfoCount(), c.count);
        EXPECT_EQ(AssetTable::AssetInfoByAssetID(0) != nullptr, c.zeroResolves);
        EXPECT_EQ(AssetTable::AssetInfoByAssetID(1) != nullptr, c.count > 0);
        // Where no message is expected, the search is for "AssetTable" and must find nothing.
        EXPECT_EQ(log.Count(c.log ? c.log : "AssetTable"), c.log ? 1 : 0);
    }
}

TEST_F(AssetTest, RegisterWorksOncePerRunAndSitsInTheReadOnlyList) {
    EXPECT_FALSE(AssetTable::AssetInfoByAssetID(1)) << "nothing resolves before the table arrives";
    EXPECT_FALSE(AssetTable::HasAnyProvider());
    UseAssetTable(Element("1", "NWE=\"one\" RPA=\"D\""));
    auto first = AssetTableXMLProvider::Instance();
    // The second table is ignored as a whole: the instance stays the same, id 1 still resolves and
    // id 2 does not.
    UseAssetTable(Element("2", "NWE=\"two\" RPA=\"D\""));
    EXPECT_EQ(AssetTableXMLProvider::Instance(), first);
    EXPECT_TRUE(AssetTable::AssetInfoByAssetID(1));
    EXPECT_FALSE(AssetTable::AssetInfoByAssetID(2));
    // IsRegisterProvider looks only at the writable list, so it answers false for a provider that
    // is registered read-only. The throw below shows that the provider is in the other list.
    EXPECT_FALSE(AssetTable::IsRegisterProvider(first));
    EXPECT_THROW(AssetTable::RegisterReadonlyProvider(first), std::invalid_argument);
}

// Lookup goes through the writable providers first and then the read-only ones, newest first in
// each list, and stops at the first answer. All three providers here know id 5, so the directory
// returned tells which one was asked first.
TEST_F(AssetTest, ProvidersAnswerFromTheLastRegisteredAndWritableFirst) {
    auto readonlyOld = std::make_shared<FixedProvider>(5, "readonly-old");
    auto readonlyNew = std::make_shared<FixedProvider>(5, "readonly-new");
    auto writable = std::make_shared<FixedProvider>(5, "writable");
    AssetTable::RegisterReadonlyProvider(readonlyOld);
    AssetTable::RegisterReadonlyProvider(readonlyNew);
    EXPECT_EQ(AssetTable::AssetInfoByAssetID(5)->ResourceDir(), "readonly-new");
    EXPECT_EQ(readonlyOld->asked, 0);
    AssetTable::RegisterProvider(writable);
    EXPECT_TRUE(AssetTable::IsRegisterProvider(writable));
    // The same id was answered by readonly-new a moment ago, so AssetTable must not hold on to an
    // earlier answer when a provider is added.
    EXPECT_EQ(AssetTable::AssetInfoByAssetID(5)->ResourceDir(), "writable");
    EXPECT_FALSE(AssetTable::AssetInfoByAssetID(6));
    // Both lookups of id 5 stopped before reaching the oldest provider, so this miss is its first
    // question.
    EXPECT_EQ(readonlyOld->asked, 1) << "a miss asks everyone";

    AssetTable::Reload();
    // Reload reaches both lists: three providers, three reloads.
    EXPECT_EQ(readonlyOld->reloads + readonlyNew->reloads + writable->reloads, 3);

    struct Case {
        const char* what;
        std::function<void()> call;
        const char* text;
    };
    // The messages are compared in full, including the provider's ToString, and they differ by
    // list. The unknown provider is a new object, so it is found in neither list.
    const Case cases[] = {
        {"twice writable", [&] { AssetTable::RegisterProvider(writable); },
         "重複註冊 AssetTableProvider : Fixed(writable)"},
        {"twice read-only", [&] { AssetTable::RegisterReadonlyProvider(readonlyOld); },
         "重複註冊唯讀的 AssetTableProvider : Fixed(readonly-old)"},
        {"unregister unknown",
         [&] { AssetTable::UnregisterProvider(std::make_shared<FixedProvider>(1, "x")); },
         "取消註冊 AssetTableProvider : Fixed(x) 但這個提供者尚未註冊"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            // Without this line a call that raises nothing would pass unnoticed.
            ADD_FAILURE() << "no failure raised";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
    }

    // One call removes from either list. As the newer providers go, the older answer for id 5
    // comes back, and after the last one the table is empty.
    AssetTable::UnregisterProvider(writable);
    AssetTable::UnregisterProvider(readonlyNew);
    EXPECT_EQ(AssetTable::AssetInfoByAssetID(5)->ResourceDir(), "readonly-old");
    AssetTable::UnregisterProvider(readonlyOld);
    EXPECT_FALSE(AssetTable::HasAnyProvider());
}

// The XML table is read-only at run time: saving, deleting and searching by keyword throw
// std::logic_error instead of quietly doing nothing.
TEST_F(AssetTest, XmlProviderRefusesChanges) {
    UseAssetTable(Element("1", "NWE=\"one\""));
    auto provider = AssetTableXMLProvider::Instance();
    try {
        provider->Save();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "AssetTableXMLProvider Not Support Save Method.");
    }
    EXPECT_THROW(provider->DeleteAssetInfo(1), std::logic_error);
    EXPECT_THROW(provider->AssetInfosByKeyword("one"), std::logic_error);
    // The refused delete must leave the entry in place.
    EXPECT_TRUE(AssetTable::AssetInfoByAssetID(1));
}
