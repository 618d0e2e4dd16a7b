#pragma once
// Small files the local services keep in the persistent folder. A write goes to a temporary name,
// is flushed to disk and renamed over the old file, so a kill leaves either the old or the new one.
#include <string>

namespace Services {

class SavedFile {
  public:
    // <persistent folder>/<name>, or "" when no persistent folder is set.
    static std::string PathInPersistent(const std::string& name);
    static bool Write(const std::string& path, const std::string& text);
    // The same, readable by the owner only (keys).
    static bool WritePrivate(const std::string& path, const std::string& text);
    // False when the file does not exist or cannot be read.
    static bool Read(const std::string& path, std::string& text);
    // Keeps a file that could not be understood beside the original as <path>.bad, so nothing is lost.
    static void KeepAside(const std::string& path);

  private:
    static bool WriteWithMode(const std::string& path, const std::string& text, int mode);
};

}  // namespace Services
