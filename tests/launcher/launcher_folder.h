// A temporary game folder for the launcher: BIN/ holds stand-in builds that,
// when started, record their working directory and argument count in a
// separate folder, so the test can see which build ran and how.
#pragma once

#include "support/file_bytes.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct StartRecord {
    std::string workingDirectory;
    int argumentCount = -1;
};

class LauncherFolder {
public:
    LauncherFolder();

    QString path() const { return folder_.path(); }
    std::string file(const std::string& name) const { return path().toStdString() + "/" + name; }

    void removeBuild(const std::string& name);

    // Waits for the stand-in build to report that it ran.
    std::optional<StartRecord> waitForStart(const std::string& build) const;
    // The builds that have reported so far.
    std::vector<std::string> startedBuilds() const;
    // The names in the folder itself, sorted.
    std::vector<std::string> entries() const;

private:
    QTemporaryDir folder_;
    QTemporaryDir records_;
};

std::vector<int32_t> bytesAsNumbers(const std::vector<uint8_t>& bytes);
void putFile(const std::string& path, const std::vector<uint8_t>& bytes);
