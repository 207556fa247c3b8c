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

    bool tabStop() const override { return true; }

    StringList lines() const;
    void setLines(const StringList &lines);
    void addLine(const String &line);
    // Ends with exactly these lines, as setting the first and adding the
    // others would, but keeps the lines it holds already up to the first
    // that differs: a listing that shares its head with the one shown costs
    // only its tail.
    void showLines(const StringList &lines);

    // Replaces the lines with a text file's, in one step; a file that cannot
    // be opened raises FileOpenError and leaves the memo as it was.
    void loadFromFile(const String &fileName);

    Color color() const;
    void setColor(Color color);
    // A vertical scroll bar always shown (on) or never (off, the default).
    void setVerticalScrollBar(bool on);
};

} // namespace plat
