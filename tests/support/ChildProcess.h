#pragma once
#include <filesystem>
#include <functional>
#include <string>

// Runs body in a child process; gives its exit code (or 128 + signal).
int InChild(const std::function<int()>& body);

// A fresh folder under the test temp folder, readable by everyone (some cases drop to an
// unprivileged user in a child).
std::filesystem::path MakeSharedTempFolder(const std::string& prefix);
