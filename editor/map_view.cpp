/*
 * Shows the off-screen view image in a fixed-size widget and turns Qt mouse events into the form's
 * numbers. Drawing code fills image() and then calls refresh(). paintEvent only copies the image,
 * and presses and moves go out as signals with widget pixel positions.
 */
#include "map_view.h"

#include "map_drawing.h"

#include <QMouseEvent>
#include <QPainter>

namespace mapdrafter {

int formButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// The bits combine: Shift with Alt gives 1 | 4 = 5.
int formShift(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

MapView::MapView(QWidget* parent) : QWidget(parent), image_(kViewWidth, kViewHeight, QImage::Format_RGB32)
{
    image_.fill(kViewBackground);
    setFixedSize(kViewWidth, kViewHeight);
    // Moves are reported even when no button is held.
    setMouseTracking(true);
    // The image covers every pixel of the widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit MouseDown(formButton(event->button()), formShift(event->modifiers()), float(at.x()), float(at.y()));
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit MouseMove(formButton(event->button()), formShift(event->modifiers()), float(at.x()), float(at.y()));
}

} // namespace mapdrafter
