#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The key-value store on an SQLite database file (or ":memory:" for tests).
//
// Every value lives in memory (reads never touch the disk) and is written through on each Set:
// one committed transaction per Set outside a Group, one per outermost Group. The file is in WAL
// mode with synchronous=NORMAL: a commit is one append to the log, without an fsync, so a process
// killed at any moment leaves the previous or the new value; Save() checkpoints the log with
// fsyncs, so what it reports is on disk survives a power cut too.
//
// A file that is not a readable database is renamed "<path>.broken" (never deleted) and the store
// starts empty. A file that can't be written is read if it can be, and the store runs on in memory.
class SqliteStore final : public KeyValueStore {
public:
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void SetInt(std::string_view key, int32_t value) override;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const override;
    void SetFloat(std::string_view key, float value) override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Save() override;

    bool Healthy() const override;
    std::string LastError() const override;

    const std::string& Path() const { return _path; }

protected:
    void BeginGroup() override;
    void EndGroup() override;

private:
    using Value = std::variant<int32_t, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    class Statement;

    // Opening: false with the reason and SQLite's code when the file can't be used for writing.
    bool Open(std::string& problem, int& code);
    bool Check(std::string& problem, int& code);
    bool Prepare();
    bool Load(std::string& problem, int& code);
    bool OpenReadOnly();
    bool SetAside(const std::string& problem);
    void Close();

    void Write(std::string_view key, Value value);
    void Changed(std::string_view key);
    void MarkDirty(std::string_view key);
    bool Apply(std::string_view key, std::string& error);
    bool WriteOne(std::string_view key);
    bool Flush();
    void Succeeded();
    void Failed(std::string_view what);

    std::string _path;
    sqlite3* _db = nullptr;
    std::unique_ptr<Statement> _upsert, _delete, _clear, _begin, _commit, _rollback;

    Cache _values;
    // Keys whose value in memory is not yet committed, in the order they were written.
    std::vector<std::string> _dirtyOrder;
    std::unordered_set<std::string, KeyHash, std::equal_to<>> _dirty;
    bool _clearPending = false;
    bool _uncheckpointed = false;
    int _groupDepth = 0;

    bool _failing = false;      // the last write was refused
    bool _setAside = false;     // the file was broken at opening and was moved aside
    std::string _lastError;
};

}  // namespace platform
