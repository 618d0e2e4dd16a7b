// The tile board with 150 tiles (budgets: loading a level under 5 ms; a frame's board logic, with
// the cover update after a tap, the pointer query and the bar test, under 0.3 ms; drawing the
// board with its bar, HUD and two tiles in flight at 450 x 975 under 4 ms on 8 threads).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/render/RenderSources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "match/board/LevelInfo.h"
#include "match/board/RecycleBin.h"
#include "match/board/TileGameScene.h"
#include "match/board/TileItem.h"
#include "match/board/TileTypeAssignment.h"

namespace {

using namespace DrelkGame;

// Six layers of a 5 x 5 pyramid-ish stack: 150 tiles, all random slots, 20 faces.
LevelInfo BigLevel() {
    LevelInfo l;
    for (int layer = 0; layer < 6; ++layer)
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < 5; ++r) {
                // Odd layers are shifted by half the spacing both ways, so their tiles lie across
                // the corners of those below. Layer 1, c 2, r 3 gives x 450, z 500, y 1.
                l.x.push_back(200 + c * 100 + (layer % 2) * 50);
                l.z.push_back(150 + r * 100 + (layer % 2) * 50);
                l.y.push_back(layer);
                l.map.push_back(-1);
            }
    for (int f = 1; f <= 20; ++f) l.randomType.push_back(f);
    return l;
}

// Sets up a playable scene by hand and takes it down again when it goes out of scope. The clock,
// the runtime, the screen size and gameStart are global, so only one Board may exist at a time.
struct Board {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    // Made through the runtime and not deleted here; use it only while this Board lives.
    TileGameScene* scene = nullptr;

    explicit Board(int w, int h) {
        Engine::SetCurrentClock(clock);
        Engine::Runtime::SetManualStep(1.0 / 45.0);
        Engine::Runtime::Reset();
        Engine::RegisterEngineComponents();
        Engine::Application::SetDataPath(DRELK_DATA);
        Engine::Screen::SetSize(w, h);
        Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Engine::Camera>()->SetOrthographicSize(11.9f);
        Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1125, 2436});
        scene = Engine::GameObject::Create("TileGameScene")->AddComponent<TileGameScene>();
        scene->boardEntering = true;
        TileGameScene::gameStart = true;
        scene->recycleBin->Init(0);
        scene->FitCamera();
        // CreateTiles takes no arguments, so the level, its faces and the grid must be in the
        // scene first. The assignment in turn needs the level and randomList.
        scene->levelInfo = BigLevel();
        scene->randomList = scene->levelInfo->randomType;
        scene->goldType =
            scene->assignment.AssignTileTypes(*scene->levelInfo, scene->randomList, {}, scene->random);
        scene->tilePosList = scene->layout.BuildGrid();
        scene->CreateTiles();
        // At 1/45 s a frame this is about 5.6 s of game time, passed without waiting for it.
        Engine::Runtime::RunFrames(250);  // the entrance ends
    }
    ~Board() {
        // The runtime is reset while the manual clock is still the current one.
        Engine::Runtime::Reset();
        Engine::SetCurrentClock(nullptr);
    }
};

// Times the work from JSON text to a board ready for play. The scene and its tile objects are made
// once by Board and reused, so creating them is not in the figure.
void BM_LoadLevel150(benchmark::State& state) {
    const std::string text = BigLevel().ToJson();
    Board board(450, 975);
    TileGameScene& s = *board.scene;
    for (auto _ : state) {
        auto info = LevelInfo::FromJson(text);
        benchmark::DoNotOptimize(info->Validate());
        // From here the level is reached through the scene; info has been moved from.
        s.levelInfo = std::move(info);
        s.randomList = s.levelInfo->randomType;
        s.goldType = s.assignment.AssignTileTypes(*s.levelInfo, s.randomList, {}, s.random);
        for (TileItem* t : s.tileItems) t->ResetItem();
        // Placing: every tile set up again from the pool at its grid place.
        const LevelInfo& l = *s.levelInfo;
        // Both bounds are needed: the tiles come from the scene and the slots from the level just
        // read, and nothing here ties their numbers together.
        for (size_t i = 0; i < s.tileItems.size() && i < l.map.size(); ++i) {
            TileItem* t = s.tileItems[i];
            // The layer and the face go in one higher than the level stores them: layer 0 becomes
            // 1, and a slot left at -1 would become 0.
            t->UpdateData(l.y[i] + 1, l.map[i] + 1, l.x[i], l.z[i]);
            t->originalPos = s.layout.TilePosition(l.x[i], l.z[i]);
            t->transform()->SetPosition(t->originalPos);
        }
        // Called once after the loop, since whether a tile is covered depends on where the others
        // lie.
        s.UpdateSceneTile();
    }
    state.counters["tiles"] = double(s.tileItems.size());
}
BENCHMARK(BM_LoadLevel150)->Unit(benchmark::kMillisecond);

void BM_BoardLogicFrame150(benchmark::State& state) {
    Board board(450, 975);
    TileGameScene& s = *board.scene;
    // A tile from the middle of the list gives the pointer query a point on the board instead of
    // empty ground.
    TileItem* probe = s.tileItems[s.tileItems.size() / 2];
    const Engine::Vector3 at = probe->originalPos;
    for (auto _ : state) {
        s.UpdateSceneTile();  // the cover update after a tap
        benchmark::DoNotOptimize(Engine::Physics2D::OverlapPointAll({at.x, at.y}));
        benchmark::DoNotOptimize(s.recycleBin->IsFull());
        s.UpdateGoldTile();
    }
    state.counters["tiles"] = double(s.tileItems.size());
}
BENCHMARK(BM_BoardLogicFrame150)->Unit(benchmark::kMicrosecond);

// Whole engine frames with no tap, to set beside the board logic alone. Nothing is drawn here;
// BM_DrawBoard150 measures that.
void BM_EngineFrame150(benchmark::State& state) {
    Board board(450, 975);
    for (auto _ : state) Engine::Runtime::Frame();
}
BENCHMARK(BM_EngineFrame150)->Unit(benchmark::kMicrosecond);

// Args: width, height, threads (0 = the renderer's bands, 8 on this machine's default).
void BM_DrawBoard150(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    Board board(w, h);
    TileGameScene& s = *board.scene;
    // Five tiles in the bar, two in flight.
    for (int i = 0; i < 7; ++i) {
        // The tile leaves the board's list before the bar takes it, so the later cover update no
        // longer counts it. Seven taken from 150 leave 143.
        TileItem* t = s.tileItems.back();
        s.tileItems.pop_back();
        t->RiseLayer();
        s.recycleBin->AddTile(t, false, nullptr);
        // The first five get 20 frames each, about 0.44 s, to land. The last two get none between
        // them, only the two frames after the loop, so they are still on their way when drawn.
        if (i < 5) Engine::Runtime::RunFrames(20);
    }
    Engine::Runtime::RunFrames(2);
    s.UpdateSceneTile();
    Engine::OffscreenTarget target(w, h);
    Engine::Renderer renderer;
    renderer.SetMaxThreads(int(state.range(2)));
    for (auto _ : state) {
        // The list is collected anew in each pass, so its cost is part of the time. No frame runs
        // in the loop, so the picture stays the same.
        Engine::DrawList list;
        Engine::RenderSources::Collect(list, w, h);
        renderer.Render(list, target, Engine::Color32(0, 0, 0, 255));
        benchmark::DoNotOptimize(target.pixels().data());
    }
    state.counters["commands"] = double(renderer.lastStats().commands);
}
// Wall time, because the drawing is spread over threads whose CPU time the main thread's count
// would miss. The single-thread row shows what the threads gain, and the last has four times the
// pixels.
BENCHMARK(BM_DrawBoard150)
    ->Args({450, 975, 8})
    ->Args({450, 975, 1})
    ->Args({900, 1950, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
