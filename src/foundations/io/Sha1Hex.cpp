#include "foundations/io/Sha1Hex.h"

#include <openssl/evp.h>

#include "engine/log/Log.h"
#include "foundations/io/FileHashUtil.h"

namespace DrelkGame {

std::string Sha1Hex::Compute(const uint8_t* bytes, size_t count) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    static const uint8_t kNothing = 0;
    if (EVP_Digest(count ? bytes : &kNothing, count, digest, &length, EVP_sha1(), nullptr) != 1) {
        // Not expected with a working crypto library; an empty name is refused by every cache user.
        Engine::Log::Error("Sha1Hex.Compute: digest failed");
        return std::string();
    }
    return FileHashUtil::BytesToHex(digest, length);
}

std::string Sha1Hex::Compute(std::string_view text) {
    return Compute(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

std::string Sha1Hex::Compute(const std::vector<uint8_t>& bytes) {
    return Compute(bytes.data(), bytes.size());
}

}  // namespace DrelkGame
