/*
 * Keeps the entries in a map in memory, which serves the reads, and carries changes over to one
 * SQLite table. A setter or delete changes the map first and then calls Changed, which writes the
 * key at once or queues it; Flush commits the queue as one transaction. Apply takes the value from
 * the map at that moment, so the queue holds keys only. A refused write stays queued and is tried
 * again with the next change or Save. Without a connection _db is null, and the store goes on in
 * memory. The connection is opened without SQLite's mutex, so two threads must not use it at once.
 */
#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <bit>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/log/Log.h"

namespace platform {
namespace {

// These numbers are stored in the type column: renumbering them would make Load misread or skip
// entries in existing files.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// How long a write waits for another process holding the file (a second copy of the game).
constexpr int kBusyTimeoutMs = 100;

bool IsMemory(const std::string& path) { return path == ":memory:"; }

// The path as an SQLite URI, so that no character of it (?, #, %) is read as an option.
std::string ToUri(const std::string& path, std::string_view options) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = path.starts_with('/') ? "file://" : "file:";
    for (unsigned char c : path) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    if (!options.empty()) {
        uri += '?';
        uri += options;
    }
    return uri;
}

// Floats are compared by their bits: a NaN equals the same NaN, so it isn't written over and over,
// while 0.0 and -0.0 count as different.
bool SameValue(const std::variant<int32_t, float, std::string>& a, const std::variant<int32_t, float, std::string>& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// Extended result codes keep the primary code in their low byte: 267 is 11 + 256, and the mask
// gives back 11, SQLITE_CORRUPT.
bool IsBroken(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

}  // namespace

// A prepared statement kept for the life of the connection.
class SqliteStore::Statement {
public:
    Statement(sqlite3* db, const char* sql) : _db(db) {
        // A failed prepare leaves _stmt null, which Ok reports.
        sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return _stmt != nullptr; }
    sqlite3_stmt* Get() const { return _stmt; }

    void BindText(int index, std::string_view text) {
        // SQLITE_STATIC means that SQLite keeps the pointer without copying, so the text must stay
        // alive and unchanged until Run has cleared the bindings.
        sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }

    // Steps once and resets; false (with the reason in error) unless the statement finished.
    bool Run(std::string& error) {
        int rc = sqlite3_step(_stmt);
        // The message is taken before the reset, while it still describes this step.
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) error = sqlite3_errmsg(_db);
        // A statement left unreset would stay active and could hold its lock or get in the way of
        // a later COMMIT.
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    }

private:
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

// There are three outcomes: a working connection; a damaged file moved away and an empty one
// opened in its place; or no connection, with whatever could be read kept in memory. An in-memory
// store is never moved aside.
SqliteStore::SqliteStore(std::string path) : _path(std::move(path)) {
    std::string problem;
    int code = SQLITE_OK;
    if (Open(problem, code)) return;
    // SQLite can hand out a handle even when opening fails, and Open doesn't release it. It must
    // also be closed before the file is renamed.
    Close();
    if (IsBroken(code) && !IsMemory(_path)) {
        if (!SetAside(problem)) return;
        if (Open(problem, code)) return;
        Close();
    }
    // Not writable (read-only folder, full disk, no such folder): keep what can be read and run in memory.
    _failing = true;
    _lastError = "The store file " + _path + " can't be written (" + problem + "); changes are kept in memory only.";
    Log::Error(_lastError);
    OpenReadOnly();
}

SqliteStore::~SqliteStore() {
    // A group still open here was cut short: it lands whole or not at all.
    if (_groupDepth == 0) Flush();
    Close();
}

// On failure the caller has to call Close. The order matters: the table must exist before Prepare,
// and Check comes before Load so that no values are taken from a damaged file. The code tells the
// constructor whether to move the file aside.
bool SqliteStore::Open(std::string& problem, int& code) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    std::string name = _path;
    if (!IsMemory(_path)) {
        flags |= SQLITE_OPEN_URI;
        name = ToUri(_path, "");
    }
    code = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
    auto fail = [&] {
        code = sqlite3_extended_errcode(_db);
        problem = _db ? sqlite3_errmsg(_db) : "out of memory";
        return false;
    };
    if (code != SQLITE_OK) return fail();
    sqlite3_extended_result_codes(_db, 1);
    // For a write-protected file SQLite quietly falls back to a read-only connection and reports
    // success, so it has to be asked. SQLITE_READONLY isn't a broken code, so the file stays where
    // it is.
    if (sqlite3_db_readonly(_db, "main") == 1) {
        code = SQLITE_READONLY;
        problem = "the file is read-only";
        return false;
    }
    // Set before the first statement, so that the setup waits for a lock too.
    sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    // WAL: a commit appends to the log, so a kill mid-write leaves the last commit whole.
    // NORMAL: no fsync per commit (the log is fsynced at checkpoints); a killed process still
    // keeps every commit, only a power cut can lose the last few, never corrupt the file.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS entries("
        "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
    if (sqlite3_exec(_db, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    if (!IsMemory(_path)) {
        std::string mode;
        sqlite3_stmt* check = nullptr;
        // A refused switch to WAL is not an error: SQLite just stays in the old mode, so the mode
        // is read back. The store works either way.
        if (sqlite3_prepare_v2(_db, "PRAGMA journal_mode", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            mode = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
        if (mode != "wal") Log::Warning("The store file " + _path + " runs without a write-ahead log (" + mode + ").");
    }
    if (!Check(problem, code)) return false;
    if (!Prepare()) return fail();
    return Load(problem, code);
}

bool SqliteStore::Check(std::string& problem, int& code) {
    sqlite3_stmt* check = nullptr;
    // Gives one row, either "ok" or the first problem found.
    int rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check(1)", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW) verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) {
        code = sqlite3_extended_errcode(_db);
        problem = sqlite3_errmsg(_db);
        return false;
    }
    if (verdict != "ok") {
        // The query itself succeeded here, so SQLite has no error code to offer; this one makes
        // IsBroken true.
        code = SQLITE_CORRUPT;
        problem = "damaged: " + verdict;
        return false;
    }
    return true;
}

// Used only to fill _values. The connection is closed again even on success, so later writes find
// _db null and stay in memory. Load replaces _values only when it succeeds, so a failed first
// attempt leaves nothing behind.
bool SqliteStore::OpenReadOnly() {
    if (IsMemory(_path)) return false;
    // A WAL file in a folder we can't write can't get its shared index; then read it as it stands.
    for (const char* options : {"mode=ro", "immutable=1"}) {
        std::string uri = ToUri(_path, options);
        int rc = sqlite3_open_v2(uri.c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        std::string problem;
        int code = rc;
        bool read = rc == SQLITE_OK && Load(problem, code);
        Close();
        if (read) return true;
    }
    return false;
}

bool SqliteStore::Prepare() {
    _upsert = std::make_unique<Statement>(
        _db, "INSERT INTO entries(key, type, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    _delete = std::make_unique<Statement>(_db, "DELETE FROM entries WHERE key = ?1");
    _clear = std::make_unique<Statement>(_db, "DELETE FROM entries");
    // IMMEDIATE takes the write lock at the start, so a file locked by another process shows up
    // before any row is changed.
    _begin = std::make_unique<Statement>(_db, "BEGIN IMMEDIATE");
    _commit = std::make_unique<Statement>(_db, "COMMIT");
    _rollback = std::make_unique<Statement>(_db, "ROLLBACK");
    return _upsert->Ok() && _delete->Ok() && _clear->Ok() && _begin->Ok() && _commit->Ok() && _rollback->Ok();
}

bool SqliteStore::Load(std::string& problem, int& code) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(_db, "SELECT key, type, value FROM entries", -1, &select, nullptr);
    // Filled on the side and moved into _values only after the last row, so an error halfway
    // leaves the old values alone.
    Cache values;
    int skipped = 0;
    // Lets a good prepare enter the loop; a failed one skips it and is caught by the SQLITE_DONE
    // test below.
    if (rc == SQLITE_OK) rc = SQLITE_ROW;
    while (rc == SQLITE_ROW && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The length comes from SQLite, not from a terminator, so a key with a zero byte in it
        // stays whole.
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        int type = sqlite3_column_int(select, 1);
        int storage = sqlite3_column_type(select, 2);
        if (type == kTypeInt && storage == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(select, 2);
            // An integer such as 3000000000 doesn't fit and falls through to the skipped count
            // instead of being cut down.
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
                values[key] = static_cast<int32_t>(v);
                continue;
            }
        } else if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            values[key] = static_cast<float>(sqlite3_column_double(select, 2));
            continue;
        } else if (type == kTypeString && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_blob(select, 2));
            // SQLite returns a null pointer for an empty blob, hence the substitute.
            values[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
            continue;
        }
        // The row stays in the file; a later Set of the same key replaces it.
        ++skipped;
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
        code = sqlite3_extended_errcode(_db);
        problem = sqlite3_errmsg(_db);
        return false;
    }
    if (skipped > 0) {
        Log::Warning("The store file " + _path + " has " + std::to_string(skipped) +
                     " entries of an unknown kind; they read as missing.");
    }
    _values = std::move(values);
    return true;
}

// The statements must be finalized before their connection closes. Safe to repeat, since
// everything is null afterwards.
void SqliteStore::Close() {
    _upsert.reset();
    _delete.reset();
    _clear.reset();
    _begin.reset();
    _commit.reset();
    _rollback.reset();
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

bool SqliteStore::SetAside(const std::string& problem) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = _path + ".broken";
    // Tries ".broken", then ".broken.1", ".broken.2" and so on. Names with a leftover log count as
    // taken too, so neither rename replaces an earlier rescued file.
    for (int n = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) {
        target = _path + ".broken." + std::to_string(n);
    }
    fs::rename(_path, target, ec);
    if (ec) {
        // Never write over a file we could not move away: the player's data may still be in it.
        _failing = true;
        _lastError = "The store file " + _path + " can't be read (" + problem + ") nor moved aside (" + ec.message() +
                     "); changes are kept in memory only.";
        Log::Error(_lastError);
        return false;
    }
    // The log belongs with the file it was written for; the shared index is rebuilt from them.
    if (fs::exists(_path + "-wal", ec)) fs::rename(_path + "-wal", target + "-wal", ec);
    fs::remove(_path + "-shm", ec);
    // Nothing here resets this, so Healthy stays false for the store's whole life, even while
    // writes succeed.
    _setAside = true;
    _lastError = "The store file " + _path + " can't be read (" + problem + "); it was moved to " + target +
                 " and the game starts with an empty store.";
    Log::Error(_lastError);
    return true;
}

void SqliteStore::SetInt(std::string_view key, int32_t value) { Write(key, value); }
void SqliteStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void SqliteStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

int32_t SqliteStore::GetInt(std::string_view key, int32_t fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : fallback;
}

float SqliteStore::GetFloat(std::string_view key, float fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(fallback);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

bool SqliteStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void SqliteStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;  // nothing in memory, and so nothing on disk either
    // Must come before Changed: Apply takes a key missing from the map as a delete.
    _values.erase(it);
    Changed(key);
}

void SqliteStore::DeleteAll() {
    _values.clear();
    // The pending clear covers these keys. Flush runs it ahead of the queue, so Set a, DeleteAll,
    // Set b in one group leaves only b.
    _dirty.clear();
    _dirtyOrder.clear();
    _clearPending = true;
    if (_groupDepth == 0) Flush();
}

void SqliteStore::Write(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it != _values.end()) {
        // The same value again (fuel while the truck stands): already on disk unless still pending.
        if (SameValue(it->second, value) && !_dirty.contains(key)) return;
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    Changed(key);
}

void SqliteStore::Changed(std::string_view key) {
    // With older changes still pending, this one joins them, and Flush retries them together in
    // order.
    if (_groupDepth == 0 && _dirty.empty() && !_clearPending) {
        // The common case: one key, one statement, committed on its own.
        if (!WriteOne(key)) MarkDirty(key);
        return;
    }
    MarkDirty(key);
    if (_groupDepth == 0) Flush();
}

// The set keeps each key once and the list keeps the order of first change. A key set three times
// in a group is written once, with its last value.
void SqliteStore::MarkDirty(std::string_view key) {
    if (_dirty.contains(key)) return;
    _dirty.emplace(key);
    _dirtyOrder.emplace_back(key);
}

// Brings the key's row in line with the map, whether that means an upsert or a delete. The bound
// text points into the key and the map entry, both untouched until Run returns.
bool SqliteStore::Apply(std::string_view key, std::string& error) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        _delete->BindText(1, key);
        return _delete->Run(error);
    }
    sqlite3_stmt* s = _upsert->Get();
    _upsert->BindText(1, key);
    if (auto* i = std::get_if<int32_t>(&it->second)) {
        sqlite3_bind_int(s, 2, kTypeInt);
        sqlite3_bind_int(s, 3, *i);
    } else if (auto* f = std::get_if<float>(&it->second)) {
        sqlite3_bind_int(s, 2, kTypeFloat);
        // A double holds every finite float exactly, so Load's cast back gives the same value.
        sqlite3_bind_double(s, 3, *f);
    } else {
        const std::string& text = std::get<std::string>(it->second);
        sqlite3_bind_int(s, 2, kTypeString);
        _upsert->BindText(3, text);
    }
    return _upsert->Run(error);
}

bool SqliteStore::WriteOne(std::string_view key) {
    if (!_db) {
        Failed("the file is not open");
        return false;
    }
    std::string error;
    if (!Apply(key, error)) {
        Failed(error);
        return false;
    }
    Succeeded();
    return true;
}

// The first failing step stops the rest, and the queue is emptied only after COMMIT, so a refused
// flush can be repeated whole.
bool SqliteStore::Flush() {
    if (_dirty.empty() && !_clearPending) return true;
    if (!_db) {
        Failed("the file is not open");
        return false;
    }
    std::string error;
    bool ok = _begin->Run(error);
    if (ok && _clearPending) ok = _clear->Run(error);
    for (size_t i = 0; ok && i < _dirtyOrder.size(); ++i) ok = Apply(_dirtyOrder[i], error);
    if (ok) ok = _commit->Run(error);
    if (!ok) {
        std::string ignored;
        // After some errors, a full disk for one, SQLite may already have rolled back; autocommit
        // is then on and a ROLLBACK would itself fail. Its message goes to a separate string to
        // keep the original reason.
        if (!sqlite3_get_autocommit(_db)) _rollback->Run(ignored);
        Failed(error);
        return false;
    }
    _dirty.clear();
    _dirtyOrder.clear();
    _clearPending = false;
    Succeeded();
    return true;
}

// Inside a group nothing is flushed, so pending changes make it return false.
bool SqliteStore::Save() {
    if (_groupDepth == 0) Flush();
    if (!_dirty.empty() || _clearPending) return false;
    if (!_db || !_uncheckpointed) return true;
    // A checkpoint fsyncs the log and the file: after it, a power cut can't take the commits back.
    int logFrames = 0;
    int copiedFrames = 0;
    // PASSIVE waits for no one and may copy only part of the log: with 12 frames logged and 10
    // copied, Save returns false and a later call tries again. Without a write-ahead log both
    // counts are -1 and so equal.
    int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
    if (rc != SQLITE_OK) {
        Failed(sqlite3_errmsg(_db));
        return false;
    }
    _uncheckpointed = logFrames != copiedFrames;
    return !_uncheckpointed;
}

bool SqliteStore::Healthy() const { return !_failing && !_setAside; }
std::string SqliteStore::LastError() const { return _lastError; }

void SqliteStore::BeginGroup() { ++_groupDepth; }

void SqliteStore::EndGroup() {
    // Keeps an unmatched call from taking the depth below zero.
    if (_groupDepth == 0) return;
    // With two nested groups the inner end goes from 2 to 1 and writes nothing; the outer one
    // reaches 0 and flushes.
    if (--_groupDepth == 0) Flush();
}

void SqliteStore::Succeeded() {
    // Tells Save that there are commits a checkpoint hasn't yet secured. _lastError is left as it
    // was, so it still names the last failure after recovery.
    _uncheckpointed = true;
    if (!_failing) return;
    _failing = false;
    Log::Info("The store file " + _path + " is written again.");
}

void SqliteStore::Failed(std::string_view what) {
    // Updated on every failure, even when the log line below is held back.
    _lastError = "Could not write the store file " + _path + ": " + std::string(what) +
                 ". The game goes on with the changes kept in memory.";
    // One line per streak of failures: the game may write every physics step.
    if (!_failing) Log::Error(_lastError);
    _failing = true;
}

}  // namespace platform
