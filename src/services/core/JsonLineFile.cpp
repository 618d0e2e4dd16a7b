/*
 * Appends JSON lines to a file under the persistent folder, moving the file aside before it would
 * outgrow its limit. Append turns one value into a line and passes it with the current path to
 * AppendText, which makes the folder, rotates, opens and writes. Both return false on failure, and
 * m_Failing limits the log to one line per run of failures.
 */
#include "services/core/JsonLineFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/io/Application.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Log.h"

namespace Services {
namespace fs = std::filesystem;

JsonLineFile::JsonLineFile(std::string fileName, size_t maxBytes)
    : m_FileName(std::move(fileName)), m_MaxBytes(maxBytes) {}

std::string JsonLineFile::Folder() {
    const std::string& root = Engine::Application::persistentDataPath();
    if (root.empty()) return {};
    return (fs::path(root) / "services").string();
}

std::string JsonLineFile::Path() const {
    std::string folder = Folder();
    return folder.empty() ? std::string() : (fs::path(folder) / m_FileName).string();
}

bool JsonLineFile::Append(const nlohmann::json& line) {
    // Invalid UTF-8 is replaced instead of making dump throw, and indent -1 keeps the record on
    // one line.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text.push_back('\n');
    return AppendText(Path(), text);
}

bool JsonLineFile::EndsWithNewline(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return true;
    bool ends = true;
    // Seeking back one byte fails on an empty file, which leaves the answer true.
    if (std::fseek(f, -1, SEEK_END) == 0) ends = std::fgetc(f) == '\n';
    std::fclose(f);
    return ends;
}

bool JsonLineFile::AppendText(const std::string& path, const std::string& text) {
    auto fail = [&](const std::string& why) {
        if (!m_Failing)
            Engine::Log::Error(Engine::Str("service records: cannot write ", m_FileName, ": ", why));
        m_Failing = true;
        return false;
    };
    if (path.empty()) return fail("no persistent folder");
    Engine::SafeFile::MakeFolders(fs::path(path).parent_path().string());
    std::error_code ec;

    auto size = fs::file_size(path, ec);
    // With a limit of 1000, a 950-byte file and a 60-byte text reach 1010, so the file is moved
    // first; an empty file is not, even for an oversized text.
    if (!ec && size > 0 && size + text.size() > m_MaxBytes) fs::rename(path, path + ".1", ec);

    // A link planted under the name is refused, not appended through.
    int fd = Engine::SafeFile::OpenAppend(path);
    if (fd < 0) return fail(std::strerror(errno));
    ssize_t written = ::write(fd, text.data(), text.size());
    // Saved now because close may change errno.
    int writeErrno = errno;
    ::close(fd);
    if (written != static_cast<ssize_t>(text.size()))
        return fail(written < 0 ? std::strerror(writeErrno) : "short write");
    m_Failing = false;
    return true;
}

}  // namespace Services
