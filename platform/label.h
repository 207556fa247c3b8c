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
};

} // namespace plat
