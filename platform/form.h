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

    const String &caption() const { return caption_; }
    void setCaption(const String &caption);
    Color color() const;

    // Tab goes from each control to the next one in the list. A container
    // in the list stands for its own controls in the order they were made;
    // controls the list leaves out follow it in that order.
    const std::vector<Control *> &tabOrder() const { return tabOrder_; }
    void setTabOrder(const std::vector<Control *> &order);

    // At the first showing, the focus goes to the first control of the tab
    // order that takes it, unless one of them has it already.
    void show();
    void close();

    // The port's report of Tab (forward) or Shift+Tab in the window: the
    // focus goes to the next (previous) control of the tab order that
    // takes it, past what is hidden or disabled, round at either end; from
    // no control, to the first (last). False when no control takes it.
    bool userTabbed(bool forward);

private:
    // The port half: shows caption_ and tabOrder_; shows the window (the
    // first time: as the program was started) or closes it, reporting the
    // visibility the window ends with.
    void showCaption();
    void showTabOrder();
    void showWindow(bool first);
    void closeWindow();

    // Every control Tab may visit, in the order it visits them.
    std::vector<Control *> tabChain() const;

    String caption_;
    std::vector<Control *> tabOrder_;
    bool shown_ = false;
};

} // namespace plat
