#pragma once
// What the reward row and grid tests share: the engine's and the reward cell's components, the
// coin's icon from the flight atlas (no other item icon loads), and reward cell templates.
#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIAssetResolver.h"
#include "home/RewardItemCellV1.h"
#include "support/PlayerTestFixture.h"

class RewardCellTest : public PlayerTest {
  protected:
    void TearDown() override {
        Engine::UIAssetResolver::SetSpriteResolver(nullptr);
        PlayerTest::TearDown();
    }
    void AfterStart() override {
        Engine::Application::SetDataPath(DRELK_DATA);
        Engine::RegisterEngineComponents();
        Engine::ComponentRegistry::Register<DrelkGame::RewardItemCellV1>("RewardItemCellV1");
        Engine::UIAssetResolver::SetSpriteResolver(
            [](const std::string& key) -> std::shared_ptr<Engine::Sprite> {
                return key == "Sprites/Item/IconM/Coin"
                           ? Engine::SpriteAtlas::GetSprite("atlas/Flight", "coin")
                           : nullptr;
            });
    }
    // A cell template below `parent` (none: a root of its own): an icon, an amount and, when
    // asked, the infinite mark.
    static DrelkGame::RewardItemCellV1* CellTemplate(const std::string& name, Engine::Transform* parent,
                                                     bool infinite) {
        Engine::GameObject* temp = Engine::GameObject::CreateUI(name, parent);
        Engine::GameObject::CreateUI("Icon", temp->transform())->AddComponent<Engine::Image>();
        Engine::GameObject::CreateUI("Num", temp->transform())->AddComponent<Engine::Text>();
        if (infinite) Engine::GameObject::CreateUI("Infinite", temp->transform());
        return temp->AddComponent<DrelkGame::RewardItemCellV1>();
    }
};
