// Every Thai text of the dictionary, wrapped narrow in the Thai font, starts its lines only after a
// space or a line feed or where libthai starts a word: never inside a word nor inside a cluster.
#include <gtest/gtest.h>

#include "engine/io/Application.h"
#include "engine/ui/FontManager.h"
#include "settings/localization/CsvLocalizationHelper.h"
#include "settings/localization/SupportedLanguages.h"
#include "support/EngineTest.h"
#include "support/TextFile.h"
#include "support/ThaiBreaks.h"

using namespace DrelkGame;

namespace {

class ThaiLineBreakTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousData = Engine::Application::dataPath();
        Engine::Application::SetDataPath(DRELK_DATA);
        Engine::FontManager::Clear();
    }
    void TearDown() override {
        Engine::FontManager::Clear();
        Engine::Application::SetDataPath(previousData);
        EngineTest::TearDown();
    }
    std::string previousData;
};

TEST_F(ThaiLineBreakTest, DictionaryLinesBreakAtThaiWordsInNarrowWidths) {
    std::string text =
        TestSupport::ReadText(std::string(DRELK_DATA) + "/localization/" +
                              SupportedLanguages::DictionaryName(Framework::Language::Thai) + ".csv");
    CsvLocalizationHelper::Entries entries;
    std::string error;
    ASSERT_TRUE(CsvLocalizationHelper::ParseEntries(text, entries, error)) << error;
    Engine::TextGenerationSettings s;
    s.font = Engine::FontManager::Get(SupportedLanguages::thai);
    ASSERT_TRUE(s.font);
    s.fontSize = 40;
    s.pivot = {0, 0};
    s.verticalOverflow = Engine::VerticalWrapMode::Overflow;
    int lines = 0, wordBreaks = 0;
    for (const auto& [key, value] : entries) {
        std::u16string units = Engine::Utf8ToUtf16(value);
        // Tags would shift the indices; the two texts with colour tags are wrapped like the others.
        if (value.find('<') != std::string::npos ||
            std::none_of(units.begin(), units.end(), TestSupport::ThaiLetter))
            continue;
        const std::set<int> allowed = TestSupport::AllowedLineStarts(units);
        s.horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
        s.generationExtents = {0, 4000};
        const float widest = TestSupport::WidestPiece(units, s);
        s.horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
        for (float width : {widest + 1, widest * 1.5f, widest * 2.5f}) {
            s.generationExtents = {width, 4000};
            Engine::TextGenerator gen;
            ASSERT_TRUE(gen.Populate(value, s));
            for (const Engine::UILineInfo& line : gen.lines()) {
                EXPECT_TRUE(allowed.contains(line.startCharIdx))
                    << key << " breaks inside a word at unit " << line.startCharIdx << " at width " << width;
                ++lines;
                int at = line.startCharIdx;
                wordBreaks += at > 0 && units[size_t(at) - 1] != u' ' && units[size_t(at) - 1] != u'\n';
            }
        }
    }
    EXPECT_GT(lines, 1000);
    // Most Thai texts run words together: the breaks fall between them, not only at spaces.
    EXPECT_GT(wordBreaks, 200);
}

}  // namespace
