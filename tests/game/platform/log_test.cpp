/*
 * Checks the Logger in a scratch folder. Lines are written only once a log is both opened and
 * enabled. Each line is indented by a clamped level, cut to 99 characters and ended with CR LF,
 * and control bytes are spelled out. Opening an existing file under another letter case appends to
 * it.
 */
#include "platform/log.h"
#include "support/game/game_state_test.h"
#include "support/scratch_folder.h"

#include <filesystem>

namespace {

class LogTest : public GameStateTest<ScratchFolder> {};

} // namespace

TEST_F(LogTest, WritesNothingBeforeOpeningOrWhileDisabled)
{
    // The file appears only when a line is actually written; opening alone, even while enabled,
    // leaves nothing on disk.
    Logger log;
    log.setLogEnabled(true);
    log.writeLog("before openLog");
    log.openLog("pomrel.log");
    log.setLogEnabled(false);
    log.writeLog("while disabled");
    EXPECT_FALSE(std::filesystem::exists("pomrel.log"));
}

TEST_F(LogTest, IndentsEachLineAndEndsItWithCrLf)
{
    Logger log;
    log.openLog("pomrel.log");
    log.setLogEnabled(true);
    log.writeLog("level 0");
    log.setIndent(2);
    log.writeLog("level 2");
    // The level is clamped to 0..9. So 12 writes 9 spaces, indentMore stays at 9, -3 writes none
    // and indentLess stays at 0.
    log.setIndent(12);
    log.writeLog("level 12");
    log.indentMore();
    log.writeLog("more at 9");
    log.setIndent(-3);
    log.writeLog("level -3");
    log.indentLess();
    log.writeLog("less at 0");
    EXPECT_EQ(readFile("pomrel.log"), "level 0\r\n"
                                      "  level 2\r\n"
                                      "         level 12\r\n"
                                      "         more at 9\r\n"
                                      "level -3\r\n"
                                      "less at 0\r\n");
}

TEST_F(LogTest, CutsLongLinesAtNinetyNineCharactersIndentationIncluded)
{
    Logger log;
    log.openLog("pomrel.log");
    log.setLogEnabled(true);
    log.setIndent(3);
    // Three spaces plus 120 x would be 123 characters. The line is cut to 96 x, 99 in all, while
    // the 96 y fit exactly and are kept whole.
    log.writeLog(std::string(120, 'x').c_str());
    log.writeLog(std::string(96, 'y').c_str());
    EXPECT_EQ(readFile("pomrel.log"), "   " + std::string(96, 'x') + "\r\n" + "   " + std::string(96, 'y') + "\r\n");
}

// A stage-set title with a line end or a terminal escape in it must neither
// forge a log line nor reach the terminal that shows the log.
TEST_F(LogTest, ControlBytesAreWrittenAsVisibleEscapes)
{
    Logger log;
    log.openLog("pomrel.log");
    log.setLogEnabled(true);
    log.writeLog("Loading StageSet: A\r\nPOMREL is starting up\x1B[2J\tB\x7F\x01 DATA\\X.STG \xE9");
    // An escape that would pass the 99 characters is left out whole.
    const std::string filled(95, 'x');
    log.setIndent(1);
    // One space plus 95 x is 96 characters. ESC would add the four characters of its escape and
    // reach 100, so it is dropped. The line end adds two and stops at 98.
    log.writeLog((filled + "\x1B").c_str());
    log.writeLog((filled + "\n").c_str());
    const std::string expected =
        "Loading StageSet: A\\r\\nPOMREL is starting up\\x1B[2J\\tB\\x7F\\x01 DATA\\X.STG \xE9\r\n" +
        (" " + filled + "\r\n") + (" " + filled + "\\n\r\n");
    EXPECT_EQ(readFile("pomrel.log"), expected);
}

TEST_F(LogTest, LaterRunsAppendToTheSameFileInAnyCase)
{
    // An empty upper-case file exists before the first run.
    std::ofstream("POMREL.LOG");
    for (const char* run : {"first run", "second run"}) {
        Logger log;
        log.openLog("pomrel.log");
        log.setLogEnabled(true);
        log.setIndent(4);
        // Opening again while already open resets the level to 0, so the run is written
        // unindented.
        log.openLog("pomrel.log"); // a new log starts at level 0
        log.writeLog(run);
    }
    EXPECT_EQ(readFile("POMREL.LOG"), "first run\r\nsecond run\r\n");
    EXPECT_FALSE(std::filesystem::exists("pomrel.log"));
}
