/*
 * Forks test code into a child process and makes temp folders that other users can read.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

int InChild(const std::function<int()>& body) {
    pid_t pid = fork();
    // _exit skips exit handlers and stdio flushing, so output buffered before the fork is not
    // written twice.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::filesystem::path MakeSharedTempFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::path(testing::TempDir()) / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    fs::path root = pattern;
    // mkdtemp leaves the folder open to its owner alone.
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return root;
}
