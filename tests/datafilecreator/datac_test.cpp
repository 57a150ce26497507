// The build-time converter, run as the data build runs it.
#include "scratch_folder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct DatacRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

DatacRun datac(const QStringList& args)
{
    QProcess p;
    p.start(POMREL_DATAC, args);
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

TEST(Datac, ConvertsQuietly)
{
    ScratchFolder folder;
    folder.write("set.txt", "$Group\r\n3\r\n");
    folder.write("set.stg", QByteArray(40, 'x'));
    const DatacRun run = datac({folder.path("set.txt"), folder.path("set.stg")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_EQ(folder.read("set.stg"), QByteArray("\x05\0\0\0Group\x03\0\0\0", 13));
}

TEST(Datac, FailsWithAMessage)
{
    ScratchFolder folder;
    folder.write("set.txt", "1");
    folder.write("keep.dat", "keep");

    DatacRun run = datac({folder.path("missing.txt"), folder.path("keep.dat")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Couldn't open " + folder.path("missing.txt").toUtf8() + "!"));
    EXPECT_EQ(folder.read("keep.dat"), "keep");

    run = datac({folder.path("set.txt"), folder.path("no/where.dat")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Couldn't write"));

    run = datac({folder.path("set.txt")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("usage"));
}

} // namespace
