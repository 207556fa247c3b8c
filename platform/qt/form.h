#pragma once

#include "platform/form.h"
#include "platform/qt/canvas.h"

#include <QWidget>

namespace plat::qt {

// The top-level widget behind a Form. The window's canvas is a transparent
// layer painted beneath the child widgets; it is erased when the window is
// hidden, shown or minimised, and drawing while hidden is discarded.
class FormWidget : public QWidget, private CanvasSurface {
    Q_OBJECT
public:
    FormWidget();
    ~FormWidget() override;

    Canvas &canvas() { return canvas_; }

    // The outer size, frame and title bar included (the frame is zero where
    // no window manager draws one).
    int outerWidth() const;
    int outerHeight() const;
    void setOuterSize(int width, int height);
    void setClientSize(int width, int height);

    QColor color() const { return palette().color(QPalette::Window); }

    // What the window's surface shows of the canvas (transparent elsewhere).
    QImage canvasLayer() const { return layer_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    QImage *acquireSurface() override;
    void surfaceChanged(const QRect &area) override;
    void eraseCanvas();
    void fitLayer();
    QSize frameExtra() const;
    void keepOuterSize();

    // The outer size asked for; the frame is known only once the window is
    // on screen, so the client size is corrected when the frame changes.
    QSize wantedOuter_;
    QSize appliedFrame_;

    QImage layer_;
    ImageCanvas canvas_;
};

} // namespace plat::qt
