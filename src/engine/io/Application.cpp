#include "engine/io/Application.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"

// The pause, focus and quit notifications live in engine/core/ApplicationEvents.cpp.

namespace Engine {
namespace fs = std::filesystem;

bool Application::SetPersistentDataPath(std::string path) {
    std::error_code ec;
    fs::path dir(path);
    fs::path tmp = dir / "tmp";
    // The player's own folders: nobody else on the machine reads or plants files in them.
    if (!SafeFile::MakeFolders(tmp.string()) || !fs::is_directory(tmp, ec)) {
        Log::Error(
            Str("application: cannot create the persistent folder ", path, ": ", std::strerror(errno)));
        return false;
    }
    s_PersistentPath = dir.string();
    s_TempPath = tmp.string();
    return true;
}

std::string Application::DefaultPersistentPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is not to be trusted; the desktop conventions say to ignore it.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "drelk").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "drelk").string();
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return ((ec ? fs::path(".") : cwd) / "save").string();
}

std::string Application::DefaultDataPath(const std::string& executablePath) {
    std::error_code ec;
    fs::path exe(executablePath);
    // Started through PATH the name has no folder; ask the system where we are.
    if (!exe.has_parent_path()) {
        fs::path self = fs::read_symlink("/proc/self/exe", ec);
        if (!ec) exe = self;
    }
    if (exe.has_parent_path()) {
        fs::path beside = exe.parent_path() / "data";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return "data";
}

}  // namespace Engine
