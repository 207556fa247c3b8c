#pragma once

#include "platform/canvas.h"

#include <QWidget>
#include <memory>

namespace plat {

// A picture box backed by a bitmap. The bitmap comes into being at the first
// drawing, at the box's size at that moment, and keeps what is drawn on it;
// the box shows it unscaled from its top-left corner.
class Image : public QWidget, private CanvasSurface {
    Q_OBJECT
public:
    explicit Image(QWidget *parent = nullptr);
    ~Image() override;

    Canvas &canvas() { return canvas_; }
    bool hasBitmap() const { return !bitmap_.isNull(); }
    // The bitmap at its logical size (one pixel per logical pixel).
    QImage bitmap() const;

    // What the picture shows, in words, for a screen reader.
    QString description() const { return accessibleDescription(); }
    void setDescription(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage *acquireSurface() override;
    void surfaceChanged(const QRect &area) override;

    QImage bitmap_;
    Canvas canvas_;
};

} // namespace plat
