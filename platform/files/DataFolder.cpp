#include "platform/files/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr const char* kFolderName = "haulage";
constexpr size_t kMaxNameBytes = 255;  // the longest name Linux file systems take

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// Only absolute values count; the XDG rules say relative ones are to be ignored.
std::optional<std::filesystem::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::filesystem::path DataFolder::Root() {
    if (Override()) return *Override();
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME")) return *xdg / kFolderName;
    if (auto home = AbsoluteFromEnv("HOME")) return *home / ".local" / "share" / kFolderName;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return std::filesystem::path(pw->pw_dir) / ".local" / "share" / kFolderName;
    return std::filesystem::current_path() / kFolderName;
}

void DataFolder::SetRoot(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    Override() = ec ? path : absolute;
}

void DataFolder::ClearRoot() { Override().reset(); }

bool DataFolder::Ensure() {
    std::filesystem::path root = Root();
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    if (ec) {
        Log::Error("Data folder " + root.string() + " can't be created: " + ec.message());
        return false;
    }
    if (!std::filesystem::is_directory(root, ec)) {
        Log::Error("Data folder " + root.string() + " is not a folder");
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> DataFolder::FileFor(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxNameBytes) return std::nullopt;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return std::nullopt;
    }
    return Root() / std::filesystem::path(std::string(name));
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    std::string temp = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Error("Can't write " + path.string() + ": " + ErrnoText());
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    std::string error = ok ? "" : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("Can't write " + path.string() + ": " + error);
        return false;
    }
    // The rename itself reaches the disk once the folder is flushed.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace platform
