#pragma once
// Text assets read as JSON models. For now only LoadJsonText, the one the other areas call.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

namespace DrelkGame::MatchGame::Core {

class FileUtils {
  public:
    // A new T read from the JSON text; null when the text is JSON null. Text that is not JSON, or
    // that does not fit T, throws nlohmann::json::exception.
    template <class T>
    static std::shared_ptr<T> LoadJsonText(std::string_view text) {
        nlohmann::json j = nlohmann::json::parse(text);
        if (j.is_null()) return nullptr;
        return std::make_shared<T>(j.get<T>());
    }
};

}  // namespace DrelkGame::MatchGame::Core
