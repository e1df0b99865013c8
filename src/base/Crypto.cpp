/*
 * Wraps OpenSSL's digests, password hashing, Base64, random bytes and AES-256-GCM in functions on
 * strings of bytes. Sealing puts a new nonce and the tag in front of the encrypted body, and
 * unsealing cuts the same layout apart and gives nothing when the tag does not match. The key for
 * both must be KEY_BYTES long, which is the length that loadKey gives.
 */
#include "base/Crypto.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <cassert>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace qx::crypto {

namespace {

// The length that GCM takes by default, which is why runGcm sets none.
constexpr int NONCE_BYTES = 12;
constexpr int TAG_BYTES = 16;
// Part of what decides a password's hash: after a change, hashes made earlier no longer match.
constexpr int PASSWORD_ROUNDS = 10000;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* in(std::string_view data) { return reinterpret_cast<const unsigned char*>(data.data()); }
unsigned char* out(std::string& data) { return reinterpret_cast<unsigned char*>(data.data()); }
int length(std::string_view data) { return static_cast<int>(data.size()); }

// The hex text is twice the digest's length: 32 characters for MD5 and 64 for SHA-256.
std::string digestHex(const EVP_MD* kind, std::string_view data) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    EVP_Digest(data.data(), data.size(), out(digest), nullptr, kind, nullptr);
    return text::toHex(digest);
}

// Sealing fills in the tag; opening checks it.
std::optional<std::string> runGcm(bool sealing, std::string_view key, std::string_view nonce, std::string_view input,
                                  std::string& tag) {
    // OpenSSL gets only a pointer to the key and reads as many bytes as the cipher needs, so the
    // length has to be right beforehand.
    assert(key.size() == KEY_BYTES);
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size(), '\0');
    int written = 0;
    // The order matters: opening must set the expected tag before the final call, which checks it,
    // while sealing can fetch the tag only after that call. The first failing step ends the chain,
    // and the output is then dropped, so text whose tag did not match never reaches the caller.
    const bool done =
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, in(key), in(nonce), sealing) &&
        (input.empty() || EVP_CipherUpdate(cipher.get(), out(output), &written, in(input), length(input))) &&
        (sealing || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, TAG_BYTES, tag.data())) &&
        EVP_CipherFinal_ex(cipher.get(), out(output) + written, &written) &&
        (!sealing || EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, TAG_BYTES, tag.data()));
    return done ? std::optional(output) : std::nullopt;
}

}  // namespace

std::string md5Hex(std::string_view data) { return digestHex(EVP_md5(), data); }
std::string sha256Hex(std::string_view data) { return digestHex(EVP_sha256(), data); }

// Gives the 32 raw bytes, not hex as the plain digests do.
std::string hmacSha256(std::string_view key, std::string_view data) {
    std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
    HMAC(EVP_sha256(), key.data(), length(key), in(data), data.size(), out(digest), nullptr);
    return digest;
}

std::string passwordHash(std::string_view password, std::string_view salt) {
    std::string digest(KEY_BYTES, '\0');
    PKCS5_PBKDF2_HMAC(password.data(), length(password), in(salt), length(salt), PASSWORD_ROUNDS, EVP_sha256(),
                      length(digest), out(digest));
    return text::toHex(digest);
}

// CRYPTO_memcmp takes equally long wherever the bytes differ, so the time does not tell how much
// of a guess was right. It needs equal lengths, hence the check before it.
bool sameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string base64Encode(std::string_view bytes) {
    // Every three bytes begun take four characters, and EVP_EncodeBlock adds a closing null: 5
    // bytes need 8 + 1. The resize cuts the null off again.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(out(text), in(bytes), length(bytes)));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    text = text::trim(text);
    if (text.empty()) return std::string{};
    std::string bytes(text.size(), '\0');
    const int size = EVP_DecodeBlock(out(bytes), in(text), length(text));
    // EVP_DecodeBlock counts padding as decoded bytes: "QUI=" gives 3, of which 2 are real.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // Malformed text gives -1, which is below even a padding of 0.
    if (size < padding) return {};
    bytes.resize(size - padding);
    return bytes;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Throws, because the buffer would otherwise go out as the zeros it was filled with.
    if (RAND_bytes(out(bytes), length(bytes)) != 1) throw std::runtime_error("the system gives no random bytes");
    return bytes;
}

std::string seal(std::string_view key, std::string_view plain) {
    // A nonce must not be used twice with the same key in GCM, so each call draws its own.
    const std::string nonce = randomBytes(NONCE_BYTES);
    std::string tag(TAG_BYTES, '\0');
    // A failed encryption makes value() throw, so no half-made result is returned.
    const std::string body = runGcm(true, key, nonce, plain, tag).value();
    return nonce + tag + body;
}

std::optional<std::string> unseal(std::string_view key, std::string_view sealed) {
    // Even an empty text seals to 28 bytes. Anything shorter stops here, before substr could throw
    // for a start beyond the end.
    if (sealed.size() < NONCE_BYTES + TAG_BYTES) return {};
    std::string tag(sealed.substr(NONCE_BYTES, TAG_BYTES));
    return runGcm(false, key, sealed.substr(0, NONCE_BYTES), sealed.substr(NONCE_BYTES + TAG_BYTES), tag);
}

// Uses the stored key if its length is right, and makes a new one if the file is absent or holds
// another length. A file that exists but cannot be read throws instead, since a new key could not
// open what the old one sealed.
std::string loadKey(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    if (const auto status = fs::status(file, ignored); fs::exists(status)) {
        // Cleared so that the message below does not name the cause of some earlier failure.
        errno = 0;
        const auto key = fs::is_regular_file(status) ? readFile(file) : std::nullopt;
        if (!key)
            throw std::runtime_error(format("cannot read the key file {}: {}", file.string(),
                                            fs::is_regular_file(status) ? std::strerror(errno) : "it is not a file"));
        if (key->size() == KEY_BYTES) return *key;
        log::warn("the key file {} holds no key, and a new key is made", file.string());
    }
    std::string key = randomBytes(KEY_BYTES);
    // A key that was not kept could open nothing in the next run, so a failed write ends the call.
    if (!writeFile(file, key)) throw std::runtime_error(format("cannot write the key file {}", file.string()));
    return key;
}

}  // namespace qx::crypto
