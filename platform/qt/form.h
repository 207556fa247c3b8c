#pragma once

#include "platform/form.h"
#include "platform/qt/canvas.h"

#include <QWidget>

#include <vector>

namespace plat::qt {

// The top-level widget behind a Form. The window's canvas is a transparent
// layer painted beneath the child widgets; it is erased when the window is
// hidden, shown or minimised, and drawing while hidden is discarded.
class FormWidget : public QWidget, private CanvasSurface {
    Q_OBJECT
public:
    explicit FormWidget(Form *form);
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
    QImage canvasLayer() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    // Tab and Shift+Tab from any control of the window, and Qt's own move
    // of the focus off a control being hidden, end here: the form picks the
    // next control, not Qt's focus chain.
    bool focusNextPrevChild(bool next) override;

private:
    QImage *acquireSurface() override;
    QImage *acquireSurface(const QRect &area, QPoint &origin) override;
    qreal pixelRatio() const override;
    bool keep(const KeptDrawing &drawing) override;
    void bakeKept();
    void surfaceChanged(const QRect &area) override;
    void eraseCanvas();
    // The part of the window the canvas keeps: the client area, but never
    // more than the screen holds (a window stretched far beyond the screen
    // would otherwise cost gigabytes).
    QRect keptArea() const;
    QSize frameExtra() const;
    void keepOuterSize();

    // The outer size asked for; the frame is known only once the window is
    // on screen, so the client size is corrected when the frame changes.
    Form *form_;
    QSize wantedOuter_;
    QSize appliedFrame_;
    bool outerCheckDue_ = false;

    // What was drawn, transparent elsewhere; it covers layerRect_ of the
    // window (logical coordinates). Lines and single texts are kept as
    // drawings instead and painted over it in the order drawn: the banner
    // and the figure then need no layer at all. A drawing on the layer that
    // touches a kept one first moves all kept ones into the layer, so the
    // order of drawings holds.
    QImage layer_;
    QRect layerRect_;
    std::vector<KeptDrawing> kept_;
    ImageCanvas canvas_;
};

} // namespace plat::qt
