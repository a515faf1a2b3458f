/*
 * Reads loosely typed JSON values and number texts, hashes and encrypts bytes, computes throws and
 * arcs, and searches the scene tree. The dictionary getters switch on the value's stored kind and
 * hand texts to the lenient parsers, turning a failed parse into the fallback. The text forms of
 * Encrypt and Decrypt wrap the byte forms, adding base64, a UTF-8 check and logging. Both
 * directions derive key and iv through one shared routine, so a change there affects both. Nothing
 * is kept here between calls.
 */
#include "data/KVTools.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/DeviceInfo.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

using platform::JsonType;
using platform::JsonValue;
using platform::Vec3;

namespace {

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes neither leading blanks nor a plus sign, so both are removed first. The whole
// rest must then read as one number: "12a" gives nothing, and so does a value too large for T,
// rather than a clamped one.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string ToText(const KVTools::Bytes& b) { return std::string(b.begin(), b.end()); }
KVTools::Bytes ToBytes(std::string_view s) { return KVTools::Bytes(s.begin(), s.end()); }

constexpr int kCipherRounds = 1000;
constexpr size_t kKeySize = 32;
constexpr size_t kIvSize = 16;

// Key and iv from the password; empty when the derivation fails.
std::pair<std::string, std::string> DeriveKeyIv(std::string_view password, const KVTools::Bytes& salt) {
    // One derivation yields 48 bytes: 0 to 31 become the key, 32 to 47 the iv. Equal password and
    // salt give equal key and iv, so the cipher text needs no iv beside it.
    auto derived = platform::Pbkdf2HmacSha1(password, ToText(salt), kCipherRounds, kKeySize + kIvSize);
    if (derived.size() != kKeySize + kIvSize) return {};
    std::string all(derived.begin(), derived.end());
    return {all.substr(0, kKeySize), all.substr(kKeySize)};
}

}  // namespace

std::optional<int32_t> KVTools::ParseInt(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> KVTools::ParseLong(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<float> KVTools::ParseFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan"; isfinite turns them away so they can't spread into
    // later arithmetic.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

int32_t KVTools::GetDictInt(std::string_view key, const JsonValue& dict) {
    JsonValue v = dict.Get(key);
    switch (v.Type()) {
        case JsonType::Int: return v.AsInt();
        // A 64-bit value keeps its low 32 bits, so 4294967297 reads as 1, while the text
        // "4294967297" is out of range for ParseInt and reads as 0.
        case JsonType::Long: return static_cast<int32_t>(static_cast<uint32_t>(v.AsLong()));
        case JsonType::String: return ParseInt(v.AsString()).value_or(0);
        default: return 0;
    }
}

int64_t KVTools::GetDictLong(std::string_view key, const JsonValue& dict) {
    JsonValue v = dict.Get(key);
    switch (v.Type()) {
        case JsonType::Long: return v.AsLong();
        case JsonType::Int: return v.AsInt();
        case JsonType::String: return ParseLong(v.AsString()).value_or(0);
        default: return 0;
    }
}

float KVTools::GetDictFloat(std::string_view key, const JsonValue& dict) { return GetFloat(dict.Get(key)); }

float KVTools::GetFloat(const JsonValue& val) {
    switch (val.Type()) {
        case JsonType::Double: return static_cast<float>(val.AsDouble());
        case JsonType::Float: return val.AsFloat();
        case JsonType::Long: return static_cast<float>(val.AsLong());
        case JsonType::String: return ParseFloat(val.AsString()).value_or(0.0f);
        default: return 0.0f;
    }
}

bool KVTools::GetDictBool(std::string_view key, const JsonValue& dict) {
    JsonValue v = dict.Get(key);
    switch (v.Type()) {
        case JsonType::Bool: return v.AsBool();
        case JsonType::Int: return v.AsInt() != 0;
        case JsonType::Long: return v.AsLong() != 0;
        case JsonType::String: {
            std::string_view s = Trim(v.AsString());
            // Only the word itself counts, in any letter case; the text "1" is false. The length
            // test comes first so that the comparison can't run past the literal.
            return s.size() == 4 && std::equal(s.begin(), s.end(), "true", [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a)) == b;
                   });
        }
        default: return false;
    }
}

std::optional<std::string> KVTools::GetDictString(std::string_view key, const JsonValue& dict) {
    if (!dict.IsDict() || !dict.Has(key)) return std::string();
    JsonValue v = dict.Get(key);
    if (v.Type() != JsonType::String) return std::nullopt;
    return v.AsString();
}

KVTools::Bytes KVTools::GetMD5(std::string_view data) { return platform::Md5Digest(data); }

std::string KVTools::GetBase64(const Bytes& bytes) { return platform::Base64Encode(ToText(bytes)); }

std::string KVTools::GetBase64dux(const Bytes& bytes) {
    std::string s = GetBase64(bytes);
    // '+' and '=' stay as they are. GetBytes doesn't reverse the swap, so turn '~' back into '/'
    // before decoding.
    std::replace(s.begin(), s.end(), '/', '~');
    return s;
}

std::optional<KVTools::Bytes> KVTools::GetBytes(std::string_view base64text) {
    auto decoded = platform::Base64Decode(base64text);
    if (!decoded) return std::nullopt;
    return ToBytes(*decoded);
}

std::optional<KVTools::Bytes> KVTools::Encrypt(const Bytes& plain, std::string_view password, const Bytes& salt) {
    auto [key, iv] = DeriveKeyIv(password, salt);
    if (key.empty()) return std::nullopt;
    auto out = platform::Aes256CbcEncrypt(key, iv, ToText(plain));
    if (!out) return std::nullopt;
    return ToBytes(*out);
}

std::optional<KVTools::Bytes> KVTools::Decrypt(const Bytes& cipher, std::string_view password, const Bytes& salt) {
    auto [key, iv] = DeriveKeyIv(password, salt);
    if (key.empty()) return std::nullopt;
    auto out = platform::Aes256CbcDecrypt(key, iv, ToText(cipher));
    if (!out) return std::nullopt;
    return ToBytes(*out);
}

std::optional<std::string> KVTools::Encrypt(std::string_view text, std::string_view password, const Bytes& salt) {
    auto cipher = Encrypt(ToBytes(text), password, salt);
    if (!cipher) {
        platform::Log::Error("Encrypt failed: the cipher refused the input.");
        return std::nullopt;
    }
    return GetBase64(*cipher);
}

std::optional<std::string> KVTools::Decrypt(std::string_view base64text, std::string_view password,
                                            const Bytes& salt) {
    auto cipher = GetBytes(base64text);
    if (!cipher) {
        platform::Log::Error("Decrypt failed: the text is not base64.");
        return std::nullopt;
    }
    auto plain = Decrypt(*cipher, password, salt);
    if (!plain) {
        platform::Log::Error("Decrypt failed: wrong password or damaged cipher text.");
        return std::nullopt;
    }
    std::string text = ToText(*plain);
    // Decryption can succeed and still yield bytes that aren't text, so they are checked before
    // being handed out as a string.
    if (!platform::IsValidUtf8(text)) {
        platform::Log::Error("Decrypt failed: the plain text is not UTF-8.");
        return std::nullopt;
    }
    return text;
}

float KVTools::cDistanceSq(float x0, float y0, float x1, float y1) {
    float dx = x0 - x1, dy = y0 - y1;
    return dx * dx + dy * dy;
}

float KVTools::ElevationAngle(const Vec3& target, const Vec3& origin) {
    Vec3 dir = target - origin;
    Vec3 flat(dir.x, 0, dir.z);
    // Angle is unsigned, so the sign comes from the height difference: a target 1 ahead and 1 up
    // gives 45, 1 ahead and 1 down gives -45.
    float angle = platform::Angle(dir, flat);
    return dir.y < 0 ? -angle : angle;
}

Vec3 KVTools::GetProjectileSpeed(const Vec3& target, const Vec3& origin, float angle) {
    auto* world = platform::PhysicsWorld::Find();
    return GetProjectileSpeed(target, origin, angle, world ? glm::length(world->Gravity()) : kDefaultGravity);
}

Vec3 KVTools::GetProjectileSpeed(const Vec3& target, const Vec3& origin, float angle, float gravity) {
    Vec3 dir = target - origin;
    float dy = dir.y;
    // Height is taken out so that d is the horizontal distance; d * t then replaces it, which
    // tilts dir to the launch angle.
    dir.y = 0;
    float d = glm::length(dir);
    float t = std::tan(angle * 0.01745329f);
    dir.y = d * t;
    // SafeNormalize gives zero for a zero vector, so a throw at one's own feet has no direction.
    Vec3 aim = platform::SafeNormalize(dir);
    float height = d * t - dy;
    // On or above the aiming line the throw can't reach; the fixed fallback avoids a division by zero.
    if (height <= 0) return aim * 2.0f;
    // Solves the flight parabola dy = d * t - gravity * d * d * (t * t + 1) / (2 * speed * speed)
    // for speed. height is how far the straight aiming line passes above the target. With d 10, 45
    // degrees, a level target and gravity 9.81, height is 10 and speed is sqrt(2 * 100 * 9.81 /
    // 20), about 9.9.
    float speed = std::sqrt((t * t + 1) * d * d * gravity / (2 * height));
    return aim * speed;
}

// The curve runs from p0 at t = 0 to p1 at t = 1, and c only pulls it: at 0.5 the weights of p0, c
// and p1 are 0.25, 0.5 and 0.25. t isn't clamped.
Vec3 KVTools::GetQuadradicBezierArc(const Vec3& p0, const Vec3& p1, const Vec3& c, float t) {
    float u = 1 - t;
    return u * u * p0 + 2 * t * u * c + t * t * p1;
}

// Searches depth first and doesn't test parent itself. A child's descendants are finished before
// its next sibling, so a deep match under the first child beats a direct second child. A destroyed
// child is skipped with everything below it.
platform::Transform* KVTools::FindChildTransform(std::string_view name, platform::Transform* parent, bool recursion) {
    if (!parent) return nullptr;
    for (auto& child : parent->Object().Children()) {
        if (child->IsDestroyed()) continue;
        if (child->Name() == name) return &child->GetTransform();
        if (recursion && child->ChildCount() > 0)
            if (auto* found = FindChildTransform(name, &child->GetTransform(), true)) return found;
    }
    return nullptr;
}

platform::Transform* KVTools::GetRootTransform(platform::Transform* tf) {
    if (!tf) return nullptr;
    while (tf->Parent()) tf = tf->Parent();
    return tf;
}

// The walk starts at tf itself, so a transform counts as its own parent; a null on either side
// gives false.
bool KVTools::IsParentTransform(const platform::Transform* tf, const platform::Transform* parent) {
    for (const platform::Transform* t = tf; t; t = t->Parent())
        if (t == parent) return true;
    return false;
}

void KVTools::LookAtTarget(platform::Transform& transf, const platform::Transform& target) {
    Vec3 p = target.Position();
    // Taking transf's own height keeps the aim level, so a higher or lower target causes no tilt.
    p.y = transf.Position().y;
    transf.LookAt(p);
}

void KVTools::IgnoreCollision(platform::SceneObject& go, platform::Collider& col, bool ignore, bool recursive) {
    auto* world = platform::PhysicsWorld::Find();
    if (!world) return;
    auto* own = go.GetComponent<platform::Collider>();
    // A collider is not paired with itself, which matters when col belongs to go or a descendant.
    // Disabled colliders are passed over, so their pairs keep the earlier setting.
    if (own && own->Enabled() && own != &col) world->IgnoreCollision(*own, col, ignore);
    if (!recursive) return;
    for (auto& child : go.Children())
        if (!child->IsDestroyed()) IgnoreCollision(*child, col, ignore, true);
}

std::string KVTools::GetDeviceDescription() {
    return platform::DeviceInfo::ModelName() + ", " + platform::DeviceInfo::GraphicsDeviceName();
}

// count % 32 lies between -31 and 31; adding 32 and reducing again gives 0 to 31. So -1 becomes
// 31, and a left turn by 31 equals a right turn by 1.
uint32_t KVTools::RotateLeft(uint32_t value, int count) { return std::rotl(value, ((count % 32) + 32) % 32); }

uint32_t KVTools::RotateRight(uint32_t value, int count) { return std::rotr(value, ((count % 32) + 32) % 32); }
