#pragma once

#include "platform/control.h"

namespace plat {

// A multi-line plain-text box that wraps at its width. Its text is a list of
// lines: setting the lines replaces them all, adding a line appends one below.
// Lines are laid out at the window font's classic line height.
class Memo : public Control {
public:
    explicit Memo(Container *parent);
    ~Memo() override;

    StringList lines() const;
    void setLines(const StringList &lines);
    void addLine(const String &line);

    // Replaces the lines with a text file's, in one step; a file that cannot
    // be opened raises FileOpenError and leaves the memo as it was.
    void loadFromFile(const String &fileName);

    Color color() const;
    void setColor(Color color);
    // A vertical scroll bar always shown (on) or never (off, the default).
    void setVerticalScrollBar(bool on);
};

} // namespace plat
