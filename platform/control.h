#pragma once

#include "platform/component.h"

#include <memory>
#include <vector>

namespace plat {

class Container;

// A control on a window. The public class is the same on every toolkit; the
// toolkit's object behind it is the port's Control::Impl (defined in
// platform/<port>/), so lesson code never sees a toolkit type. A control is
// owned by its parent container and destroyed with it.
class Control : public Component {
public:
    struct Impl;

    ~Control() override;

    Container *parent() const { return parent_; }
    void setName(const String &name) override;

    // Place and size in the parent's client area, in logical pixels.
    const Rect &bounds() const { return bounds_; }
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    void setBounds(const Rect &bounds);
    void move(int left, int top);
    void resize(int width, int height);

    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool focused() const;
    void setFocus();
    // Whether Tab stops at the control: the kinds a person types into or
    // works with the keyboard (buttons, edit boxes, memos, track bars).
    virtual bool tabStop() const { return false; }

    // What a screen reader announces for the control.
    const String &accessibleName() const { return accessibleName_; }
    void setAccessibleName(const String &name);

    // The hint shows after a rest of the pointer, and only while showHint is
    // on: HintDelayMs before it appears, HintShownMs shown.
    static constexpr int HintDelayMs = 500;
    static constexpr int HintShownMs = 2500;
    const String &hint() const { return hint_; }
    void setHint(const String &text);
    bool showHint() const { return showHint_; }
    void setShowHint(bool on);

    Impl *impl() const { return impl_.get(); }
    // The controls this one holds, in the order they were made.
    const std::vector<Control *> &controls() const { return controls_; }

    // The port's reports of what the window system did to the control (a
    // window its user resized, minimised or closed): kept, not shown again.
    void boundsReported(const Rect &bounds) { bounds_ = bounds; }
    void visibilityReported(bool on) { visible_ = on; }

protected:
    // The port's constructor of each control creates its Impl and attaches it.
    explicit Control(Container *parent);
    template <class PortImpl>
    void attach(std::unique_ptr<PortImpl> impl)
    {
        impl_.reset(impl.release());
        attached();
    }

private:
    // The window's Tab and first focus hand the focus on here.
    friend class Form;

    // The port half: hears that the native element is attached, and shows
    // the state kept here on it. An unchanged place or visibility is not
    // shown again; showBounds hears where the control was, so a control
    // painted on its parent's surface can repaint the place it left.
    void attached();
    void showName();
    void showBounds(const Rect &previous);
    void showVisible();
    void showEnabled();
    void showAccessibleName();
    void showHintState();
    // Puts the focus on the native element as Tab does (Tab, Shift+Tab and
    // the window's first showing), with what the platform shows then.
    void showKeyboardFocus();

    // The state first: the native element, going before it, may still ask.
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    String hint_;
    bool showHint_ = false;
    String accessibleName_;
    Container *parent_;
    std::vector<Control *> controls_;
    // Impl is the port's: the port deletes it.
    struct ImplDeleter {
        void operator()(Impl *impl) const;
    };
    std::unique_ptr<Impl, ImplDeleter> impl_;
};

// A control that holds other controls: the window and the group boxes.
class Container : public Control {
public:
    ~Container() override;

protected:
    using Control::Control;
};

} // namespace plat
