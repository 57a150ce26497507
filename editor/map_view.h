// The map view: shows the off-screen image that the drawing fills and
// reports the mouse in view pixels with the form's button and key numbers.
#pragma once

#include <QImage>
#include <QWidget>

namespace mapdrafter {

// Buttons: 1 left, 2 right, 4 middle. Keys: 1 Shift, 2 Ctrl, 4 Alt.
int formButton(Qt::MouseButton button);
int formShift(Qt::KeyboardModifiers modifiers);

class MapView : public QWidget {
    Q_OBJECT

public:
    explicit MapView(QWidget* parent = nullptr);

    // Drawn into between refreshes; the widget shows it as it is.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // Shows the finished image at once.
    void refresh() { repaint(); }

signals:
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

} // namespace mapdrafter
