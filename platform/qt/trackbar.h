#pragma once

#include <QSlider>
#include <functional>

namespace plat {

// A horizontal track bar with the rules the range handlers depend on:
// - a minimum above the maximum (or a maximum below the minimum) is ignored;
// - any setting clamps the position, and a changed position fires OnChange
//   at once, before the setter returns, with the new range in force;
// - every scroll notification from the user fires OnChange, changed or not,
//   and the end of a drag or key press fires it once more.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget *parent = nullptr);

    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    int Position() const { return value(); }
    void setMin(int value);
    void setMax(int value);
    void setPosition(int value);

    std::function<void(QObject *sender)> onChange;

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
    void fireChange();
    void flushUserNotification();

    bool actionPending_ = false;
    bool actionSeen_ = false;
    bool keyScrolling_ = false;
    bool mouseScrolling_ = false;
};

} // namespace plat
