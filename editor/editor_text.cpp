/*
 * Converts between stored single-byte text and the editor's Unicode controls, formats numbers for
 * display, and splits stored paths.
 */
#include "editor_text.h"

#include <QFile>

namespace mapdrafter {

std::string getFileTitle(const std::string& path)
{
    // A path shorter than two characters has no position before its last one to search from, so it
    // is returned as is.
    if (path.size() < 2)
        return path;
    const std::size_t slash = path.rfind('\\', path.size() - 2);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

QString withSignPosition(int value)
{
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString fromStored(const std::string& text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

std::string toStored(const QString& text) { return text.toLatin1().toStdString(); }

pomrel::NumberText numberText(const QString& text) { return pomrel::readNumberText(toStored(text)); }

std::string localName(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

} // namespace mapdrafter
