// The build-time converter, run as the data build runs it.
#include "scratch_folder.h"

#include "support/write_faults/save_failures.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// exitCode is -1 when the process did not exit normally, so a crash never passes for a success.
struct DatacRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

DatacRun datac(const QStringList& args,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(POMREL_DATAC, args);
    // A timeout of -1 waits as long as the converter takes.
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

TEST(Datac, ConvertsQuietly)
{
    ScratchFolder folder;
    // "$Group" becomes a 32-bit length 5 followed by "Group", and "3" becomes the 32-bit number 3:
    // 4 + 5 + 4 = 13 bytes. The 40 bytes already there must not survive past them.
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

    // A missing source must fail before the destination is touched, so keep.dat still holds its
    // old text.
    DatacRun run = datac({folder.path("missing.txt"), folder.path("keep.dat")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Couldn't open " + folder.path("missing.txt").toUtf8() + "!"));
    EXPECT_EQ(folder.read("keep.dat"), "keep");

    run = datac({folder.path("set.txt"), folder.path("no/where.dat")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("Couldn't write"));

    // A destination that is the source is refused with exit code 1, and the source's one byte of
    // text is left as it was.
    run = datac({folder.path("set.txt"), folder.path("set.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Couldn't write " + folder.path("set.txt").toUtf8() + "! It is the source file."));
    EXPECT_EQ(folder.read("set.txt"), "1");

    // A single argument gives a usage message and a failing exit code.
    run = datac({folder.path("set.txt")});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("usage"));
}

// The converter's writes fail at each point in turn, through the fault library
// preloaded into it.
TEST(Datac, AFailedWriteKeepsTheOldDestination)
{
    ScratchFolder folder;
    folder.write("set.txt", "1");
    for (const SaveFailure& failure : kSaveFailures) {
        SCOPED_TRACE(failure.name);
        if (failure.point == WRITE_FAULT_NONE)
            continue; // a permission, not a system call: the window's test covers it
        folder.write("keep.dat", "keep");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LD_PRELOAD loads the fault library into the converter process; POMREL_WRITE_FAULT names
        // the failing point and, after the colon, the file the failure applies to.
        environment.insert("LD_PRELOAD", POMREL_WRITE_FAULTS);
        environment.insert("POMREL_WRITE_FAULT", QString::number(failure.point) + ":keep.dat");
        // The sanitizer runtime must otherwise come first of all libraries.
        environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0");
        const DatacRun run = datac({folder.path("set.txt"), folder.path("keep.dat")}, environment);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains("Couldn't write " + folder.path("keep.dat").toUtf8() + "!"))
            << run.err.toStdString();
        EXPECT_EQ(folder.read("keep.dat"), "keep");
        // No temporary or partial file may be left in the folder beside the two files the test
        // wrote.
        EXPECT_EQ(QDir(folder.path("")).entryList(QDir::Files), (QStringList{"keep.dat", "set.txt"}));
    }
}

} // namespace
