/*
 * Exercises the data folder and the file helpers on a real file system, inside a temporary folder
 * made for each test. SetUp points the data folder at a subfolder that does not exist yet, so
 * tests that write call Ensure first. Because the root and the environment are shared by the whole
 * process, the fixture clears the one and restores the other afterwards. Failures are checked
 * through the return value and, where a message is expected, through a log capture opened before
 * the call.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"

using platform::DataFolder;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, set as the data folder and removed afterwards.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "haulage-files-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
        // pattern then holds the real name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
        DataFolder::SetRoot(_dir / "data");
        platform::Log::SetEchoToStderr(false);
    }
    void TearDown() override {
        platform::Log::SetEchoToStderr(true);
        DataFolder::ClearRoot();
        fs::remove_all(_dir);
    }

    // Sets an environment variable for the test's duration.
    void SetEnv(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // Copies the old value before the change, because setenv and unsetenv may invalidate the
        // pointer from getenv. nullopt records that the variable was not set.
        _restore.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~FilesTest() override {
        // Goes backwards so that a variable set several times ends with its first recorded value.
        // XDG_DATA_HOME, set three times in one test, passes through "relative/data" and
        // "/xdg/data" before it gets its original value back.
        for (auto it = _restore.rbegin(); it != _restore.rend(); ++it) {
            if (it->second) setenv(it->first.c_str(), it->second->c_str(), 1);
            else unsetenv(it->first.c_str());
        }
    }

    fs::path _dir;
    std::vector<std::pair<std::string, std::optional<std::string>>> _restore;
};

}  // namespace

TEST_F(FilesTest, RootComesFromOverrideThenXdgThenHome) {
    EXPECT_EQ(DataFolder::Root(), _dir / "data");
    // Drops the override from SetUp, so that the environment decides from here on.
    DataFolder::ClearRoot();
    SetEnv("XDG_DATA_HOME", "/xdg/data");
    SetEnv("HOME", "/home/driver");
    EXPECT_EQ(DataFolder::Root(), fs::path("/xdg/data/haulage"));
    SetEnv("XDG_DATA_HOME", "relative/data");  // not absolute: ignored
    EXPECT_EQ(DataFolder::Root(), fs::path("/home/driver/.local/share/haulage"));
    SetEnv("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::Root(), fs::path("/home/driver/.local/share/haulage"));
}

TEST_F(FilesTest, FileForRefusesNamesThatAreNotPlainNames) {
    // Separators of either kind, control characters, a zero byte and the two special folder names
    // are refused. So is a name of 256 bytes, while 255 is accepted below.
    const std::string refused[] = {
        "", ".", "..", "a/b", "/etc/passwd", "../up", "..\\up", "a\\b", "dir/", std::string("a\0b", 3),
        "line\nbreak", "tab\there", "\x7f", "\x1b[31m", std::string(256, 'n'),
    };
    for (const auto& name : refused) EXPECT_EQ(DataFolder::FileFor(name), std::nullopt) << name;

    // Just "." and ".." themselves are special, so "..." and "..png" pass, as do spaces, a leading
    // dot and UTF-8 letters.
    const std::string accepted[] = {
        "minimap_world_3_4_v2.png", "...", "..png", ".hidden", "with space", "\xc3\xbcml\xc3\xa4ut", std::string(255, 'n'),
    };
    for (const auto& name : accepted) {
        auto path = DataFolder::FileFor(name);
        ASSERT_TRUE(path) << name;
        EXPECT_EQ(path->parent_path(), DataFolder::Root()) << name;
        // The name must come through unchanged, not cleaned up.
        EXPECT_EQ(path->filename().string(), name);
    }
}

TEST_F(FilesTest, EnsureCreatesTheFolderOrReportsWhyNot) {
    // Neither "a" nor "b" exists, so Ensure has to create both levels.
    DataFolder::SetRoot(_dir / "a" / "b");
    EXPECT_TRUE(DataFolder::Ensure());
    EXPECT_TRUE(fs::is_directory(_dir / "a" / "b"));
    EXPECT_TRUE(DataFolder::Ensure());  // already there

    // A regular file where a parent folder is needed makes creation fail. The stream is a
    // temporary, so the file is closed by the end of this line.
    std::ofstream(_dir / "file") << "x";
    DataFolder::SetRoot(_dir / "file" / "data");
    platform::LogCapture log;
    EXPECT_FALSE(DataFolder::Ensure());
    EXPECT_TRUE(log.Contains("Data folder"));
}

TEST_F(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(DataFolder::Ensure());
    auto path = *DataFolder::FileFor("cache.bin");
    // The explicit length of 11 keeps the zero byte and what follows it, which shows that content
    // is not cut at a zero.
    const std::string first("first\0bytes", 11);
    ASSERT_TRUE(platform::WriteFileAtomically(path, first));
    EXPECT_EQ(platform::ReadTextFile(path), first);
    ASSERT_TRUE(platform::WriteFileAtomically(path, "second"));
    EXPECT_EQ(platform::ReadTextFile(path), "second");
    ASSERT_TRUE(platform::WriteFileAtomically(path, ""));
    // An empty file reads as an empty string, unlike a missing one, which gives nullopt.
    EXPECT_EQ(platform::ReadTextFile(path), "");
    size_t files = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(DataFolder::Root())) ++files;
    // Three writes to one name must leave a single entry, so a leftover temporary file would raise
    // the count.
    EXPECT_EQ(files, 1u);
}

TEST_F(FilesTest, FailedWriteIsReportedAndCleansUp) {
    ASSERT_TRUE(DataFolder::Ensure());
    auto path = *DataFolder::FileFor("keep.txt");
    ASSERT_TRUE(platform::WriteFileAtomically(path, "old"));
    // A folder in place of the target: the rename fails after the temporary file was written.
    auto blocked = *DataFolder::FileFor("blocked");
    fs::create_directories(blocked / "inside");
    platform::LogCapture log;
    EXPECT_FALSE(platform::WriteFileAtomically(blocked, "new"));
    EXPECT_TRUE(log.Contains("Can't write"));
    // The failed write must leave the folder in the way, and what is in it, untouched.
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    // Here the parent folder is missing, and the write fails instead of creating it.
    EXPECT_FALSE(platform::WriteFileAtomically(_dir / "missing" / "x.txt", "new"));
    EXPECT_EQ(platform::ReadTextFile(path), "old");
    size_t files = 0;
    for ([[maybe_unused]] auto& entry : fs::directory_iterator(DataFolder::Root())) ++files;
    EXPECT_EQ(files, 2u);  // keep.txt and the folder, no temporary left behind
}

TEST_F(FilesTest, ReadTextFileOfWhatIsNotAFile) {
    EXPECT_EQ(platform::ReadTextFile(_dir / "absent"), std::nullopt);
    // A folder exists but has no text to read, so it gives nullopt just like a missing path.
    EXPECT_EQ(platform::ReadTextFile(_dir), std::nullopt);
}
