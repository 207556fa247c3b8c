#pragma once

#include "platform/control.h"

namespace plat {

// An auto-sized caption painted on its parent's surface. Without word wrap
// it is one line as wide as its text; with word wrap it keeps its width,
// breaks at spaces, widens to the widest word that would not fit and grows
// downwards. A screen reader reads it as a label named by its caption.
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
