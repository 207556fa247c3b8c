#pragma once

#include "platform/control.h"

#include <functional>

namespace plat {

// An auto-sized caption painted on its parent's surface. Without word wrap
// it is one line as wide as its text; with word wrap it keeps its width,
// breaks at spaces, widens to the widest word that would not fit and grows
// downwards. A screen reader reads it as a label named by its caption.
// How a caption lies in lines, on every port: without word wrap one line as
// wide as the caption; with it the lines break at spaces within `width`,
// widened to the widest word that would not fit. Every space is kept: the
// lines joined by single spaces give the caption back. textWidth measures a
// text in the label's font.
struct CaptionLayout {
    StringList lines;
    int width = 0;
};
CaptionLayout layoutCaption(const String &caption, bool wordWrap, int width,
                            const std::function<int(const String &)> &textWidth);

// The caption, the word-wrap switch, the lines and the labelled control
// live here, with the rules: an unchanged caption is left alone, the label
// is sized by layoutCaption and the line height, and the labelled control's
// accessible name follows the caption. The port measures text in the
// label's font, shows the lines at the bounds set here, and reports a
// change of font or scale (relayout).
class Label : public Control {
public:
    explicit Label(Container *parent);
    ~Label() override;

    String caption() const;
    void setCaption(const String &caption);
    bool wordWrap() const;
    void setWordWrap(bool on);

    // The caption as it is broken into lines now.
    StringList lines() const;

    // The control this label names: its accessible name follows the caption.
    void setFocusControl(Control *control);
    Control *focusControl() const { return focusControl_; }

    // The port's report that the label's font or the screen's scale
    // changed: the caption is laid out again.
    void relayout();

private:
    // The port half: the width of a text in the label's font and the height
    // of its line, in logical pixels; show lines_ anew (the bounds are
    // already set); tell a screen reader that the caption changed, and
    // which control the label names.
    int textWidth(const String &text) const;
    int shownLineHeight() const;
    void showLines();
    void captionChanged();
    void showFocusControl();

    String caption_;
    bool wordWrap_ = false;
    StringList lines_{String()};
    Control *focusControl_ = nullptr;
};

} // namespace plat
