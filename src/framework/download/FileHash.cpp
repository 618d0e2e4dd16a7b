/*
 * Computes MD5 or SHA-256 digests as lower-case hex through OpenSSL's EVP calls, and offers the
 * digest comparison and file length that go with them. Whether the data comes from memory or a
 * file, a context is set up, fed and then closed by Finish. A failure on the way gives an empty
 * string, which SameDigest treats as matching nothing.
 */
#include "framework/download/FileHash.h"

#include <openssl/evp.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace Framework {

namespace {

// Any value other than Md5 selects SHA-256.
const EVP_MD* Digest(HashAlgorithm algorithm) {
    return algorithm == HashAlgorithm::Md5 ? EVP_md5() : EVP_sha256();
}

struct ContextDeleter {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

std::string Hex(const unsigned char* data, unsigned int size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: the byte 0xAF becomes "af".
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 15]);
    }
    return out;
}

std::string Finish(EVP_MD_CTX* ctx) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(ctx, md, &size) != 1) return {};
    return Hex(md, size);
}

}  // namespace

const char* HashAlgorithmName(HashAlgorithm algorithm) {
    return algorithm == HashAlgorithm::Md5 ? "md5" : "sha256";
}

// Case is ignored but spelling is not: "SHA256" is accepted, "sha-256" gives nullopt.
std::optional<HashAlgorithm> ParseHashAlgorithm(std::string_view name) {
    std::string lower;
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "sha256") return HashAlgorithm::Sha256;
    if (lower == "md5") return HashAlgorithm::Md5;
    return std::nullopt;
}

std::string HashBytes(std::string_view bytes, HashAlgorithm algorithm) {
    Context ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), Digest(algorithm), nullptr) != 1) return {};
    if (EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1) return {};
    return Finish(ctx.get());
}

std::string HashFile(const std::string& path, HashAlgorithm algorithm) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    Context ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), Digest(algorithm), nullptr) != 1) return {};
    std::vector<char> buffer(64 * 1024);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // A short last block sets eof and fail yet still delivers bytes, so gcount decides what is
        // hashed: 100000 bytes come as 65536 and then 34464.
        std::streamsize got = in.gcount();
        if (got > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<size_t>(got)) != 1) return {};
    }
    // Reaching the end also stops the loop; bad() marks a real read error, where a digest of only
    // part of the file must not be returned.
    if (in.bad()) return {};
    return Finish(ctx.get());
}

bool SameDigest(std::string_view a, std::string_view b) {
    // An empty a is refused so that a failed hash does not equal an empty expectation.
    if (a.empty() || a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int64_t FileLength(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return -1;
    auto size = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

}  // namespace Framework
