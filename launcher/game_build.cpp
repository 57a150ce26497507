#include "game_build.h"

#include <QProcess>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace launcher {

namespace {

// QProcess reports why the program did not start only as text ending in the
// system's description ("execv: No such file or directory"); the number is
// found again from that description.
int errorNumberOf(const QString& description)
{
    for (int e = 1; e < 256; ++e) {
        if (description.endsWith(QString::fromLocal8Bit(std::strerror(e))))
            return e;
    }
    return 0;
}

} // namespace

char resolutionLetter(int resolution) { return resolution == 1 ? 'L' : 'H'; }

char renderingMethodLetter(int renderingMethod) { return renderingMethod == 1 ? 'P' : 'D'; }

const char* colorDepthDigits(int colorDepth) { return colorDepth == 1 ? "8" : "16"; }

std::optional<PlatformError> startGameBuild(const QString& program, const QString& workingDirectory)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setWorkingDirectory(workingDirectory);
    if (process.startDetached())
        return std::nullopt;

    int number = errorNumberOf(process.errorString());
    if (number == 0 && ::access(program.toLocal8Bit().constData(), X_OK) != 0)
        number = errno;
    if (number != 0)
        return platformError(number);
    return PlatformError{int(process.error()), process.errorString().toStdString()};
}

} // namespace launcher
