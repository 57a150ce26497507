// The editor's modal dialogs, behind small interfaces so that tests can
// answer them without a modal loop.
#pragma once

#include <QString>

class QWidget;

namespace mapdrafter {

inline const QString kApplicationTitle = QStringLiteral("Pomrel mapDrafter");

// The open and save dialogs. Each returns the chosen file's full name, or an
// empty text when the user cancelled.
class CommonDialog {
public:
    virtual ~CommonDialog() = default;
    // filter as "Pomrel Map Files (*.MAP)".
    virtual QString showOpen(const QString& filter) = 0;
    // Replaces an existing file without asking.
    virtual QString showSave(const QString& filter) = 0;
};

// Message boxes titled with the application's title.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Only an OK button, no icon.
    virtual void inform(const QString& text) = 0;
    // Yes and No with the question icon; true unless the answer is No.
    virtual bool ask(const QString& text) = 0;
};

// The platform's own dialogs (the file dialogs are Qt's, not the desktop's).
class QtCommonDialog : public CommonDialog {
public:
    explicit QtCommonDialog(QWidget* parent) : parent_(parent) {}
    QString showOpen(const QString& filter) override;
    QString showSave(const QString& filter) override;

private:
    QWidget* parent_;
};

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* parent) : parent_(parent) {}
    void inform(const QString& text) override;
    bool ask(const QString& text) override;

private:
    QWidget* parent_;
};

// The chosen file's name without its folder.
QString fileTitle(const QString& fileName);

} // namespace mapdrafter
