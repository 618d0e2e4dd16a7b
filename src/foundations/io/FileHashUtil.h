#pragma once
// MD5 fingerprint of a file (the level archive's folder name) and the hex form of digests.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace DrelkGame {

class FileHashUtil {
  public:
    // 32 lower-case hex digits of the file's MD5; nullopt after an error log "BuildFileMd5 ..."
    // when the file cannot be read.
    static std::optional<std::string> BuildFileMd5(const std::string& filePath);
    // The same of bytes in memory.
    static std::optional<std::string> BuildBytesMd5(const std::vector<uint8_t>& bytes);
    // Two lower-case hex digits per byte, in order, no separators.
    static std::string BytesToHex(const std::vector<uint8_t>& bytes);
    static std::string BytesToHex(const uint8_t* bytes, size_t count);
};

}  // namespace DrelkGame
