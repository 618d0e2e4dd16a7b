// Text layout: a wrapped paragraph of each script the game offers, laid out by a fresh generator
// (so its layout cache does not answer) with the font's glyphs already in the atlas, best fit over
// a Thai paragraph, and a first layout on a font that has drawn nothing yet.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/FontManager.h"
#include "engine/ui/TextGenerator.h"

namespace {

using namespace Engine;

const char* const kParagraphs[] = {
    "Tap three equal tiles to clear them from the board. Clear every tile to win the level, "
    "and keep the slot bar from filling up: seven tiles and the level is lost.",
    "แตะไพ่ที่เหมือนกันสามใบเพื่อเก็บออกจากกระดาน เก็บไพ่ทั้งหมดเพื่อชนะด่าน "
    "และอย่าให้ช่องเก็บไพ่เต็ม น้ำใจของเพื่อนช่วยได้เสมอ ผู้เล่นที่เก่งที่สุด",
    "同じタイルを三つタップしてボードから消しましょう。すべてのタイルを消すとレベルクリアです。"
    "スロットが七つ埋まると負けです。",
    "Ba ô giống nhau sẽ biến mất khỏi bàn. Xóa hết các ô để thắng màn chơi, đừng để thanh chứa đầy.",
};

TextGenerationSettings Settings(const std::shared_ptr<Font>& font, int size) {
    TextGenerationSettings s;
    s.font = font;
    s.fontSize = size;
    s.generationExtents = {400, 600};
    s.horizontalOverflow = HorizontalWrapMode::Wrap;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return s;
}

void BM_TextLayoutWarm(benchmark::State& state) {
    auto font = FontManager::Default();
    const std::string text = kParagraphs[state.range(0)];
    auto s = Settings(font, 28);
    {
        TextGenerator warm;
        warm.Populate(text, s);
    }
    for (auto _ : state) {
        TextGenerator gen;
        gen.Populate(text, s);
        benchmark::DoNotOptimize(gen.vertexCount());
    }
    state.SetLabel(state.range(0) == 0   ? "English"
                   : state.range(0) == 1 ? "Thai"
                   : state.range(0) == 2 ? "Japanese"
                                         : "Vietnamese");
}
BENCHMARK(BM_TextLayoutWarm)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_TextBestFitThai(benchmark::State& state) {
    auto font = FontManager::Default();
    auto s = Settings(font, 28);
    s.resizeTextForBestFit = true;
    s.resizeTextMinSize = 10;
    s.resizeTextMaxSize = 60;
    s.generationExtents = {300, 200};
    s.verticalOverflow = VerticalWrapMode::Truncate;
    for (auto _ : state) {
        TextGenerator gen;
        gen.Populate(kParagraphs[1], s);
        benchmark::DoNotOptimize(gen.vertexCount());
    }
}
BENCHMARK(BM_TextBestFitThai)->Unit(benchmark::kMicrosecond);

void BM_TextFirstLayoutCold(benchmark::State& state) {
    // The default font keeps the fallback files read, so this measures faces and glyphs only.
    auto keep = FontManager::Default();
    const std::string text = kParagraphs[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        auto font = Font::Load("bench", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        font->SetFallbacks({{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", "Sans CJK SC"},
                            {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", ""}});
        state.ResumeTiming();
        TextGenerator gen;
        gen.Populate(text, Settings(font, 28));
        benchmark::DoNotOptimize(gen.vertexCount());
    }
}
BENCHMARK(BM_TextFirstLayoutCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
