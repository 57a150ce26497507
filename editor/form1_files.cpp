// Map files and tilesets: File, Load and Save, and Tileset, Load. A file is
// read whole and checked before anything of the document changes, and a map
// is written whole through a temporary file, so a failure on either side
// leaves the document and the files as they were.
#include "form1.h"

#include "editor_text.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "common/tileset_format.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

using namespace mapdrafter;

namespace {

// The filters handed to the open and save dialogs.
const QString kMapFilter = QStringLiteral("Pomrel Map Files (*.MAP)");
const QString kTilesetFilter = QStringLiteral("Pomrel Tileset File (*.TSET)");

// One message for all the pictures of a tileset load that could not be
// loaded; a long list is cut short.
QString missingPicturesText(const std::vector<std::string>& paths)
{
    // With 13 failed paths, the first 10 are named, followed by " and 3 more".
    constexpr std::size_t kNamed = 10;
    QStringList names;
    for (std::size_t i = 0; i < std::min(paths.size(), kNamed); ++i)
        names << fromStored(paths[i]);
    QString text = "Unable to load these tile pictures (missing, not a picture, or beyond " +
                   QString::number(pomrel::kLoadPixelBudget) + " pixels for the whole tileset): " + names.join(", ");
    if (paths.size() > kNamed)
        text += QString(" and %1 more").arg(paths.size() - kNamed);
    return text + ". Their tiles show as grey boxes.";
}

} // namespace

void Form1::mnuSave_Click()
{
    // The saved file records tilesetName, so a map cannot be saved without one.
    if (tilesetName.empty()) {
        messageBoxes->inform("No TILESET is loaded!");
        return;
    }
    const QString fileName = commonDialog1->showSave(kMapFilter);
    // An empty name ends the save without a message.
    if (fileName.isEmpty())
        return;

    // Both coordinates are checked before anything is built; if either lies outside 16 bits,
    // nothing is written.
    const pomrel::NumberText startX = numberText(txtStartX->text());
    const pomrel::NumberText startY = numberText(txtStartY->text());
    if (!startX.inRange || !startY.inRange) {
        messageBoxes->inform("The start position must lie between -32768 and 32767!");
        return;
    }
    const pomrel::MapFile map = mapFileFrom(document, propertiesFromControls(startX.value, startY.value));
    // The whole file is built in memory first. The title changes only after writeFileBytes reports
    // success.
    if (!pomrel::writeFileBytes(pomrel::resolvePath(localName(fileName)), writeMapFile(map))) {
        messageBoxes->inform("Unable to save MAP FILE: " + fileTitle(fileName));
        return;
    }
    setWindowTitle("Pomrel MapDrafter: " + fileTitle(fileName));
    messageBoxes->inform("MAP SAVED!!");
}

MapProperties Form1::propertiesFromControls(int16_t startX, int16_t startY) const
{
    MapProperties properties;
    properties.mapName = toStored(txtMapName->text());
    properties.songName = toStored(txtSongName->text());
    properties.tilesetName = tilesetName;
    properties.backgroundName = toStored(txtBackground->text());
    properties.startX = startX;
    properties.startY = startY;
    // With no row picked, the choice kept from loading is written (-1 when there was none), so a
    // value outside the list survives a save.
    properties.timerChoice = cmbTimer->currentIndex() >= 0 ? int16_t(cmbTimer->currentIndex()) : timerChoiceWithoutRow;
    return properties;
}

void Form1::mnuLoad_Click()
{
    const QString fileName = commonDialog1->showOpen(kMapFilter);
    if (fileName.isEmpty())
        return;

    // The read is capped at kMaxMapFileBytes; an unreadable or oversized file gives the load
    // message and changes nothing.
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath(localName(fileName)), pomrel::kMaxMapFileBytes);
    if (!bytes) {
        messageBoxes->inform("Unable to load MAP FILE: " + fileTitle(fileName));
        return;
    }
    const pomrel::MapParse parsed = pomrel::parseMapFile(*bytes, pomrel::MagicCheck::exact);
    std::optional<LoadedMap> loaded;
    // Parsing and conversion must both succeed; either failure gives the same message and leaves
    // the document as it was.
    if (parsed.status == pomrel::ParseStatus::ok)
        loaded = documentFrom(parsed.map);
    if (!loaded) {
        messageBoxes->inform("This is not a valid POMREL MAP!");
        return;
    }

    // The tileset is loaded last, so its failure still leaves the new map shown and kept.
    setWindowTitle("Pomrel MapDrafter: " + fileTitle(fileName));
    showProperties(*loaded);
    tilesetName = loaded->properties.tilesetName;
    document = std::move(loaded->document);
    scrollToTopLeft();
    drawMap();
    loadNamedTileset(fileName);
}

void Form1::showProperties(const LoadedMap& loaded)
{
    const MapProperties& p = loaded.properties;
    txtMapName->setText(fromStored(p.mapName));
    txtSongName->setText(fromStored(p.songName));
    txtBackground->setText(fromStored(p.backgroundName));
    txtStartX->setText(withSignPosition(p.startX));
    txtStartY->setText(withSignPosition(p.startY));
    txtMapW->setText(QString::number(loaded.storedWidth));
    txtmapH->setText(QString::number(loaded.storedHeight));
    // With 4 rows, a stored choice of 7 shows no row, and 7 is kept in timerChoiceWithoutRow for
    // the next save.
    const bool listed = p.timerChoice >= 0 && p.timerChoice < cmbTimer->count();
    cmbTimer->setCurrentIndex(listed ? p.timerChoice : -1);
    timerChoiceWithoutRow = listed ? -1 : p.timerChoice;
}

void Form1::loadNamedTileset(const QString& mapFileName)
{
    // A map that names no tileset keeps the current one, without a message.
    if (tilesetName.empty())
        return;
    // The name comes from the map file: it may not lead out of the folders
    // it is looked up in.
    if (!pomrel::isPlainRelativeName(tilesetName)) {
        messageBoxes->inform("Unable to load TILESET: " + fromStored(tilesetName));
        return;
    }
    const std::string mapFolder = localName(QFileInfo(mapFileName).absolutePath());
    // The name is tried as given first, then under the map's own folder. The message appears only
    // when both attempts fail.
    if (!loadTileset(tilesetName) && !loadTileset(mapFolder + "/" + tilesetName))
        messageBoxes->inform("Unable to load TILESET: " + fromStored(tilesetName));
}

void Form1::mnuLoadTset_Click()
{
    const QString fileName = commonDialog1->showOpen(kTilesetFilter);
    if (fileName.isEmpty())
        return;
    if (!loadTileset(localName(fileName))) {
        messageBoxes->inform("Unable to load TILESET: " + fileTitle(fileName));
        return;
    }
    // Only the file's title is stored, so a map saved afterwards names its tileset by title alone.
    tilesetName = toStored(fileTitle(fileName));
}

bool Form1::loadTileset(const std::string& fname)
{
    // Reading, parsing and checking that every size fits 16 bits all come before the list and
    // pictures are cleared, so a failure leaves them untouched.
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath(fname), pomrel::kMaxTilesetFileBytes);
    if (!bytes)
        return false;
    const pomrel::TilesetParse parsed = pomrel::parseTilesetFile(*bytes);
    if (parsed.status != pomrel::ParseStatus::ok)
        return false;
    for (const pomrel::TilesetEntry& entry : parsed.tileset.entries)
        if (!fits16(entry.width) || !fits16(entry.height))
            return false;

    lstTileset->clear();
    storage.freeAllSlots();
    // The list always has kSlotCount rows, blank where a slot has no entry, so a row number is
    // also the image and slot number that a placed tile stores.
    for (int k = 0; k < kSlotCount; ++k)
        lstTileset->addItem(QString());
    // Entries beyond the last slot have no row and no picture.
    const std::size_t entries = std::min<std::size_t>(parsed.tileset.entries.size(), kSlotCount);
    for (std::size_t k = 0; k < entries; ++k) {
        const pomrel::TilesetEntry& entry = parsed.tileset.entries[k];
        lstTileset->item(int(k))->setText(fromStored(getFileTitle(entry.bitmapPath)));
        storage.addBitmapObject(int(k), entry.bitmapPath, int16_t(entry.width), int16_t(entry.height), bitmapFolder);
    }
    // finishLoad returns the paths whose pictures failed; the map is redrawn before the message so
    // those tiles already show in the view.
    const std::vector<std::string> missing = storage.finishLoad();
    drawMap();
    if (!missing.empty())
        messageBoxes->inform(missingPicturesText(missing));
    return true;
}
