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
    return WriteWithMode(path, text, 0644);
}

bool SavedFile::WritePrivate(const std::string& path, const std::string& text) {
    return WriteWithMode(path, text, 0600);
}

bool SavedFile::WriteWithMode(const std::string& path, const std::string& text, int mode) {
    if (path.empty()) return false;
    Engine::SafeFile::MakeFolders(fs::path(path).parent_path().string());
    // The temporary is created fresh: a link planted under its name is replaced, never written through.
    if (!Engine::SafeFile::WriteReplacing(path, text.data(), text.size(), ".tmp", mode)) {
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
    std::string text;
    // Written fresh and renamed over "<path>.bad": a link planted there is replaced, so the
    // damaged bytes never go where the link points.
    if (!Read(path, text) || !Engine::SafeFile::WriteReplacing(path + ".bad", text, ".tmp"))
        Engine::Log::Warning(Engine::Str("cannot keep a copy of ", path, ": ", std::strerror(errno)));
}

}  // namespace Services
