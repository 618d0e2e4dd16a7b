#pragma once
// An append-only file of JSON lines in <persistent>/services/, where the local collectors and the
// crash reporter leave what the real services would have sent. Each line goes out in one write, so
// a kill leaves at most a torn last line; past `maxBytes` the file is moved to "<name>.1" (one
// older file kept) so the folder stays bounded.
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace Services {

class JsonLineFile {
  public:
    explicit JsonLineFile(std::string fileName, size_t maxBytes = 1024 * 1024);
    // False when there is no persistent folder or the write failed (logged once until it works).
    bool Append(const nlohmann::json& line);
    // Whole lines (each ending in a line break) appended to `path` in one write, rotating first.
    bool AppendText(const std::string& path, const std::string& text);
    // True also when the file is missing or empty.
    static bool EndsWithNewline(const std::string& path);
    // Where the lines go under the current persistent folder ("" when none is set).
    std::string Path() const;
    void SetMaxBytes(size_t maxBytes) { m_MaxBytes = maxBytes; }

    // <persistent>/services, created on demand; "" when no persistent folder is set.
    static std::string Folder();

  private:
    std::string m_FileName;
    size_t m_MaxBytes;
    bool m_Failing = false;
};

}  // namespace Services
