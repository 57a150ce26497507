// The message box in which the launcher reports a failed step.
#pragma once

#include <QString>

class QWidget;

namespace launcher {

// The title a box shows for the given one. The windowing system puts the
// application's name on a window whose title is empty, so an empty title
// is given as one blank, which shows as nothing.
QString errorBoxTitle(const QString& title);

// A modal box with the prompt and an OK button; returns once it is closed.
void showErrorBox(QWidget* parent, const QString& title, const QString& prompt);

} // namespace launcher
