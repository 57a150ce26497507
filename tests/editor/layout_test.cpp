// The window keeps its size and layout: switching the edit mode moves
// nothing, a tile picture of any size stays inside its preview, and the
// focus never lands on the map name by way of a switch.
#include "editor_fixture.h"

#include "clickable_label.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <vector>

namespace {

// Where every part of the window lies, relative to the window.
struct Layout {
    QSize window;
    std::vector<QRect> parts;
    bool operator==(const Layout&) const = default;
};

void PrintTo(const Layout& layout, std::ostream* os)
{
    *os << layout.window.width() << "x" << layout.window.height() << " with";
    for (const QRect& r : layout.parts)
        *os << " (" << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << ")";
}

class LayoutTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    Layout layout() const
    {
        QApplication::processEvents();
        Layout l{form->size(), {}};
        const std::vector<QWidget*> parts = {form->picMap,      form->Label1,     form->Label13,     form->lstTileset,
                                             form->picSettings, form->picTile,    form->txtTileType, form->cmbBonus,
                                             form->Picture1,    form->txtMapName, form->lblCords};
        for (QWidget* part : parts)
            l.parts.push_back(QRect(part->mapTo(form.get(), QPoint(0, 0)), part->size()));
        return l;
    }
};

} // namespace

TEST_F(LayoutTest, SwitchingModesMovesNothingAndStacksTheListsAndPanelsExactly)
{
    const Layout tileMode = layout();

    QTest::mouseClick(form->Label13, Qt::LeftButton);
    EXPECT_EQ(layout(), tileMode);
    EXPECT_EQ(form->lstEnemies->geometry(), form->lstTileset->geometry());
    EXPECT_EQ(form->lstEnemies->parentWidget(), form->lstTileset->parentWidget());
    EXPECT_EQ(form->picEnemyInfo->geometry(), form->picSettings->geometry());
    EXPECT_EQ(form->picEnemyInfo->parentWidget(), form->picSettings->parentWidget());

    QTest::mouseClick(form->Label1, Qt::LeftButton);
    EXPECT_EQ(layout(), tileMode);
}

TEST_F(LayoutTest, TilePicturesOfAnySizeStayInsideAFixedPreview)
{
    const Layout before = layout();
    const QSize preview = form->picTile->size();
    // One cell, the exit's 112-pixel strip, a 1053-pixel strip and a tall one.
    const std::vector<QSize> pictures = {{16, 16}, {112, 16}, {1053, 16}, {32, 600}};
    std::vector<std::tuple<std::string, int, int>> entries;
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        QImage picture(pictures[k], QImage::Format_RGB32);
        picture.fill(qRgb(0, 0, 200));
        const std::string name = "tile" + std::to_string(k) + ".bmp";
        writeBitmap(name, picture);
        entries.emplace_back(name, 16, 16);
    }
    loadTileset("T.TSET", entries);

    for (std::size_t k = 0; k < pictures.size(); ++k) {
        SCOPED_TRACE(k);
        form->lstTileset->setCurrentRow(int(k));
        const QSize shown = form->picTile->pixmap().size();
        EXPECT_EQ(layout(), before);
        EXPECT_EQ(form->picTile->size(), preview);
        EXPECT_LE(shown.width(), preview.width());
        EXPECT_LE(shown.height(), preview.height());
        // The whole strip is shown: as it is where it fits, else made
        // smaller until its longer side fills the preview.
        if (pictures[k].width() <= preview.width() && pictures[k].height() <= preview.height())
            EXPECT_EQ(shown, pictures[k]);
        else
            EXPECT_TRUE(shown.width() == preview.width() || shown.height() == preview.height()) << shown.width();
    }
}

TEST_F(LayoutTest, FocusLeavesWhatASwitchHidesWithoutSelectingTheMapName)
{
    QTest::mouseClick(form->Label13, Qt::LeftButton);
    form->txtEnemyAccel->setFocus();
    ASSERT_TRUE(form->txtEnemyAccel->hasFocus());

    QTest::mouseClick(form->Label1, Qt::LeftButton);
    EXPECT_FALSE(form->txtMapName->hasFocus());
    EXPECT_FALSE(form->txtMapName->hasSelectedText());
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == nullptr || focus->isVisible());
    EXPECT_FALSE(focus && form->picEnemyInfo->isAncestorOf(focus));

    // The next key goes nowhere near the map's name.
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_X);
    EXPECT_EQ(form->txtMapName->text(), "That Map");

    // Nor does switching to enemy mode leave the focus on a covered box.
    form->txtTileFlag1->setFocus();
    QTest::mouseClick(form->Label13, Qt::LeftButton);
    EXPECT_FALSE(form->txtTileFlag1->hasFocus());
    EXPECT_FALSE(form->txtMapName->hasFocus());
}

TEST_F(LayoutTest, TabNeverReachesTheCoveredTilePanel)
{
    // A cell selected in tile mode, then enemy mode, the enemy list, Tab and
    // a digit: the tile keeps its type.
    form->document.addTile(0, 2, 1);
    pressCell(2, 0, 2, 1);
    QTest::mouseClick(form->Label13, Qt::LeftButton);
    form->lstEnemies->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
    EXPECT_EQ(form->document.tile(2, 1).type, 0);

    // Round the whole tab order and back: never into a covered control.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_FALSE(focus == form->lstTileset || form->picSettings->isAncestorOf(focus))
                << focus->metaObject()->className() << " after " << press + 1;
        }
    }

    // Back in tile mode the panel takes keys again.
    QTest::mouseClick(form->Label1, Qt::LeftButton);
    form->txtTileType->setFocus();
    EXPECT_TRUE(form->txtTileType->hasFocus());
    EXPECT_TRUE(form->lstTileset->isEnabled());
}
