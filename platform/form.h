#pragma once

#include "platform/canvas.h"

#include <QWidget>

namespace plat {

// A top-level window with a canvas of its own. What is drawn on that canvas
// lies beneath the child controls and shows only in the gaps between them;
// it is not kept: drawing while the window is hidden or minimised is lost,
// and hiding or minimising the window erases it.
class Form : public QWidget, private CanvasSurface {
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);
    ~Form() override;

    Canvas &canvas() { return canvas_; }

    // The outer size, frame and title bar included (the frame is zero where
    // no window manager draws one).
    int Width() const;
    int Height() const;
    void setOuterSize(int width, int height);
    void setClientSize(int width, int height);

    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }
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
    Canvas canvas_;
};

} // namespace plat
