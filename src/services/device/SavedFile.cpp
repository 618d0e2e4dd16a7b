#include "services/device/SavedFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"

namespace Services {
namespace fs = std::filesystem;

std::string SavedFile::PathInPersistent(const std::string& name) {
    const std::string& dir = Engine::Application::persistentDataPath();
    if (dir.empty()) return {};
    return (fs::path(dir) / name).string();
}

bool SavedFile::Write(const std::string& path, const std::string& text) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // The temporary is created fresh: a link planted under its name is replaced, never written through.
    if (!Engine::SafeFile::WriteReplacing(path, text, ".tmp")) {
        Engine::Log::Error(Engine::Str("cannot write ", path, ": ", std::strerror(errno)));
        return false;
    }
    return true;
}

bool SavedFile::Read(const std::string& path, std::string& text) {
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return false;
    text = ss.str();
    return true;
}

void SavedFile::KeepAside(const std::string& path) {
    std::error_code ec;
    fs::copy_file(path, path + ".bad", fs::copy_options::overwrite_existing, ec);
    if (ec) Engine::Log::Warning(Engine::Str("cannot keep a copy of ", path, ": ", ec.message()));
}

}  // namespace Services
