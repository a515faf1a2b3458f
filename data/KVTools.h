#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/math/Math.h"

namespace platform {
class AudioClip;
class AudioSource;
class Collider;
class SceneObject;
class Transform;
}  // namespace platform

// The studio's utility library: lenient getters over parsed JSON, hashing and encodings,
// a little geometry and hierarchy search. Every getter is total: a missing dictionary, a
// missing key or a value of another kind reads as a fixed fallback, so bad saved data reads
// as 0, false or empty text.
class KVTools {
public:
    // The callback shapes every event and completion between components uses. Several values
    // travel as one boxed std::vector<std::any>.
    using Callback = std::function<void()>;
    using CallbackArg = std::function<void(const std::any& arg)>;
    using IsCallbackArg = std::function<bool(const std::any& arg)>;

    using Bytes = std::vector<uint8_t>;

    // Dictionary getters: key first, then the dictionary (a non-dictionary counts as absent).
    static int32_t GetDictInt(std::string_view key, const platform::JsonValue& dict);
    static int64_t GetDictLong(std::string_view key, const platform::JsonValue& dict);
    static float GetDictFloat(std::string_view key, const platform::JsonValue& dict);
    static float GetFloat(const platform::JsonValue& val);
    static bool GetDictBool(std::string_view key, const platform::JsonValue& dict);
    // "" for a missing dictionary or key; no text for a key whose value is not a text.
    static std::optional<std::string> GetDictString(std::string_view key, const platform::JsonValue& dict);

    // Lenient parses of decimal texts (surrounding blanks allowed), nullopt when they don't read.
    static std::optional<int32_t> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);

    // MD5 of the text's UTF-8 bytes (16 bytes); base64 with the standard alphabet.
    static Bytes GetMD5(std::string_view data);
    static std::string GetBase64(const Bytes& bytes);
    // Base64 with every '/' replaced by '~'.
    static std::string GetBase64dux(const Bytes& bytes);
    // The bytes a base64 text encodes; nullopt for text that is not base64.
    static std::optional<Bytes> GetBytes(std::string_view base64text);

    // PBKDF2 (HMAC-SHA1, 1000 rounds) gives the 32-byte key and the 16-byte iv of AES-256-CBC.
    // Password and salt are always the caller's; nothing here keeps or logs them.
    static std::optional<Bytes> Encrypt(const Bytes& plain, std::string_view password, const Bytes& salt);
    static std::optional<Bytes> Decrypt(const Bytes& cipher, std::string_view password, const Bytes& salt);
    // Text forms: UTF-8 in, base64 out and back. A failure is logged and gives no text.
    static std::optional<std::string> Encrypt(std::string_view text, std::string_view password, const Bytes& salt);
    static std::optional<std::string> Decrypt(std::string_view base64text, std::string_view password,
                                              const Bytes& salt);

    // Geometry (y up, degrees).
    static float cDistanceSq(float x0, float y0, float x1, float y1);
    static float ElevationAngle(const platform::Vec3& target, const platform::Vec3& origin);
    // Launch velocity for a ballistic throw at the given elevation under the physics world's
    // gravity (kDefaultGravity without a world). A target on or above the aiming line gets
    // speed 2 along the aim.
    static platform::Vec3 GetProjectileSpeed(const platform::Vec3& target, const platform::Vec3& origin, float angle);
    static platform::Vec3 GetProjectileSpeed(const platform::Vec3& target, const platform::Vec3& origin, float angle,
                                             float gravity);
    static platform::Vec3 GetQuadradicBezierArc(const platform::Vec3& p0, const platform::Vec3& p1,
                                                const platform::Vec3& c, float t);
    static constexpr float kDefaultGravity = 9.81f;

    // Hierarchy.
    static platform::Transform* FindChildTransform(std::string_view name, platform::Transform* parent, bool recursion);
    static platform::Transform* GetRootTransform(platform::Transform* tf);
    static bool IsParentTransform(const platform::Transform* tf, const platform::Transform* parent);
    static void LookAtTarget(platform::Transform& transf, const platform::Transform& target);
    // Switches contacts between the object's own enabled collider (and, recursively, its
    // descendants') and col off or back on.
    static void IgnoreCollision(platform::SceneObject& go, platform::Collider& col, bool ignore, bool recursive);
    // Number of leading entries that are set.
    template <class Array>
    static int GetArrayLength(const Array& array) {
        int n = 0;
        for (const auto& entry : array) {
            if (!entry) break;
            ++n;
        }
        return n;
    }

    // Plays the clip once at the player's sound-effects volume.
    static void PlayOneShot(platform::AudioSource& source, std::shared_ptr<platform::AudioClip> clip);

    // 32-bit rotations by count modulo 32.
    // The device's model name, ", ", and its graphics device, as the platform reports them.
    static std::string GetDeviceDescription();

    static uint32_t RotateLeft(uint32_t value, int count);
    static uint32_t RotateRight(uint32_t value, int count);
};
