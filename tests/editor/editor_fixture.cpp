/*
 * Prepares files for editor tests: loadTileset writes a tileset file and opens it through the
 * form's menu, queuing its full path from inFolder as the next scripted dialog answer; writeBitmap
 * saves a BMP after making its folder.
 */
#include "editor_fixture.h"

#include "common/encoding.h"

#include <QDir>

void EditorTest::loadTileset(const std::string& name, const std::vector<std::tuple<std::string, int, int>>& entries)
{
    pomrel::ByteWriter out;
    out.writeInt(int32_t(entries.size()));
    for (const auto& [path, w, h] : entries) {
        out.writeString(path);
        out.writeString("");
        out.writeInt(w);
        out.writeInt(h);
    }
    // On failure ASSERT_TRUE returns from this helper only, so the menu is not clicked.
    ASSERT_TRUE(pomrel::writeFileBytes(name, out.bytes()));
    dialog->answers.push_back(inFolder(name));
    form->mnuLoadTset_Click();
}

QString EditorTest::inFolder(const std::string& name)
{
    return QDir::current().absoluteFilePath(QString::fromStdString(name));
}

void EditorTest::writeBitmap(const std::string& path, const QImage& picture)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));
}
