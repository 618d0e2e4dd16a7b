#pragma once
// A folder of the running test's own, so that tests running side by side never share files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace TestSupport {

// "<temp>/<prefix>-<pid>-<test name>", emptied; the caller removes it when the test ends.
inline std::filesystem::path FreshTestFolder(const std::string& prefix) {
    auto dir = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace TestSupport
