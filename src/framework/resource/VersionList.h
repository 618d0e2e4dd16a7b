#pragma once
// The list of updatable files: what each file in the read-write folder must be before it is used.
//
//   { "version": 12,
//     "files": [ { "name": "tables/Scene.bytes", "length": 2048,
//                  "sha256": "<64 hex digits>",        (or "md5": "<32 hex digits>")
//                  "version": 3,                         (optional, default 0)
//                  "uri": "https://..." } ] }            (optional; else base address + name)
//
// Names are relative paths inside the resource folder. An entry whose name would leave the folder
// ("../", absolute, backslashes), or that lacks its length or digest, is refused with a log line
// and left out; the rest of the list stays usable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/download/FileHash.h"

namespace Framework {

struct VersionFile {
    std::string name;
    int64_t length = -1;
    HashAlgorithm algorithm = HashAlgorithm::Sha256;
    std::string hash;
    int version = 0;
    std::string uri;

    bool operator==(const VersionFile&) const = default;
};

class VersionList {
  public:
    int Version() const { return m_Version; }
    void SetVersion(int version) { m_Version = version; }
    const std::vector<VersionFile>& Files() const { return m_Files; }
    const VersionFile* Find(std::string_view name) const;
    // Adds the entry or replaces the one of the same name.
    void Add(VersionFile file);

    // nullopt (with `error`) when the text is not a list at all; bad entries are dropped.
    static std::optional<VersionList> Parse(std::string_view json, const std::string& nameForMessages,
                                            std::string* error = nullptr);
    static std::optional<VersionList> LoadFile(const std::string& path, std::string* error = nullptr);
    std::string ToJson() const;
    // Written to a temporary name and renamed over `path`.
    bool SaveFile(const std::string& path, std::string* error = nullptr) const;

    // The entries of `remote` that `local` lacks or has with another version, length or digest.
    static std::vector<VersionFile> Changed(const VersionList* local, const VersionList& remote);
    // Whether the file at `path` has the entry's length and digest.
    static bool Verify(const VersionFile& file, const std::string& path, std::string* why = nullptr);

  private:
    int m_Version = 0;
    std::vector<VersionFile> m_Files;
};

}  // namespace Framework
