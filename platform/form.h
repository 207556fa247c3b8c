#pragma once

#include "platform/canvas.h"
#include "platform/control.h"

#include <vector>

namespace plat {

// A top-level window with a canvas of its own. What is drawn on that canvas
// lies beneath the child controls and shows only in the gaps between them;
// it is not kept: drawing while the window is hidden or minimised is lost,
// and hiding or minimising the window erases it. Closing the main window
// ends the program.
class Form : public Container {
public:
    Form();
    ~Form() override;

    Canvas &canvas();

    // The outer size, frame and title bar included (the frame is zero where
    // no window manager draws one); width() and height() are the client's.
    int outerWidth() const;
    int outerHeight() const;
    void setOuterSize(int width, int height);
    void setClientSize(int width, int height);

    String caption() const;
    void setCaption(const String &caption);
    Color color() const;

    // Tab goes from each control to the next one in the list.
    void setTabOrder(const std::vector<Control *> &order);

    void show();
    void close();
};

} // namespace plat
