// A fresh empty folder that is the current directory while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        // The counter keeps tests in one process apart, and the pid keeps parallel processes
        // apart, giving names such as pomrel_test_4242_1 and then _2.
        static int count = 0;
        folder_ = std::filesystem::temp_directory_path() /
                  ("pomrel_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
        // This removes what an earlier run with the same pid and number left behind.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override
    {
        // The directory is changed back before deleting, so the process is never left inside a
        // removed folder.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    static void touch(const std::string& path) { std::ofstream(path) << "x"; }
    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path previous_, folder_;
};
