#pragma once
// SHA-1 digests as 40 lower-case hex digits; the web image cache names its files by the digest
// of the image's address.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace DrelkGame {

class Sha1Hex {
  public:
    // Of the text's UTF-8 bytes (the text is UTF-8 already; no byte-order mark is added).
    static std::string Compute(std::string_view text);
    static std::string Compute(const std::vector<uint8_t>& bytes);
    static std::string Compute(const uint8_t* bytes, size_t count);
};

}  // namespace DrelkGame
