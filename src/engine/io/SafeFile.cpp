#include "engine/io/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/io/Application.h"

namespace Engine {
namespace {
namespace fs = std::filesystem;

// A folder between the save folder and the last name of `path` that is a link: a link planted
// there would carry the write elsewhere. Only the save folder's own sub-folders count; the save
// folder itself may be a link its player made.
bool ThroughLinkedFolder(const std::string& path) {
    const std::string& save = Application::persistentDataPath();
    if (save.empty() || path.empty()) return false;
    const fs::path root = fs::path(save).lexically_normal();
    const fs::path rel = fs::path(path).lexically_normal().lexically_relative(root);
    if (rel.empty() || *rel.begin() == "..") return false;
    fs::path built = root;
    auto part = rel.begin();
    for (auto next = std::next(part); next != rel.end() && !next->empty(); part = next++) {
        built /= *part;
        struct stat st;
        if (::lstat(built.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return true;
    }
    return false;
}

bool Refused(const std::string& path) {
    if (!ThroughLinkedFolder(path)) return false;
    errno = ELOOP;  // callers say "too many levels of symbolic links" with the path
    return true;
}

constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

std::FILE* AsStream(int fd, const char* mode) {
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) {
        int e = errno;
        ::close(fd);
        errno = e;
    }
    return f;
}

}  // namespace

int SafeFile::CreateFresh(const std::string& path, int mode) {
    if (Refused(path)) return -1;
    int fd = ::open(path.c_str(), kCreateFlags, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
    // unlink removes a link itself, not what it points at. A folder under the name stays.
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
    return ::open(path.c_str(), kCreateFlags, mode);
}

bool SafeFile::MakeFolders(const std::string& dir) {
    if (dir.empty()) return true;
    if (Refused((fs::path(dir) / "x").string())) return false;
    std::filesystem::path built;
    for (const auto& part : std::filesystem::path(dir)) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) == 0) {
            // The umask may have taken bits; a new folder is the owner's alone either way.
            ::chmod(built.c_str(), 0700);
            continue;
        }
        if (errno != EEXIST) return false;
    }
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

std::FILE* SafeFile::CreateFreshStream(const std::string& path) {
    return AsStream(CreateFresh(path), "wb");
}

int SafeFile::OpenAppend(const std::string& path, int mode) {
    if (Refused(path)) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, mode);
}

std::FILE* SafeFile::OpenAppendStream(const std::string& path) {
    return AsStream(OpenAppend(path), "ab");
}

bool SafeFile::WriteReplacing(const std::string& path, const void* data, size_t size,
                              const std::string& tempSuffix, int mode) {
    const std::string tmp = path + tempSuffix;
    int fd = CreateFresh(tmp, mode);
    if (fd < 0) return false;
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    bool ok = true;
    while (ok && done < size) {
        ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    int e = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        errno = e;
        return false;
    }
    // Make the rename itself durable.
    std::string folder = std::filesystem::path(path).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace Engine
