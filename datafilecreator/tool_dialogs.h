// The two kinds of dialog the data-file creator shows, behind small
// interfaces so that tests can answer them without a modal loop.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace dfc {

inline const QString kToolTitle = QStringLiteral("pomrelDataFileCreator");

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The Open form, starting from startPath (a file in it is selected).
    // filter pairs descriptions and patterns: "Textfiles (*.txt)|*.txt|...".
    // When mustExist is false a new file name may be typed. Nothing on Cancel.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& startPath, const QString& filter,
                                            bool mustExist) = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box with the tool's title and only an OK button.
    virtual void show(QWidget* parent, const QString& text) = 0;
};

// Qt's own, non-native file dialog.
class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(QWidget* parent, const QString& startPath, const QString& filter,
                                    bool mustExist) override;
};

class QtMessageBoxes : public MessageBoxes {
public:
    void show(QWidget* parent, const QString& text) override;
};

// Qt name filters for a "description|patterns|..." filter. The patterns go in
// a last pair of parentheses that the dialog hides, so the user reads exactly
// the descriptions; "*.*" becomes "*" so that "All files" includes names
// without an extension.
QString toQtNameFilters(const QString& filter);

} // namespace dfc
