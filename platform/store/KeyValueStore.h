#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The game's persistent key-value store: int, float and string values by key.
//
// Values keep their type: a key written with SetInt reads back only through GetInt; any other
// getter returns its fallback. Setting a key with another type replaces it (and its type).
//
// Reads come from memory. Each Set outside a Group is its own committed write; writes made while
// a Group lives land together (all or none) when the outermost Group ends.
//
// When the disk refuses a write (full, read-only), the error is logged once per failure streak,
// the value still changes in memory so the game runs on, the file keeps its last committed state
// and Healthy() reads false until a write succeeds again.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    // The store service of the current runtime, or nullptr when there is none.
    static KeyValueStore* Current();

    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual int32_t GetInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes everything still pending; true when every value in memory is on disk.
    virtual bool Save() = 0;

    // False after a write the disk refused, or when the file had to be set aside at opening.
    virtual bool Healthy() const = 0;
    virtual std::string LastError() const = 0;

    // Writes made while a Group lives commit in one transaction when it ends.
    // Nested groups join the outermost one.
    class Group {
    public:
        explicit Group(KeyValueStore& store) : _store(store) { _store.BeginGroup(); }
        ~Group() { _store.EndGroup(); }
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        KeyValueStore& _store;
    };

protected:
    virtual void BeginGroup() = 0;
    virtual void EndGroup() = 0;
};

}  // namespace platform
