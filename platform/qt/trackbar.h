#pragma once

#include "platform/trackbar.h"

#include <QSlider>

namespace plat::qt {

// The QSlider behind a TrackBar: it shows the state the core hands it and
// reports each user step back (TrackBar::userScrolled).
class TrackBarWidget : public QSlider {
    Q_OBJECT
public:
    TrackBarWidget(TrackBar *owner, QWidget *parent);

    void showState(int min, int max, int position);

signals:
    // Emitted each time the change event fires, just before its handler runs.
    void changeFired();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void reportUser();
    void flushUserNotification();

    TrackBar *owner_;
    bool showing_ = false;
    bool actionPending_ = false;
    bool actionSeen_ = false;
    bool keyScrolling_ = false;
    bool mouseScrolling_ = false;
};

} // namespace plat::qt
