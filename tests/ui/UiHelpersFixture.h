#pragma once
// A 1080 x 2160 screen with one canvas and the shipped flight layer, on the manual clock. Sounds
// that the UI plays are recorded with the game time they played at.
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "shell/ui/UISound.h"
#include "support/UiTestFixture.h"
#include "ui/UiComponents.h"
#include "ui/effects/TrailPlayUI.h"

class UiHelpersTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Engine::Screen::SetSize(1080, 2160);
        Engine::RegisterEngineComponents();
        DrelkGame::RegisterUiComponents();
        Engine::Application::SetDataPath(DRELK_DATA);
        DrelkGame::UISound::SetPlayer([this](int id) { sounds.emplace_back(id, Engine::Time::time()); });
        canvas = MakeCanvas("Canvas", 0, 1.0f);
        layer = DrelkGame::TrailPlayUI::CreateLayer(canvas->transform());
        ASSERT_NE(layer, nullptr);
    }
    void TearDown() override {
        DrelkGame::UISound::SetPlayer(nullptr);
        UiTest::TearDown();
    }

    // A node of the canvas centred at (x, y) canvas units from the lower-left corner.
    Engine::GameObject* Node(const std::string& name, float x, float y, float size = 100) {
        return MakeImage(name, canvas, Engine::Rect(x - size / 2, y - size / 2, size, size));
    }
    void Seconds(double s) { Engine::Runtime::RunSeconds(s); }
    // Live objects under the flight layer's template node, templates included.
    size_t TemplateNodeChildren() const {
        return layer->Template("Templates") ? layer->Template("Templates")->childCount() : 0;
    }

    Engine::GameObject* canvas = nullptr;
    DrelkGame::TrailPlayUI* layer = nullptr;
    std::vector<std::pair<int, float>> sounds;
};
