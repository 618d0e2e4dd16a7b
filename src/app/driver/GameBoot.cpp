#include "app/driver/GameBoot.h"

#include "engine/io/Application.h"
#include "services/core/ServiceSettings.h"

namespace DrelkGame {

bool GameBoot::Boot(const DriverOptions&) {
    Services::ServiceSettings::LoadFile(Engine::Application::dataPath() + "/config/services.json");
    return true;
}

void GameBoot::Shutdown() {}

}  // namespace DrelkGame
