#include "engine/io/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace Engine {
namespace {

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
