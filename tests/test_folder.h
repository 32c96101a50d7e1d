#pragma once
// A folder of the running test's own under the system's temporary folder,
// made empty: named by a prefix, the process and the test, so that test
// programs, their shards and the tests of one program never share one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testfolder {

inline std::filesystem::path fresh(const std::string& prefix) {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : test)
        if (c == '/') c = '_';  // a parameterised case's name
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + test);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace testfolder
