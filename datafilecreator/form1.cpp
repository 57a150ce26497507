/*
 * Builds the data-file creator's window and handles its three buttons. The two browse buttons fill
 * the path boxes through the FileDialogs interface. Create passes both paths to createDataFile and
 * reports the outcome through MessageBoxes. The dialogs and message boxes are held by reference,
 * so they must outlive the window. makeToolFolderCurrent sets the directory that relative paths
 * are resolved against.
 */
#include "form1.h"

#include "tool_dialogs.h"

#include "common/datafile_creation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dfc {

namespace {

// These filters use the description|pattern pairs that FileDialogs::openFile takes, not Qt's own
// filter syntax; toQtNameFilters converts them.
const QString kSourceFilter = QStringLiteral("Textfiles (*.txt)|*.txt|All files (*.*)|*.*");
const QString kDestinationFilter = QStringLiteral("All files (*.*)|*.*");

// Each helper sets the object name, so that findChild can locate the control by that name.
QLabel* makeLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* makeButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLineEdit* makeTextBox(const char* name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    // The minimum width keeps the path boxes usable, and the grid lets them grow beyond it.
    box->setMinimumWidth(320);
    return box;
}

// Paths reach the file system in the local 8-bit encoding, as Qt's own file
// classes pass them.
std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace

void makeToolFolderCurrent() { QDir::setCurrent(QCoreApplication::applicationDirPath()); }

Form1::Form1(FileDialogs& dialogs, MessageBoxes& messages, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), messages_(messages)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("pomrelDataFileCreator v1.0"));

    // Label1 is a pair: the heading and the author line.
    auto* heading = makeLabel("Label1", QStringLiteral("POMREL DATAFILE CREATOR"), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    // Both labels share the object name Label1, so a lookup by that name matches two widgets.
    auto* author = makeLabel("Label1", QStringLiteral("by the Pomrel developers"), this);

    text1_ = makeTextBox("Text1", this);
    text2_ = makeTextBox("Text2", this);
    command1_ = makeButton("Command1", QStringLiteral("..."), this);
    command2_ = makeButton("Command2", QStringLiteral("..."), this);
    // The browse buttons are capped at three times the width of their "..." text, so the path
    // boxes take the spare width.
    for (QPushButton* browse : {command1_, command2_})
        browse->setMaximumWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 3);
    command3_ = makeButton("Command3", QStringLiteral("Create"), this);

    auto* files = new QGridLayout;
    files->addWidget(makeLabel("Label2", QStringLiteral("Source txtfile"), this), 0, 0);
    files->addWidget(text1_, 0, 1);
    files->addWidget(command1_, 0, 2);
    files->addWidget(makeLabel("Label3", QStringLiteral("Destination DATA-file"), this), 1, 0);
    files->addWidget(text2_, 1, 1);
    files->addWidget(command2_, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(author);
    layout->addLayout(files);
    // Stretch 0 with right alignment keeps Create at its natural size at the window's right edge.
    layout->addWidget(command3_, 0, Qt::AlignRight);

    connect(command1_, &QPushButton::clicked, this, &Form1::command1Click);
    connect(command2_, &QPushButton::clicked, this, &Form1::command2Click);
    connect(command3_, &QPushButton::clicked, this, &Form1::command3Click);
}

void Form1::command1Click()
{
    // The box's current text is the start path. mustExist true means only an existing source can
    // be picked, and Cancel leaves the box unchanged.
    if (const auto path = dialogs_.openFile(this, text1_->text(), kSourceFilter, true))
        text1_->setText(*path);
}

void Form1::command2Click()
{
    // mustExist false lets the user type the name of a destination that does not exist yet.
    if (const auto path = dialogs_.openFile(this, text2_->text(), kDestinationFilter, false))
        text2_->setText(*path);
}

void Form1::command3Click()
{
    const QString source = text1_->text();
    const QString destination = text2_->text();
    // Both paths go through the local 8-bit file-name encoding before reaching createDataFile,
    // which takes std::string.
    const pomrel::DataFileCreation run = pomrel::createDataFile(localPath(source), localPath(destination));
    switch (run.outcome) {
    case pomrel::DataFileOutcome::SourceNotOpened:
        // The messages show the paths as typed, not in their encoded form.
        messages_.show(this, QStringLiteral("Couldn't open ") + source + QLatin1Char('!'));
        break;
    case pomrel::DataFileOutcome::DestinationNotWritten:
        messages_.show(this, QStringLiteral("Couldn't write ") + destination + QLatin1Char('!'));
        break;
    case pomrel::DataFileOutcome::DestinationIsSource:
        messages_.show(this,
                       QStringLiteral("Couldn't write ") + destination + QStringLiteral("! It is the source file."));
        break;
    case pomrel::DataFileOutcome::Created:
        messages_.show(this, QStringLiteral("Datafile ") + destination + QStringLiteral(" was created from textfile ") +
                                 source + QStringLiteral(". Number of lines written was ") +
                                 QString::number(run.itemCount));
        break;
    }
}

} // namespace dfc
