#pragma once
// A folder of the running test's own, so that tests running side by side never share files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace TestSupport {

// A save folder and what the phone's stand-ins keep beside it (the store's "<save>.store").
inline void RemoveSaveFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::remove_all(dir.string() + ".store", ec);
}

// "<temp>/<prefix>-<pid>-<test name>", emptied; the caller removes it when the test ends.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    RemoveSaveFolder(dir);
    return dir;
}

}  // namespace TestSupport
