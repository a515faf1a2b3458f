/*
 * Checks digests, Base64, UTF-8 validation, key derivation and AES-256-CBC, mostly against
 * published vectors and otherwise by round trips and bad input. Binary values travel in
 * std::string or byte vectors, and the two hex helpers turn them into readable text and back.
 * Functions that can refuse their input return an optional, so the tests keep an empty result
 * apart from a failed one. Key derivation instead signals unusable arguments with an empty vector.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"

using namespace platform;

namespace {

// Writes the high four bits first, so the byte 0xaf becomes "af".
std::string Hex(const std::vector<uint8_t>& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) s += {kHex[b >> 4], kHex[b & 15]};
    return s;
}

// Takes two digits at a time, so "603d" gives the bytes 0x60 and 0x3d. A last digit without a
// partner is dropped. The result may hold zero bytes, as the iv below does.
std::string Unhex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// Goes through uint8_t because a plain char may be negative from 0x80 up, and shifting that would
// index outside the digit table.
std::string Hex(std::string_view bytes) { return Hex(std::vector<uint8_t>(bytes.begin(), bytes.end())); }

}  // namespace

TEST(Crypto, Md5KnownAnswers) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // The raw digest must be the same 16 bytes that Md5Hex spells out.
    EXPECT_EQ(Hex(Md5Digest("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crypto, Base64Rfc4648Vectors) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        // Wrapped in an optional so that "" must decode to an empty string and not to nullopt.
        EXPECT_EQ(Base64Decode(encoded), std::optional<std::string>(plain)) << encoded;
    }
    // 24 one bits split into four groups of 63, the last digit of the alphabet.
    EXPECT_EQ(Base64Encode("\xff\xff\xff"), "////");
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    // Covers every byte value, zero included. 256 bytes leave one over after 85 groups of three,
    // so the two-character padding is used as well.
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Crypto, Base64BadInputFailsWhole) {
    const char* bad[] = {
        "Zg",        // missing padding
        "Zg=",       // short padding
        "Z===",      // one digit cannot make a byte
        "Zm9v!A==",  // not in the alphabet
        "Zm 9v",     // whitespace
        "Zm9v\n",    // line break
        "=Zm9",      // padding first
        "Zg==Zg==",  // padding in the middle
        "Zh==",      // dropped bits not zero
        "Zm9=",      // dropped bits not zero
        "Zm-_",      // URL-safe alphabet
        "~~~~",      // "/" swapped for "~"
    };
    // One fault refuses the whole text: "Zm9v!A==" begins with a good group for "foo", yet nothing
    // of it is returned.
    for (const char* text : bad) EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

TEST(Crypto, Utf8Validation) {
    // The strings carry their own length, so the zero byte in "a\0b" is part of the text and
    // counts as valid.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"\xc3\xa9\xe2\x82\xac\xf0\x9f\x9a\x9a", true},  // é € and a 4-byte character
        {"\xf4\x8f\xbf\xbf", true},                      // U+10FFFF
        {std::string("a\0b", 3), true},
        {"\xff", false},
        {"\x80", false},              // lone continuation
        {"\xc3", false},              // truncated
        {"\xe2\x82", false},          // truncated
        {"\xc0\xaf", false},          // overlong '/'
        {"\xe0\x80\xaf", false},      // overlong
        {"\xed\xa0\x80", false},      // surrogate
        {"\xf4\x90\x80\x80", false},  // above U+10FFFF
        {"\xc3\x28", false},          // bad continuation
    };
    // Prints hex on failure, because the invalid cases can't be shown as text.
    for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidUtf8(text), valid) << Hex(text);
}

TEST(Crypto, Pbkdf2HmacSha1Rfc6070Vectors) {
    struct Case {
        // std::string rather than a C string, since the last case has zero bytes inside both
        // password and salt.
        std::string password, salt;
        int iterations;
        size_t length;
        const char* key;
    };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    // SHA-1 yields 20 bytes per block, so the 25-byte key needs a second block that is cut short,
    // and the 16-byte one cuts the first.
    for (const auto& c : cases) EXPECT_EQ(Hex(Pbkdf2HmacSha1(c.password, c.salt, c.iterations, c.length)), c.key);
    // Zero iterations or a zero length give an empty result.
    EXPECT_TRUE(Pbkdf2HmacSha1("password", "salt", 0, 20).empty());
    EXPECT_TRUE(Pbkdf2HmacSha1("password", "salt", 1, 0).empty());
}

TEST(Crypto, Aes256CbcNistVector) {
    // NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
    const std::string key = Unhex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = Unhex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Unhex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string cipher = Unhex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    auto encrypted = Aes256CbcEncrypt(key, iv, plain);
    ASSERT_TRUE(encrypted);
    ASSERT_EQ(encrypted->size(), 80u);  // whole blocks gain one block of padding
    // The published cipher text has no padding block, so just the first 64 of the 80 bytes are
    // compared.
    EXPECT_EQ(Hex(encrypted->substr(0, 64)), Hex(cipher));
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, *encrypted), plain);
    // Without its padding block the last plain byte (0x10) is not valid PKCS#7 padding.
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, cipher), std::nullopt);
}

TEST(Crypto, Aes256CbcRoundTripsAndRejectsBadInput) {
    // Key and iv derived the way the game's cipher functions derive them.
    auto derived = Pbkdf2HmacSha1("secret", "salty salt", 1000, 48);
    // 32 bytes of key and 16 of iv are cut from this one result, so its size must be right before
    // it is split.
    ASSERT_EQ(derived.size(), 48u);
    std::string key(derived.begin(), derived.begin() + 32), iv(derived.begin() + 32, derived.end());
    // Lengths on both sides of the 16-byte block. Padding is always added: 15 bytes give 16, 16
    // give 32 and 100 give 112.
    for (size_t length : {0, 1, 15, 16, 17, 100}) {
        std::string plain;
        for (size_t i = 0; i < length; ++i) plain.push_back(static_cast<char>(i * 37));
        auto cipher = Aes256CbcEncrypt(key, iv, plain);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
        EXPECT_EQ(Aes256CbcDecrypt(key, iv, *cipher), plain);
    }
    auto cipher = *Aes256CbcEncrypt(key, iv, "hello");
    std::string otherKey = key;
    otherKey[0] ^= 1;
    // A key of 31 bytes or an iv of 17 is refused, not cut or filled up.
    EXPECT_EQ(Aes256CbcEncrypt(key.substr(0, 31), iv, "x"), std::nullopt);
    EXPECT_EQ(Aes256CbcEncrypt(key, iv + "x", "x"), std::nullopt);
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, cipher.substr(0, 15)), std::nullopt);
    // Even an empty plain text encrypts to one block, so an empty cipher text can't be genuine.
    EXPECT_EQ(Aes256CbcDecrypt(key, iv, ""), std::nullopt);
    // Doesn't ask for nullopt: decrypting with the wrong key gives noise that may happen to end in
    // valid padding.
    EXPECT_NE(Aes256CbcDecrypt(otherKey, iv, cipher), std::optional<std::string>("hello"));
}
