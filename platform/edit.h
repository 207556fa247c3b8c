#pragma once

#include "platform/control.h"

#include <cstddef>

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

// The most characters a paste or drop may leave in the box. A number needs
// a dozen; the bound only keeps a stray megabyte from the clipboard out of a
// box that lays its line out whole. A paste the box cannot hold is refused
// whole, with a message saying so; it is never cut.
inline constexpr std::size_t MaxPastedText = 50000;

// The message of a refused paste: the bound and the length the box would
// have had.
String pasteRefusedMessage(std::size_t wouldHold);

// The text, colour and read-only state and the rules above live here; the
// port shows the state it is handed and reports what the user changed
// (userEdited), or asks what a paste keeps (pastedPart) and whether the box
// takes it (acceptsPaste) before it inserts.
class Edit : public Control {
public:
    explicit Edit(Container *parent);
    ~Edit() override;

    bool tabStop() const override { return true; }

    String text() const;
    // An unchanged text is left alone (setting it would still repaint the
    // box); a new text shows from its first character, so a long number is
    // cut on the right.
    void setText(const String &text);

    Color color() const;
    void setColor(Color color);
    bool readOnly() const;
    void setReadOnly(bool on);

    // What the box keeps of a text pasted or dropped into it: up to its
    // first line break.
    String pastedPart(const String &pasted) const;
    // Whether the box can take a paste that puts `kept` characters in place
    // of `replaced` ones; when it cannot, the user is told (through
    // Application::dispatch) and the box stays as it is.
    bool acceptsPaste(std::size_t kept, std::size_t replaced) const;

    // The port's report of the text the box holds after the user changed it
    // (typed, pasted, dropped, deleted, undid), with the caret after what
    // went in. What went in is what differs from the text before; of it the
    // box keeps pastedPart, and shows the result if that differs. More than
    // one character that went in is a paste or drop, which acceptsPaste
    // may refuse: the box then shows its text as before.
    void userEdited(const String &now, std::size_t caret);

private:
    // The port half: show text_ with the caret at `caret`, scrolled so that
    // the caret is in sight (at 0 the text shows from its first character);
    // show color_; show readOnly_.
    void showText(std::size_t caret);
    void showColor();
    void showReadOnly();

    String text_;
    Color color_{255, 255, 255};
    bool readOnly_ = false;
};

} // namespace plat
