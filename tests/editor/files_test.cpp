// Map files: what a save writes byte for byte, what the game's reader makes
// of it, loading back, and the files the editor refuses.
#include "editor_fixture.h"

#include "common/encoding.h"
#include "common/map_format.h"

#include "support/write_faults/save_failures.h"

#include <QDir>
#include <QFileInfo>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <unistd.h>

namespace {

// The start document's file, with the tileset GRASS.TSET.
std::vector<uint8_t> startDocumentBytes()
{
    // Expected bytes of a save from the untouched form: the magic, four strings, then eight 32-bit
    // ints starting with 20 and 15.
    pomrel::ByteWriter out;
    out.writeRaw("PML1");
    out.writeString("That Map");
    out.writeString("default.mp3");
    out.writeString("GRASS.TSET");
    out.writeString("");
    for (int32_t v : {20, 15, 0, 0, 0, 0, 0, 0})
        out.writeInt(v);
    return out.bytes();
}

} // namespace

class FilesTest : public EditorTest {
protected:
    // Loading GRASS.TSET gives the form the tileset name a save needs; without one, saving is
    // refused, as the first test shows.
    void SetUp() override
    {
        EditorTest::SetUp();
        writeBitmap("a.bmp", QImage(16, 16, QImage::Format_RGB32));
        writeBitmap("b.bmp", QImage(16, 16, QImage::Format_RGB32));
        loadTileset("GRASS.TSET", {{"a.bmp", 16, 16}, {"b.bmp", 16, 16}});
    }

    // Returns the file's bytes as they stand after the menu, so a refused or failed save yields
    // the old content.
    std::vector<uint8_t> save(const std::string& name)
    {
        dialog->answers.push_back(inFolder(name));
        form->mnuSave_Click();
        return fileBytes(name);
    }
    void load(const std::string& name)
    {
        dialog->answers.push_back(inFolder(name));
        form->mnuLoad_Click();
    }
    static void writeMap(const std::string& name, const pomrel::MapFile& map)
    {
        ASSERT_TRUE(pomrel::writeFileBytes(name, pomrel::writeMapFile(map)));
    }
    static pomrel::MapFile gameReads(const std::vector<uint8_t>& bytes)
    {
        // EXPECT rather than ASSERT, so a bad parse is reported and the map it produced is still
        // returned.
        const pomrel::MapParse parsed = pomrel::parseMapFile(bytes, pomrel::MagicCheck::anyCase);
        EXPECT_EQ(parsed.status, pomrel::ParseStatus::ok);
        return parsed.map;
    }
};

TEST_F(FilesTest, SavingWithoutATilesetShowsABoxAndNoDialog)
{
    form->tilesetName.clear();
    // Each dialog call adds its filter, so an unchanged count shows that no dialog opened.
    const qsizetype dialogsShown = dialog->filters.size();
    form->mnuSave_Click();
    EXPECT_EQ(messages->shown, QStringList{"No TILESET is loaded!"});
    EXPECT_EQ(dialog->filters.size(), dialogsShown);
    EXPECT_EQ(form->windowTitle(), "Pomrel MapDrafter: Untitled");
}

TEST_F(FilesTest, StartDocumentSavesAsEightyOneBytes)
{
    const std::vector<uint8_t> bytes = save("first.map");
    EXPECT_EQ(bytes.size(), 81u);
    EXPECT_EQ(bytes, startDocumentBytes());
    EXPECT_EQ(dialog->filters.last(), "Pomrel Map Files (*.MAP)");
    EXPECT_EQ(form->windowTitle(), "Pomrel MapDrafter: first.map");
    EXPECT_EQ(messages->shown.last(), "MAP SAVED!!");
}

TEST_F(FilesTest, CellsAreWrittenRowByRowAndTheGameReadsThem)
{
    form->document.addTile(1, 5, 0);
    form->document.tile(5, 0).bonus = 2;
    form->document.addTile(0, 3, 0);
    form->document.tile(3, 0).bonus = 1;
    form->document.tile(3, 0).flag1 = -5;
    form->document.addTile(0, 2, 1);
    form->document.tile(2, 1).bonus = -1;
    form->document.addEnemy(2, 9, 4);
    form->document.addEnemy(0, 1, 7);
    form->document.enemy(1, 7).direction = -1;
    form->cmbTimer->setCurrentIndex(2);

    const std::vector<uint8_t> bytes = save("order.map");
    // On top of the 81 bytes come three tile records of 36 bytes (nine 4-byte fields) and two
    // enemy records of 44 bytes (eleven).
    EXPECT_EQ(bytes.size(), 81u + 3 * 36 + 2 * 44);
    // The first tile's flag1: after the two counts, then its x, y and type.
    const std::size_t flag1At = 77 + 3 * 4;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + flag1At, bytes.begin() + flag1At + 4),
              (std::vector<uint8_t>{0xFB, 0xFF, 0xFF, 0xFF}));

    // Records come out row by row, x ascending within a row: (3, 0), (5, 0), then (2, 1), and the
    // enemies (9, 4) before (1, 7); bonusCount 2 counts the bonuses 1 and 2 but not -1.
    const pomrel::MapFile map = gameReads(bytes);
    ASSERT_EQ(map.tiles.size(), 3u);
    EXPECT_EQ(map.tiles[0], (pomrel::TileRecord{3, 0, 0, -5, 0, 0, 0, 1, 1}));
    EXPECT_EQ(map.tiles[1], (pomrel::TileRecord{5, 0, 0, 0, 0, 0, 1, 1, 2}));
    EXPECT_EQ(map.tiles[2], (pomrel::TileRecord{2, 1, 0, 0, 0, 0, 0, 1, -1}));
    EXPECT_EQ(map.bonusCount, 2);
    ASSERT_EQ(map.enemies.size(), 2u);
    EXPECT_EQ(map.enemies[0], (pomrel::EnemyRecord{9, 4, 80, 0, 0, 0, 0, 2, 200, 0, 2800}));
    EXPECT_EQ(map.enemies[1], (pomrel::EnemyRecord{1, 7, 80, 0, 0, 0, 0, 0, 200, -1, 2800}));
    EXPECT_EQ(map.timerChoice, 2);
    EXPECT_EQ(map.tilesetName, "GRASS.TSET");
}

TEST_F(FilesTest, StartTextsAreReadAsNumbersAndRounded)
{
    struct Case {
        QString text;
        int32_t stored;
    };
    // The start boxes convert text like the cell boxes: halves go to even (12.5 → 12, 13.5 → 14),
    // no number gives 0, leading digits are kept (" 7px" → 7), "&H10" gives 16 and "1D2" gives
    // 100.
    for (const Case& c :
         {Case{"12.5", 12}, Case{"13.5", 14}, Case{"abc", 0}, Case{" 7px", 7}, Case{"&H10", 16}, Case{"1D2", 100}}) {
        form->txtStartX->setText(c.text);
        form->txtStartY->setText(c.text);
        const pomrel::MapFile map = gameReads(save("start.map"));
        EXPECT_EQ(map.startX, c.stored) << c.text.toStdString();
        EXPECT_EQ(map.startY, c.stored);
    }
}

TEST_F(FilesTest, AStartBeyondSixteenBitsIsRefusedAndNothingIsWritten)
{
    save("kept.map");
    const std::vector<uint8_t> before = fileBytes("kept.map");
    // 40000 is above 32767, so the save shows a message and the file keeps the first save's bytes
    // although the name changed too.
    form->txtStartX->setText("40000");
    form->txtMapName->setText("Changed");
    save("kept.map");
    EXPECT_EQ(messages->shown.last(), "The start position must lie between -32768 and 32767!");
    EXPECT_EQ(fileBytes("kept.map"), before);
}

TEST_F(FilesTest, SaveLoadSaveGivesIdenticalBytes)
{
    form->txtMapName->setText("A long name that the game cuts at thirty-nine bytes");
    form->txtSongName->setText("song.it");
    form->txtBackground->setText("sky.bmp");
    form->txtStartX->setText("64");
    form->txtStartY->setText("-16");
    form->txtMapW->setText("30");
    form->txtmapH->setText("18");
    form->cmdSetSize_Click();
    form->document.addTile(1, 29, 17);
    form->document.tile(29, 17) = {5, 100, 200, 3, 1, 0, 1, true};
    form->document.addEnemy(1, 0, 0);
    form->document.enemy(0, 0).aiFlag2 = -300;
    form->cmbTimer->setCurrentIndex(1);
    const std::vector<uint8_t> first = save("round.map");

    // makeForm gives a fresh window with a new script and log, so the load starts from none of the
    // first form's state.
    makeForm();
    load("round.map");
    // Start X comes back with the leading space that non-negative numbers get, while -16 shows its
    // sign.
    EXPECT_EQ(form->txtStartX->text(), " 64");
    EXPECT_EQ(form->txtStartY->text(), "-16");
    EXPECT_EQ(form->txtMapW->text(), "30");
    EXPECT_EQ(form->tilesetName, "GRASS.TSET");
    EXPECT_EQ(form->lstTileset->item(1)->text(), "b.bmp");
    EXPECT_EQ(form->windowTitle(), "Pomrel MapDrafter: round.map");
    EXPECT_EQ(save("again.map"), first);
}

TEST_F(FilesTest, LoadRaisesSmallSizesAndKeepsValuesTheControlsCannotShow)
{
    // Timer values -1 and 7 have no row in cmbTimer (index -1) but are saved back unchanged.
    for (int32_t timer : {-1, 7}) {
        pomrel::MapFile map;
        map.tilesetName = "GRASS.TSET";
        map.width = 10;
        map.height = 8;
        map.timerChoice = timer;
        map.bonusCount = 5;
        // Two records for (4, 4): the later one replaces the earlier, so the cell has type 2 and
        // bonus 2, and only one tile is saved.
        map.tiles = {{4, 4, 0, 0, 0, 0, 0, 1, 1}, {4, 4, 2, 0, 0, 0, 1, 0, 2}};
        writeMap("small.map", map);
        load("small.map");

        // The document raises 10 by 8 to 20 by 15, while the boxes keep the file's 10 and 8.
        EXPECT_EQ(form->document.width(), 20);
        EXPECT_EQ(form->document.height(), 15);
        EXPECT_EQ(form->txtMapW->text(), "10");
        EXPECT_EQ(form->txtmapH->text(), "8");
        EXPECT_EQ(form->cmbTimer->currentIndex(), -1);
        EXPECT_EQ(form->document.tile(4, 4).type, 2);

        const pomrel::MapFile saved = gameReads(save("small.map"));
        EXPECT_EQ(saved.width, 20);
        EXPECT_EQ(saved.height, 15);
        EXPECT_EQ(saved.timerChoice, timer);
        // bonusCount is counted again from the cells on save: 1, not the 5 the file held.
        EXPECT_EQ(saved.bonusCount, 1);
        ASSERT_EQ(saved.tiles.size(), 1u);
        EXPECT_EQ(saved.tiles[0].bonus, 2);
    }
}

TEST_F(FilesTest, FilesTheEditorCannotHoldAreRefusedAndChangeNothing)
{
    form->document.addTile(0, 1, 1);
    form->txtMapName->setText("Before");
    // Each bad file starts as a map with the tileset name set, is changed by one lambda, and is
    // then encoded by writeMapFile.
    const auto damaged = [](const char* why, auto change) {
        pomrel::MapFile map;
        map.tilesetName = "GRASS.TSET";
        change(map);
        return std::pair{std::string(why), pomrel::writeMapFile(map)};
    };
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files = {
        damaged("number beyond 16 bits",
                [](pomrel::MapFile& m) {
                    m.tiles = {{1, 1, 0, 40000, 0, 0, 0, 1, 0}};
                }),
        damaged("tile outside the grid",
                [](pomrel::MapFile& m) {
                    // x 20 is one past the last column of the 20-wide grid.
                    m.tiles = {{20, 0, 0, 0, 0, 0, 0, 1, 0}};
                }),
        damaged("enemy above the grid",
                [](pomrel::MapFile& m) {
                    m.enemies = {{0, -1, 80, 0, 0, 0, 0, 0, 200, 0, 2800}};
                }),
        damaged("width beyond 16 bits", [](pomrel::MapFile& m) { m.width = 70000; }),
        damaged("a side too long to draw", [](pomrel::MapFile& m) { m.width = 2048; }),
    };
    // Maps written from an empty MapFile are then changed byte by byte: the first magic byte is
    // lowered, or the last two bytes are cut.
    std::vector<uint8_t> lowerCase = pomrel::writeMapFile({});
    lowerCase[0] = 'p';
    files.push_back({"magic in lower case", lowerCase});
    std::vector<uint8_t> cut = pomrel::writeMapFile({});
    cut.resize(cut.size() - 2);
    files.push_back({"cut short", cut});
    files.push_back({"three bytes", {'P', 'M', 'L'}});
    // No writer makes a negative count: refused like one the bytes cannot hold.
    std::vector<uint8_t> negativeTiles = pomrel::writeMapFile({});
    // The tile count is written 12 bytes before the end of an empty map and the enemy count in its
    // last 4 bytes.
    pomrel::encodeInt(INT32_MIN, negativeTiles.data() + negativeTiles.size() - 12);
    files.push_back({"negative tile count", negativeTiles});
    std::vector<uint8_t> negativeEnemies = pomrel::writeMapFile({});
    pomrel::encodeInt(-1, negativeEnemies.data() + negativeEnemies.size() - 4);
    files.push_back({"negative enemy count", negativeEnemies});

    for (const auto& [why, bytes] : files) {
        ASSERT_TRUE(pomrel::writeFileBytes("bad.map", bytes));
        // The log is cleared each round, so each bad file must show exactly that one message.
        messages->shown.clear();
        load("bad.map");
        EXPECT_EQ(messages->shown, QStringList{"This is not a valid POMREL MAP!"}) << why;
        // The tile at (1, 1), the name box and the title show that the form kept its earlier
        // state.
        EXPECT_TRUE(form->document.tile(1, 1).exists) << why;
        EXPECT_EQ(form->txtMapName->text(), "Before");
        EXPECT_EQ(form->windowTitle(), "Pomrel MapDrafter: Untitled");
    }
}

TEST_F(FilesTest, TilesetIsLookedUpInTheCurrentFolderThenBesideTheMap)
{
    save("here.map");
    std::filesystem::create_directories("DATA");
    // Both files move into DATA, the tileset under a lower-case name.
    std::filesystem::rename("here.map", "DATA/here.map");
    std::filesystem::rename("GRASS.TSET", "DATA/grass.tset");

    form->lstTileset->clear();
    load("DATA/here.map");
    // The cleared list is filled again and no tileset message appears, so the tileset was found
    // beside the map.
    EXPECT_EQ(form->lstTileset->count(), 100);
    EXPECT_TRUE(messages->shown.filter("TILESET").isEmpty());

    // Nowhere: the map loads all the same and keeps the name it stores.
    std::filesystem::remove("DATA/grass.tset");
    load("DATA/here.map");
    EXPECT_EQ(messages->shown.last(), "Unable to load TILESET: GRASS.TSET");
    EXPECT_EQ(form->tilesetName, "GRASS.TSET");
    EXPECT_EQ(form->windowTitle(), "Pomrel MapDrafter: here.map");
}

TEST_F(FilesTest, CancelledDialogsAndUnreadableFilesChangeNothing)
{
    form->document.addTile(0, 2, 2);
    // With no queued answers the scripted dialog returns an empty string; both menus then show no
    // message.
    form->mnuLoad_Click();
    form->mnuSave_Click();
    EXPECT_TRUE(messages->shown.isEmpty());

    load("missing.map");
    EXPECT_EQ(messages->shown.last(), "Unable to load MAP FILE: missing.map");
    EXPECT_TRUE(form->document.tile(2, 2).exists);
    EXPECT_EQ(form->windowTitle(), "Pomrel MapDrafter: Untitled");
}

TEST_F(FilesTest, SavingOverALongerFileLeavesOnlyTheNewMap)
{
    // None of the 500 old bytes may remain after the 81 the save writes.
    ASSERT_TRUE(pomrel::writeFileBytes("over.map", std::vector<uint8_t>(500, 0x55)));
    EXPECT_EQ(save("over.map"), startDocumentBytes());
}

// Saved as a link, the map goes to the file the link names; the link stays.
TEST_F(FilesTest, SavingAsALinkWritesTheFileItNames)
{
    ASSERT_TRUE(pomrel::writeFileBytes("real.MAP", std::vector<uint8_t>(500, 0x55)));
    // link.MAP names real.MAP; the save must write through the link and leave it a link.
    ASSERT_EQ(::symlink("real.MAP", "link.MAP"), 0);

    EXPECT_EQ(save("link.MAP"), startDocumentBytes());

    EXPECT_TRUE(QFileInfo("link.MAP").isSymLink());
    EXPECT_EQ(pomrel::readFileBytes("real.MAP"), startDocumentBytes());
}

TEST_F(FilesTest, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    const std::vector<uint8_t> old(500, 0x55);
    // Each entry of kSaveFailures makes saving kept.map fail while its SaveFailing object lives,
    // which ends at the closing brace.
    for (const SaveFailure& failure : kSaveFailures) {
        SCOPED_TRACE(failure.name);
        ASSERT_TRUE(pomrel::writeFileBytes("kept.map", old));
        const auto namesBefore = QDir(".").entryList(QDir::Files);
        {
            SaveFailing failing(failure, "kept.map");
            // The file still holds the old 500 bytes, and afterwards the folder lists the same
            // files as before, so a failed save leaves no extra file.
            EXPECT_EQ(save("kept.map"), old);
        }
        EXPECT_EQ(messages->shown.last(), "Unable to save MAP FILE: kept.map");
        EXPECT_EQ(QDir(".").entryList(QDir::Files), namesBefore);
    }
}
