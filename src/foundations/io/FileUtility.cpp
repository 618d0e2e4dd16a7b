#include "foundations/io/FileUtility.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/io/SafeFile.h"

namespace DrelkGame {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw fs::filesystem_error(what, fs::path(path), std::error_code(error, std::generic_category()));
}

template <class Buffer>
Buffer ReadWhole(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rbe");
    if (!f) Fail("cannot open for reading", path, errno);
    Buffer out;
    char chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + got);
    bool failed = std::ferror(f) != 0;
    int error = errno;
    std::fclose(f);
    if (failed) Fail("read failed", path, error ? error : EIO);
    return out;
}

}  // namespace

bool FileUtility::Exists(const std::string& path) {
    std::error_code ec;
    auto status = fs::status(path, ec);
    return !ec && fs::exists(status) && !fs::is_directory(status);
}

bool FileUtility::Delete(const std::string& path) {
    if (!Exists(path)) return false;
    fs::remove(path);
    return true;
}

void FileUtility::Copy(const std::string& sourcePath, const std::string& targetPath) {
    fs::copy_file(sourcePath, targetPath, fs::copy_options::none);
}

DateTime FileUtility::GetLastWriteTime(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) Fail("cannot read the file's time", path, errno);
    int64_t micros = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000 + st.st_mtim.tv_nsec / 1000;
    return DateTime::FromUnixMicrosLocal(micros);
}

std::string FileUtility::ReadAllText(const std::string& path) {
    return ReadWhole<std::string>(path);
}

std::vector<uint8_t> FileUtility::ReadAllBytes(const std::string& path) {
    return ReadWhole<std::vector<uint8_t>>(path);
}

void FileUtility::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    WriteAllBytes(path, bytes.data(), bytes.size());
}

void FileUtility::WriteAllBytes(const std::string& path, const void* data, size_t size) {
    std::string temp = path + ".writing";
    std::FILE* f = Engine::SafeFile::CreateFreshStream(temp);
    if (!f) Fail("cannot open for writing", path, errno);
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    int error = errno;
    ok = std::fflush(f) == 0 && ok;
    if (std::fclose(f) != 0) ok = false;
    std::error_code ec;
    if (!ok) {
        fs::remove(temp, ec);
        Fail("write failed", path, error ? error : EIO);
    }
    fs::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw fs::filesystem_error("cannot replace the file", fs::path(path), ec);
    }
}

}  // namespace DrelkGame
