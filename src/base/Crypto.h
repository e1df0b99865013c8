// Digests, encodings and sealing. Bytes travel in std::string; text::toHex makes them readable.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qx::crypto {

std::string md5Hex(std::string_view data);
std::string sha256Hex(std::string_view data);
std::string hmacSha256(std::string_view key, std::string_view data);
// A slow, salted digest for storing passwords.
std::string passwordHash(std::string_view password, std::string_view salt);
// Takes the same time wherever the two differ.
bool sameSecret(std::string_view a, std::string_view b);

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

std::string randomBytes(std::size_t count);

inline constexpr std::size_t KEY_BYTES = 32;
// AES-GCM. Opening gives nothing for another key or altered data.
std::string seal(std::string_view key, std::string_view plain);
std::optional<std::string> unseal(std::string_view key, std::string_view sealed);

// The key kept in a file of its own, for the user alone: made when the file is missing, and made anew when the file
// holds no key, since what was sealed under a broken key is lost anyway. A file that is there but cannot be read
// throws rather than be replaced, which would lose everything sealed under it.
std::string loadKey(const std::filesystem::path& file);

}  // namespace qx::crypto
