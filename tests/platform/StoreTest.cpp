/*
 * Tests the SQLite key-value store: typed values, groups that land as one unit, and how it carries
 * on when the disk refuses or the file is broken. A store answers from memory even when writing
 * fails, so the cases open a second SqliteStore on the same path to see what really reached the
 * file. Kills, size limits and dropped rights would ruin the test process, so they happen in a
 * child, which reports through shared memory or its exit code.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/store/SqliteStore.h"
#include "support/ChildProcess.h"

namespace fs = std::filesystem;
using platform::KeyValueStore;
using platform::Log;
using platform::LogCapture;
using platform::SqliteStore;

namespace {

// Reads in binary mode so that bytes can be compared exactly. A file that can't be opened gives an
// empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh folder per test, readable by everyone (some cases drop to an unprivileged user).
class StoreFile : public testing::Test {
protected:
    void SetUp() override {
        _root = MakeSharedTempFolder("store");
        // A fatal failure in SetUp keeps the test body from running, so no case works with an
        // empty root path.
        ASSERT_FALSE(_root.empty());
        _path = (_root / "store.db").string();
        Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        Log::SetEchoToStderr(true);
        std::error_code ec;
        // Gives the owner full rights on the entries below the root before deleting, since a
        // folder without write permission can't be emptied.
        for (auto& entry : fs::recursive_directory_iterator(_root, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(_root, ec);
    }

    fs::path _root;
    std::string _path;
};

TEST(Store, ValuesKeepTheirType) {
    SqliteStore s(":memory:");
    s.SetInt("i", 7);
    s.SetFloat("f", 2.5f);
    s.SetString("s", "text");
    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        const char* asString;
    };
    // Each key answers only to the type it was stored with. The int 7 read as a float gives the
    // default -1, not 7.0. The defaults differ from the stored values, so a fallback can't pass
    // for a hit.
    for (const Case& c : {Case{"i", 7, -1.0f, "none"}, Case{"f", -1, 2.5f, "none"}, Case{"s", -1, -1.0f, "text"},
                          Case{"missing", -1, -1.0f, "none"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(s.GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(s.GetString(c.key, "none"), c.asString);
    }
    EXPECT_TRUE(s.Healthy());
}

TEST_F(StoreFile, ValuesAndDeletionsSurviveReopening) {
    // Characters that mean something in a database address must stay part of the file name.
    fs::create_directory(_root / "a?b#c%20");
    // In a SQLite URI, ? starts the parameters, # the fragment, and %20 decodes to a space. An
    // unescaped path would therefore open some other file.
    std::string path = (_root / "a?b#c%20" / "store.db").string();
    const std::string big(20 * 1024, 'x');
    // The length keeps the text from ending at the embedded NUL; 34 also takes in the literal's
    // closing NUL, so the value ends in one. The literal is split after \x9f because the e that
    // follows would be read as one more hex digit.
    const std::string odd("Stra\xc3\x9f" "e\0'; DROP TABLE entries; --", 34);
    {
        SqliteStore s(path);
        s.SetInt("min", INT32_MIN);
        s.SetInt("max", INT32_MAX);
        s.SetFloat("tenth", 0.1f);
        s.SetString("odd", odd);
        s.SetString("empty", "");
        s.SetString("big", big);
        s.SetString("it's", "quoted key");
        s.SetInt("retyped", 3);
        s.SetString("retyped", "now text");
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
        EXPECT_TRUE(s.Save());
        EXPECT_TRUE(s.Healthy());
    }
    ASSERT_TRUE(fs::exists(path));
    {
        SqliteStore s(path);
        EXPECT_TRUE(s.Healthy()) << s.LastError();
        EXPECT_EQ(s.GetInt("min"), INT32_MIN);
        EXPECT_EQ(s.GetInt("max"), INT32_MAX);
        EXPECT_EQ(s.GetFloat("tenth"), 0.1f);
        EXPECT_EQ(s.GetString("odd"), odd);
        EXPECT_TRUE(s.HasKey("empty"));
        EXPECT_EQ(s.GetString("empty", "fallback"), "");
        EXPECT_EQ(s.GetString("big"), big);
        EXPECT_EQ(s.GetString("it's"), "quoted key");
        // Writing another type under the same key replaces the earlier value, so the 3 must not
        // show through.
        EXPECT_EQ(s.GetInt("retyped", -1), -1);
        EXPECT_EQ(s.GetString("retyped"), "now text");
        EXPECT_FALSE(s.HasKey("gone"));
        // No Save follows, so the deletion and the new value have to reach the file by the time
        // the store is closed.
        s.DeleteAll();
        s.SetInt("after", 1);
    }
    SqliteStore s(path);
    EXPECT_FALSE(s.HasKey("min"));
    EXPECT_FALSE(s.HasKey("big"));
    EXPECT_EQ(s.GetInt("after"), 1);
}

TEST_F(StoreFile, GroupLandsWhenTheOutermostGroupEnds) {
    SqliteStore s(_path);
    {
        KeyValueStore::Group outer(s);
        s.SetString("save", "{}");
        {
            KeyValueStore::Group inner(s);
            s.SetInt("Funds", 5);
        }
        EXPECT_EQ(s.GetInt("Funds"), 5);
        // The inner group has ended, yet a second store on the same file sees nothing. The store
        // that made the change already reads its own value.
        EXPECT_FALSE(SqliteStore(_path).HasKey("Funds"));
    }
    SqliteStore disk(_path);
    EXPECT_EQ(disk.GetString("save"), "{}");
    EXPECT_EQ(disk.GetInt("Funds"), 5);
}

TEST_F(StoreFile, GroupFailingInTheMiddleLeavesTheFileAsItWas) {
    SqliteStore s(_path);
    s.SetInt("a", 1);
    s.SetInt("c", 1);
    // The file refuses one key of the group, after the first one was written.
    sqlite3* raw = nullptr;
    // A separate connection plants the trigger, so this test depends on the store keeping its rows
    // in a table named entries with a column named key.
    ASSERT_EQ(sqlite3_open(_path.c_str(), &raw), SQLITE_OK);
    const char* refuse =
        "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'boom' BEGIN SELECT RAISE(ABORT, 'refused'); END;";
    ASSERT_EQ(sqlite3_exec(raw, refuse, nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    {
        // The refused key stands between two that would be accepted. Neither a nor c may change in
        // the file, even though both could be written on their own.
        KeyValueStore::Group g(s);
        s.SetInt("a", 2);
        s.SetInt("boom", 2);
        s.SetInt("c", 2);
    }
    // A single write after the failed group must not overtake it: further down, x is missing from
    // the file as well.
    s.SetInt("x", 2);
    EXPECT_FALSE(s.Healthy());
    EXPECT_NE(s.LastError().find("refused"), std::string::npos) << s.LastError();
    // Two writes have failed by now, the group and x, but the trouble is logged once.
    EXPECT_EQ(log.Count("store file"), 1);
    EXPECT_EQ(s.GetInt("a"), 2);
    EXPECT_EQ(s.GetInt("boom"), 2);
    {
        SqliteStore disk(_path);
        EXPECT_EQ(disk.GetInt("a"), 1);
        EXPECT_EQ(disk.GetInt("c"), 1);
        EXPECT_FALSE(disk.HasKey("boom"));
        EXPECT_FALSE(disk.HasKey("x"));
    }
    ASSERT_EQ(sqlite3_exec(raw, "DROP TRIGGER refuse", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    // The next write, even of an unchanged value, brings the pending group along.
    s.SetInt("x", 2);
    EXPECT_TRUE(s.Healthy());
    EXPECT_TRUE(s.Save());
    SqliteStore disk(_path);
    for (const char* key : {"a", "boom", "c", "x"}) EXPECT_EQ(disk.GetInt(key), 2) << key;
}

// The text is derived from n, so a counter and a text from different groups can't match. The
// padding gives each group more to write, and so a kill more chance to land in the middle.
std::string TextFor(int32_t n) { return "entry " + std::to_string(n) + std::string(3000, '.'); }

TEST_F(StoreFile, KilledWriterLeavesAWholeGroup) {
    // Ordinary memory is copied at fork. This shared mapping stays common to both processes and
    // survives the kill, so the parent can read the last number the child reported.
    auto* committed = static_cast<std::atomic<int32_t>*>(
        mmap(nullptr, sizeof(std::atomic<int32_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(committed, MAP_FAILED);
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int32_t before = 0;
    for (int round = 0; round < 10; ++round) {
        // -1 means that the child has not finished a group in this round. The parent waits for the
        // first one before it starts the countdown to the kill.
        committed->store(-1);
        pid_t pid = fork();
        if (pid == 0) {
            SqliteStore s(_path);
            // The child picks up the count from the file and loops until it is killed, so it never
            // gets to the parent's part of the loop body.
            for (int32_t n = s.GetInt("counter") + 1;; ++n) {
                {
                    KeyValueStore::Group g(s);
                    s.SetInt("counter", n);
                    s.SetString("text", TextFor(n));
                }
                s.SetFloat("Fuel", static_cast<float>(n));
                // Stored only after the group and the single write are done, so the number never
                // runs ahead of the file.
                committed->store(n);
            }
        }
        while (committed->load() < 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
        // A wait of 0 to just under 40 ms moves the kill to a different point of the write cycle
        // in each round.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(pid, SIGKILL);
        // Waits until the child is really gone, which also ends its locks on the file, before the
        // parent opens it.
        waitpid(pid, nullptr, 0);
        int32_t last = committed->load();

        SqliteStore s(_path);
        EXPECT_TRUE(s.Healthy()) << s.LastError();
        int32_t counter = s.GetInt("counter");
        // Every committed group survives the kill; the one in flight may or may not.
        EXPECT_GE(counter, last);
        // The child may have completed a group without reporting it yet. If it last stored 7,
        // group 8 can be in the file, but group 9 can't have begun.
        EXPECT_LE(counter, last + 1);
        EXPECT_GT(counter, before);
        EXPECT_EQ(s.GetString("text"), TextFor(counter));
        before = counter;
    }
    munmap(committed, sizeof(std::atomic<int32_t>));
}

// The disk refuses writes after the store opened (full) or before (a folder the game can't write).
struct RefusedDisk {
    const char* name;
    std::function<void(const fs::path& folder, const std::string& file)> before;  // in the test
    // Returning false ends the child with code 90, so a setup that didn't work is not taken for a
    // fault of the store.
    std::function<bool()> inChild;                                                 // before opening
    std::function<void()> afterOpening;                                            // in the child
};

class StoreRefused : public StoreFile, public testing::WithParamInterface<RefusedDisk> {};

TEST_P(StoreRefused, GameRunsOnAndTheFileKeepsItsLastCommit) {
    {
        SqliteStore s(_path);
        KeyValueStore::Group g(s);
        s.SetString("save", "old");
        s.SetInt("Funds", 5);
    }
    GetParam().before(_root, _path);
    // 64 KiB can't fit under the 1024-byte limit of the full disk case.
    const std::string bigger(64 * 1024, 'n');
    // The size limit and the changed user would stay with the process, so the checks run in a
    // child. Each failed check has its own code, which tells the parent where it stopped.
    int code = InChild([&] {
        if (!GetParam().inChild()) return 90;
        LogCapture log;
        SqliteStore s(_path);
        if (s.GetString("save") != "old") return 1;
        GetParam().afterOpening();
        {
            KeyValueStore::Group g(s);
            s.SetString("save", bigger);
            s.SetInt("Funds", 6);
        }
        for (int fuel = 1; fuel <= 3; ++fuel) s.SetInt("Fuel", fuel);
        if (s.Healthy() || s.LastError().empty()) return 2;
        // All the refused values must still be readable from memory, so the game goes on with its
        // latest state.
        if (s.GetString("save") != bigger || s.GetInt("Funds") != 6 || s.GetInt("Fuel") != 3) return 3;
        if (s.Save()) return 4;
        // The group, the three Fuel writes and Save have all failed by now, yet the log holds one
        // message.
        if (log.Count("store file") != 1) return 5;
        return 0;
    });
    EXPECT_EQ(code, 0);
    // The read-only case took write permission from file and folder. It is given back before the
    // store is opened again.
    for (auto& entry : fs::recursive_directory_iterator(_root))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    fs::permissions(_root, fs::perms::owner_all, fs::perm_options::add);
    SqliteStore s(_path);
    EXPECT_TRUE(s.Healthy()) << s.LastError();
    EXPECT_EQ(s.GetString("save"), "old");
    EXPECT_EQ(s.GetInt("Funds"), 5);
    EXPECT_FALSE(s.HasKey("Fuel"));
}

INSTANTIATE_TEST_SUITE_P(
    Store, StoreRefused,
    testing::Values(
        // A file size limit makes every write past the first kilobyte fail as on a full disk.
        RefusedDisk{"FullDisk", [](const fs::path&, const std::string&) {}, [] { return true; },
                    [] {
                        // Writing past the limit raises SIGXFSZ, which ends a process by default.
                        // With the signal ignored, the write returns an error that the store can
                        // handle.
                        std::signal(SIGXFSZ, SIG_IGN);
                        rlimit limit{1024, 1024};
                        setrlimit(RLIMIT_FSIZE, &limit);
                    }},
        // Read-only folder and file; root ignores file modes, so the child drops to an unprivileged user.
        RefusedDisk{"ReadOnlyFolder",
                    [](const fs::path& folder, const std::string& file) {
                        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                    fs::perms::group_exec | fs::perms::others_read |
                                                    fs::perms::others_exec);
                    },
                    [] { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }, [] {}}),
    [](const testing::TestParamInfo<RefusedDisk>& info) { return std::string(info.param.name); });

TEST_F(StoreFile, PathThatCannotBeOpenedRunsInMemory) {
    // The folder of the file is a plain file: nothing can be created there, not even by root.
    WriteFile(_root / "folder", "not a folder");
    LogCapture log;
    SqliteStore s((_root / "folder" / "store.db").string());
    for (int fuel = 1; fuel <= 3; ++fuel) s.SetInt("Fuel", fuel);
    EXPECT_EQ(s.GetInt("Fuel"), 3);
    EXPECT_FALSE(s.Healthy());
    EXPECT_FALSE(s.LastError().empty());
    // Save reports failure because nothing reaches a disk, although reading and writing go on in
    // memory.
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(log.Count("store file"), 1);
    EXPECT_EQ(ReadFile(_root / "folder"), "not a folder");
}

TEST_F(StoreFile, BrokenFileIsMovedAsideAndTheStoreStartsEmpty) {
    std::string damaged;
    {
        SqliteStore s(_path);
        KeyValueStore::Group g(s);
        for (int i = 0; i < 300; ++i) s.SetString("k" + std::to_string(i), std::string(100, 'v'));
    }
    // The store was closed by the block above, so these bytes are the finished file.
    damaged = ReadFile(_path);
    ASSERT_GT(damaged.size(), 3u * 4096);
    // Overwrites the bytes from 4096 up to 12288 and leaves the first 4096, with the SQLite
    // header, intact. The file still looks like a database at its start, unlike the two garbage
    // cases.
    for (size_t i = 4096; i < 3 * 4096; ++i) damaged[i] = static_cast<char>(0x5a);
    fs::remove(_path);

    struct Case {
        const char* name;
        std::string bytes;
        bool earlierBroken;  // a file set aside before must be kept too
    };
    for (const Case& c : {Case{"garbage", std::string(5000, 'g'), false}, Case{"damaged pages", damaged, false},
                          Case{"garbage again", "not a database at all", true}}) {
        SCOPED_TRACE(c.name);
        WriteFile(_path, c.bytes);
        std::string expectedAside = _path + ".broken";
        if (c.earlierBroken) {
            // The name ".broken" is taken in this case, so the store has to move on to ".broken.1"
            // and leave the earlier file alone.
            WriteFile(_path + ".broken", "earlier");
            expectedAside = _path + ".broken.1";
        }
        {
            LogCapture log;
            SqliteStore s(_path);
            EXPECT_FALSE(s.Healthy());
            EXPECT_NE(s.LastError().find(expectedAside), std::string::npos) << s.LastError();
            EXPECT_EQ(log.Count("store file"), 1);
            // k0 was in the file before it was damaged. Nothing is carried over from a broken
            // file; the new store starts empty.
            EXPECT_FALSE(s.HasKey("k0"));
            s.SetInt("fresh", 1);
        }
        EXPECT_EQ(ReadFile(expectedAside), c.bytes);
        if (c.earlierBroken) {
            EXPECT_EQ(ReadFile(_path + ".broken"), "earlier");
        }
        {
            // The first opening reported the broken file. The second finds the replacement in
            // order, with the value written since.
            SqliteStore s(_path);
            EXPECT_TRUE(s.Healthy()) << s.LastError();
            EXPECT_EQ(s.GetInt("fresh"), 1);
        }
        std::error_code ec;
        // SQLite keeps "-wal" and "-shm" files beside a database in write-ahead mode. Leftovers
        // would be matched with the next case's file.
        for (const char* suffix : {"", ".broken", ".broken.1", "-wal", "-shm"}) fs::remove(_path + suffix, ec);
    }
}

TEST(Store, CurrentIsTheRuntimesStore) {
    EXPECT_EQ(KeyValueStore::Current(), nullptr);
    platform::Runtime runtime;
    // A Runtime alone brings no store; Current stays null until one is provided.
    EXPECT_EQ(KeyValueStore::Current(), nullptr);
    auto& store = runtime.Provide<KeyValueStore>(std::make_unique<SqliteStore>(":memory:"));
    EXPECT_EQ(KeyValueStore::Current(), &store);
}

}  // namespace
