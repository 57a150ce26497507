// The data-file creator's one window: a source text file and a destination
// data file, each with a browse button, and "Create" to convert.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace dfc {

class FileDialogs;
class MessageBoxes;

// Makes the tool's own folder the current directory, so that relative paths
// typed into the window are taken from there.
void makeToolFolderCurrent();

class Form1 : public QWidget {
    Q_OBJECT

public:
    Form1(FileDialogs& dialogs, MessageBoxes& messages, QWidget* parent = nullptr);

public slots:
    void command1Click();
    void command2Click();
    void command3Click();

private:
    FileDialogs& dialogs_;
    MessageBoxes& messages_;
    QLineEdit* text1_;
    QLineEdit* text2_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
};

} // namespace dfc
