#pragma once

#include "platform/control.h"

namespace plat {

// A one-line edit box with a settable background colour. It holds text of
// any length (no silent cut), and what is pasted or dropped into it ends at
// the first line break, as in every single-line box on the desktop.
// The characters that end a line in pasted text: CR, LF, the Unicode line
// and paragraph separators and NEL.
constexpr bool isLineBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029 || c == 0x85;
}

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
