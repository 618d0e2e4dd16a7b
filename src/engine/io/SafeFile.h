#pragma once
// Opening files in folders the player's device shares with other programs (the save folder,
// downloads) so that a link planted under the name never carries a write elsewhere: temporary
// files are created fresh (exclusive, no link followed) and appends refuse a link. Below the save
// folder a sub-folder that is a link is refused too (errno ELOOP): nothing is written through it.
#include <cstdio>
#include <string>

namespace Engine {

class SafeFile {
  public:
    // A new, empty file at `path` for writing (a file descriptor, or -1 with errno set). What lies
    // at the name already (a stale temporary from a killed run, or a link) is removed first, never
    // followed.
    static int CreateFresh(const std::string& path, int mode = 0644);
    // The same as a stdio stream ("wb"), or null.
    static std::FILE* CreateFreshStream(const std::string& path);
    // `path` opened for appending (created when missing); -1 when it is a link or cannot be opened.
    static int OpenAppend(const std::string& path, int mode = 0644);
    static std::FILE* OpenAppendStream(const std::string& path);
    // Writes `size` bytes through a fresh "<path><tempSuffix>", flushes it to the disk and renames
    // it over `path`, so a kill leaves the old or the new file. False (errno set, no temporary left)
    // on failure.
    static bool WriteReplacing(const std::string& path, const void* data, size_t size,
                               const std::string& tempSuffix = ".tmp", int mode = 0644);
    static bool WriteReplacing(const std::string& path, const std::string& text,
                               const std::string& tempSuffix = ".tmp") {
        return WriteReplacing(path, text.data(), text.size(), tempSuffix);
    }
    // Makes `dir` and its missing parents for the owner only (0700, whatever the umask lets
    // through); folders that exist keep their mode. False (errno set) when it cannot.
    static bool MakeFolders(const std::string& dir);
};

}  // namespace Engine
