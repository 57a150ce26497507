/*
 * Sets up a temporary game folder whose BIN directory holds one executable shell script per build
 * name. When run, each script writes its physical working directory and argument count to a record
 * file named after the build, in a second temporary folder. It writes "<name>.part" first and then
 * renames it, so readers skip ".part" names. waitForStart polls for one record, and startedBuilds
 * lists the finished ones.
 */
#include "launcher_folder.h"

#include "support/number_bytes.h"

#include "common/encoding.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

const char* const kBuilds[] = {"PMR11_LD8",  "PMR11_LP8",  "PMR11_HD8",  "PMR11_HP8",
                               "PMR11_LD16", "PMR11_LP16", "PMR11_HD16", "PMR11_HP16"};

} // namespace

LauncherFolder::LauncherFolder()
{
    const std::filesystem::path bin = file("BIN");
    std::filesystem::create_directory(bin);
    for (const char* build : kBuilds) {
        const std::string record = records_.path().toStdString() + "/" + build;
        // Opening with ofstream creates the script or truncates it.
        std::ofstream script(bin / build);
        // Written under another name first, so a record is never seen half-made.
        script << "#!/bin/sh\n"
               << "{ pwd -P; echo \"$#\"; } > '" << record << ".part' && mv '" << record << ".part' '" << record
               << "'\n";
        script.close();
        // Without the execute bit the launcher could not run the script; owner_all grants it.
        std::filesystem::permissions(bin / build, std::filesystem::perms::owner_all);
    }
}

void LauncherFolder::removeBuild(const std::string& name) { std::filesystem::remove(file("BIN/" + name)); }

std::optional<StartRecord> LauncherFolder::waitForStart(const std::string& build) const
{
    const std::string record = records_.path().toStdString() + "/" + build;
    // Polls every 10 ms for up to 20 seconds and returns nullopt if the record never appears.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(record)) {
        if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    StartRecord result;
    // Line one holds pwd -P and line two holds $#; two arguments give argumentCount 2, and a
    // failed read leaves -1.
    std::getline(in, result.workingDirectory);
    in >> result.argumentCount;
    return result;
}

std::vector<std::string> LauncherFolder::startedBuilds() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(records_.path().toStdString())) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".part"))
            names.push_back(name);
    }
    // Sorted because directory_iterator order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> LauncherFolder::entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path().toStdString()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<int32_t> bytesAsNumbers(const std::vector<uint8_t>& bytes)
{
    // EXPECT lets the test continue, since a size that is not a multiple of 4 cannot hold whole
    // int32_t values.
    EXPECT_EQ(bytes.size() % 4, 0u);
    return numbersOf(bytes);
}

void putFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // On failure, ASSERT returns from this helper only, not from the calling test.
    ASSERT_TRUE(pomrel::writeFileBytes(path, bytes));
}
