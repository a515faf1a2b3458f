#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Hashes, encodings and the symmetric cipher. Byte strings are carried in std::string
// (texts are their UTF-8 bytes). Nothing here throws; failures read as nullopt / empty.
namespace platform {

// MD5 of the bytes as 32 lowercase hex digits.
std::string Md5Hex(std::string_view data);
// The raw 16-byte MD5 digest.
std::vector<uint8_t> Md5Digest(std::string_view data);

// Standard alphabet with '=' padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// nullopt for any text that is not canonical padded base64 (bad characters, bad length,
// misplaced padding, whitespace); never a partial result.
std::optional<std::string> Base64Decode(std::string_view text);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// PBKDF2 with HMAC-SHA1 (RFC 2898). Empty on failure (iterations < 1, length 0).
std::vector<uint8_t> Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                                    size_t length);

// AES-256 in CBC mode with PKCS#7 padding. nullopt when the key is not 32 bytes, the iv not
// 16 bytes, or (decrypting) the cipher text is not whole blocks or its padding is bad.
std::optional<std::string> Aes256CbcEncrypt(std::string_view key, std::string_view iv, std::string_view plaintext);
std::optional<std::string> Aes256CbcDecrypt(std::string_view key, std::string_view iv, std::string_view ciphertext);

}  // namespace platform
