#include "services/device/SavedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/Application.h"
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
    const std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Engine::Log::Error(Engine::Str("cannot write ", tmp, ": ", std::strerror(errno)));
        return false;
    }
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Engine::Log::Error(Engine::Str("cannot write ", tmp, ": ", std::strerror(errno)));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Engine::Log::Error(Engine::Str("cannot replace ", path, ": ", std::strerror(errno)));
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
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
