#pragma once

#include "platform/control.h"

namespace plat {

// A one-line edit box with a settable background colour. It holds text of
// any length (no silent cut), and what is pasted or dropped into it ends at
// the first line break, as in every single-line box on the desktop.
class Edit : public Control {
public:
    explicit Edit(Container *parent);
    ~Edit() override;

    String text() const;
    // An unchanged text is left alone (setting it would still repaint the
    // box); a new text shows from its first character, so a long number is
    // cut on the right.
    void setText(const String &text);

    Color color() const;
    void setColor(Color color);
    bool readOnly() const;
    void setReadOnly(bool on);
};

} // namespace plat
