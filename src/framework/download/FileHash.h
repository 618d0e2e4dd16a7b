#pragma once
// Digests of files and bytes as lower-case hex, for checking downloads and updated resources
// before they are used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Framework {

enum class HashAlgorithm { Sha256, Md5 };

const char* HashAlgorithmName(HashAlgorithm algorithm);
// "sha256" or "md5" (any case); nullopt for anything else.
std::optional<HashAlgorithm> ParseHashAlgorithm(std::string_view name);

// Empty when the file cannot be read.
std::string HashFile(const std::string& path, HashAlgorithm algorithm);
std::string HashBytes(std::string_view bytes, HashAlgorithm algorithm);

// Case-insensitive comparison of two hex digests; false when either is empty.
bool SameDigest(std::string_view a, std::string_view b);

// Size of a regular file, or -1 when there is none.
int64_t FileLength(const std::string& path);

}  // namespace Framework
