#include "foundations/io/FileHashUtil.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/log/Log.h"

namespace DrelkGame {

std::string FileHashUtil::BytesToHex(const uint8_t* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(count * 2, '0');
    for (size_t i = 0; i < count; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 0x0F];
    }
    return out;
}

std::string FileHashUtil::BytesToHex(const std::vector<uint8_t>& bytes) {
    return BytesToHex(bytes.data(), bytes.size());
}

std::optional<std::string> FileHashUtil::BuildFileMd5(const std::string& filePath) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(filePath.c_str(), "rbe"), &std::fclose);
    try {
        if (!file) throw std::runtime_error(filePath + ": " + std::strerror(errno));
        std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
            throw std::runtime_error("MD5 is not available");
        unsigned char chunk[65536];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
            if (EVP_DigestUpdate(ctx.get(), chunk, got) != 1) throw std::runtime_error("MD5 update failed");
        if (std::ferror(file.get())) throw std::runtime_error(filePath + ": read failed");
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) throw std::runtime_error("MD5 final failed");
        return BytesToHex(digest, length);
    } catch (const std::exception& e) {
        Engine::Log::Error(Engine::Str("BuildFileMd5 ", e.what()));
        return std::nullopt;
    }
}

std::optional<std::string> FileHashUtil::BuildBytesMd5(const std::vector<uint8_t>& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Engine::Log::Error("BuildBytesMd5 MD5 failed");
        return std::nullopt;
    }
    return BytesToHex(digest, length);
}

}  // namespace DrelkGame
