// A label that acts as a tab: a click on it is reported like a button's.
#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace mapdrafter {

class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            emit clicked();
    }
};

} // namespace mapdrafter
