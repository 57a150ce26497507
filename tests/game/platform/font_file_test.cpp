/*
 * Tests the font file reader: a magic string, three header values kept to their low 16 bits, a
 * record count, and records of code, sheet x, sheet y and width, each written as a 4-byte integer.
 * FontBytes writes such files item by item through a ByteWriter. FontFileTest runs loadFont in a
 * temporary working directory, with a headless platform that records any message shown. The
 * FontFileParse tests call readFontFile on bytes directly, with hostile codes, counts and random
 * data.
 */
#include "common/encoding.h"
#include "platform/font.h"
#include "support/game/game_state_test.h"
#include "support/platform/headless_platform.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A font file written item by item, in the file's order.
class FontBytes {
public:
    explicit FontBytes(int32_t glyphHeight = 11, int32_t spaceWidth = 4, int32_t lineHeight = 13,
                       const char* magic = "QF2006")
    {
        // The magic is written raw, with no length, directly followed by the header.
        out_.writeRaw(magic);
        out_.writeInt(glyphHeight);
        out_.writeInt(spaceWidth);
        out_.writeInt(lineHeight);
    }
    FontBytes& count(int32_t n)
    {
        // The count is written as given and need not match the records that follow, which lets
        // tests write counts that are too large or negative.
        out_.writeInt(n);
        return *this;
    }
    FontBytes& glyph(int32_t code, int32_t sx, int32_t sy, int32_t width)
    {
        for (int32_t v : {code, sx, sy, width})
            out_.writeInt(v);
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return out_.bytes(); }

private:
    pomrel::ByteWriter out_;
};

bool sameFont(const BitmapFont& a, const BitmapFont& b)
{
    // The sheet is compared by pointer, and the tables are compared whole.
    return a.sheet == b.sheet && a.lineHeight == b.lineHeight && a.glyphHeight == b.glyphHeight &&
           a.spaceWidth == b.spaceWidth && a.glyphs == b.glyphs && a.specials == b.specials;
}

// A font that already holds something, to see what a load keeps.
BitmapFont filledFont()
{
    BitmapFont font;
    // Every value here differs from the headers the tests write, so a value that was kept and one
    // that was overwritten can be told apart.
    font.lineHeight = 7;
    font.glyphHeight = 8;
    font.spaceWidth = 9;
    font.glyphs['A'] = Glyph{1, 2, 3};
    font.specials['C'] = Glyph{4, 5, 6};
    return font;
}

// Runs in a scratch working directory and records what the message screen would show.
class FontFileTest : public GameStateTest<> {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        old_ = fs::current_path();
        // The directory is named after the process id and cleared first, so that a leftover
        // directory from an earlier run starts empty.
        dir_ = fs::temp_directory_path() / ("pomrel_font_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "DATA");
        fs::current_path(dir_);
        // The title and text are joined with "|", for example "Error!|Unable to load FONT:
        // DATA\\FONT.FNT".
        headless.onMessage = [this](const ShownMessage& m) { shown.push_back(m.title + "|" + m.text); };
    }
    void TearDown() override
    {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    static void writeFile(const FontBytes& f) { ASSERT_TRUE(pomrel::writeFileBytes("DATA/FONT.FNT", f.bytes())); }

    HeadlessPlatform headless;
    std::vector<std::string> shown;
    fs::path old_, dir_;
};

} // namespace

TEST_F(FontFileTest, LoadsHeaderAndGlyphsIntoTheirPlaces)
{
    // Codes 0 to 128 go to `glyphs` at the code, and codes 129 to 382 go to `specials` at the code
    // minus 128. So 195 becomes specials['C'] (195 - 128 = 67), and 382 becomes specials[254]. A
    // width of 65541 is 65536 + 5 and keeps 5.
    writeFile(FontBytes(11, 4, 13)
                  .count(7)
                  .glyph('A', 10, 20, 6)
                  .glyph(128, 1, 2, 3)
                  .glyph(129, 4, 5, 6)
                  .glyph(195, 30, 40, 9)     // "$C"
                  .glyph('A', 11, 21, 65541) // the later record wins; only the low 16 bits count
                  .glyph(0, 0, 0, -1)
                  .glyph(382, 7, 8, 65535)); // the last picture entry; 0xFFFF reads as -1
    BitmapFont font;
    // A lower-case name with backslashes still opens DATA/FONT.FNT.
    EXPECT_TRUE(font.loadFont("data\\font.fnt"));
    EXPECT_TRUE(shown.empty());

    EXPECT_EQ(font.glyphHeight, 11);
    EXPECT_EQ(font.spaceWidth, 4);
    EXPECT_EQ(font.lineHeight, 13);
    EXPECT_EQ(font.glyphs['A'], (Glyph{11, 21, 5}));
    EXPECT_EQ(font.glyphs[128], (Glyph{1, 2, 3}));
    EXPECT_EQ(font.specials[1], (Glyph{4, 5, 6}));
    EXPECT_EQ(font.specials['C'], (Glyph{30, 40, 9}));
    EXPECT_EQ(font.glyphs[0], (Glyph{0, 0, -1}));
    EXPECT_EQ(font.specials[254], (Glyph{7, 8, -1}));
    // No record had 129 as its own entry, so `glyphs[129]` keeps its default.
    EXPECT_EQ(font.glyphs[129], Glyph{});
    EXPECT_EQ(font.specials[0], Glyph{});
}

TEST_F(FontFileTest, HeaderValuesKeepTheirLow16Bits)
{
    // Only the low 16 bits are kept: 65536 + 5 gives 5, -65536 - 2 leaves 0xFFFE and reads as -2,
    // and 0x7FFFFFFF leaves 0xFFFF and reads as -1.
    writeFile(FontBytes(65536 + 5, -65536 - 2, 0x7FFFFFFF).count(0));
    BitmapFont font;
    ASSERT_TRUE(font.loadFont("DATA\\FONT.FNT"));
    EXPECT_EQ(font.glyphHeight, 5);
    EXPECT_EQ(font.spaceWidth, -2);
    EXPECT_EQ(font.lineHeight, -1);
}

TEST_F(FontFileTest, NoGlyphRecordsSetsTheSizesAndKeepsTheTables)
{
    writeFile(FontBytes(3, 2, 1).count(0));
    BitmapFont font = filledFont();
    BitmapFont expected = filledFont();
    expected.glyphHeight = 3;
    expected.spaceWidth = 2;
    expected.lineHeight = 1;
    // A count of 0 sets the header sizes but neither clears nor changes the tables.
    EXPECT_TRUE(font.loadFont("DATA\\FONT.FNT"));
    EXPECT_TRUE(sameFont(font, expected));
}

TEST_F(FontFileTest, WrongMagicOrMissingFileChangesNothing)
{
    // The magic is compared case-sensitively. "QF20" is too short, so the next four bytes come
    // from the header and the compare fails.
    const struct {
        const char* magic; // nullptr: no file at all
        const char* message;
    } cases[] = {
        {nullptr, "Error!|Unable to load FONT: DATA\\FONT.FNT"},
        {"qf2006", "Error!|This is not a valid FONT: DATA\\FONT.FNT"}, // case counts
        {"QF2005", "Error!|This is not a valid FONT: DATA\\FONT.FNT"},
        {"QF20", "Error!|This is not a valid FONT: DATA\\FONT.FNT"},
    };
    for (const auto& c : cases) {
        // The file is removed on every pass, so the missing-file case never sees a file left over
        // from an earlier case.
        fs::remove("DATA/FONT.FNT");
        if (c.magic)
            writeFile(FontBytes(1, 2, 3, c.magic).count(1).glyph('A', 0, 0, 1));
        shown.clear();
        BitmapFont font = filledFont();
        EXPECT_FALSE(font.loadFont("DATA\\FONT.FNT")) << c.message;
        EXPECT_TRUE(sameFont(font, filledFont())) << c.message;
        EXPECT_EQ(shown, std::vector<std::string>{c.message});
    }
}

TEST(FontFileParse, HostileRecordsStayInsideTheTables)
{
    // Codes -1, 383, INT_MIN, INT_MAX and -128 fall outside both tables and are skipped. Each
    // record is a fixed 16 bytes, so the 'B' record after them is still read in step.
    const auto bytes = FontBytes()
                           .count(6)
                           .glyph(-1, 1, 1, 1)
                           .glyph(383, 2, 2, 2)
                           .glyph(INT_MIN, 3, 3, 3)
                           .glyph(INT_MAX, 4, 4, 4)
                           .glyph(-128, 5, 5, 5)
                           .glyph('B', 6, 6, 6) // still read after the skipped ones
                           .bytes();
    BitmapFont font;
    ASSERT_TRUE(readFontFile(bytes, font));
    BitmapFont expected;
    expected.glyphHeight = 11;
    expected.spaceWidth = 4;
    expected.lineHeight = 13;
    expected.glyphs['B'] = Glyph{6, 6, 6};
    EXPECT_TRUE(sameFont(font, expected));
}

TEST(FontFileParse, CountsBeyondTheDataStopAtItsEnd)
{
    const struct {
        const char* name;
        int32_t count;
        bool cutLastRecord;
    } cases[] = {
        {"huge count", INT_MAX, false},
        {"huge count, last record cut short", INT_MAX, true},
        {"count one too many", 3, false},
        {"negative count", -5, false},
    };
    for (const auto& c : cases) {
        // Reading stops at the end of the data and keeps the whole records read so far. Cutting 2
        // bytes leaves 'B' incomplete, so it is dropped, and a negative count reads no records.
        // readFontFile still returns true in every case.
        auto bytes = FontBytes().count(c.count).glyph('A', 1, 1, 1).glyph('B', 2, 2, 2).bytes();
        if (c.cutLastRecord)
            bytes.resize(bytes.size() - 2);
        BitmapFont font;
        ASSERT_TRUE(readFontFile(bytes, font)) << c.name;
        const bool readsRecords = c.count > 0;
        EXPECT_EQ(font.glyphs['A'], (readsRecords ? Glyph{1, 1, 1} : Glyph{})) << c.name;
        EXPECT_EQ(font.glyphs['B'], (readsRecords && !c.cutLastRecord ? Glyph{2, 2, 2} : Glyph{})) << c.name;
    }
}

TEST(FontFileParse, RandomBytesAfterTheMagicDoNoHarm)
{
    // The fixed seed makes every run use the same bytes.
    std::mt19937 random(2006);
    for (int run = 0; run < 2000; ++run) {
        auto bytes = FontBytes(1, 1, 1).bytes();
        // Only the 6-byte magic is kept, followed by a random tail of 0 to 199 bytes, which may
        // end partway through the header.
        bytes.resize(6);
        const std::size_t extra = random() % 200;
        for (std::size_t i = 0; i < extra; ++i)
            bytes.push_back(uint8_t(random()));
        // Small counts and codes near the table edges reach more paths than pure noise.
        if (extra >= 16 && run % 2 == 0)
            pomrel::encodeInt(int32_t(random() % 64), bytes.data() + 18);
        BitmapFont font;
        // Any tail, even one too short for the header, still reads as a font.
        EXPECT_TRUE(readFontFile(bytes, font));
    }
}
