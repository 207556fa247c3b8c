#pragma once

#include "platform/component.h"

#include <memory>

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
    Rect bounds() const;
    int left() const { return bounds().left; }
    int top() const { return bounds().top; }
    int width() const { return bounds().width; }
    int height() const { return bounds().height; }
    void setBounds(const Rect &bounds);
    void move(int left, int top);
    void resize(int width, int height);

    bool visible() const;
    void setVisible(bool on);
    bool enabled() const;
    void setEnabled(bool on);
    bool focused() const;
    void setFocus();

    // What a screen reader announces for the control.
    void setAccessibleName(const String &name);

    // The hint shows after a rest of the pointer, and only while showHint is
    // on: HintDelayMs before it appears, HintShownMs shown.
    static constexpr int HintDelayMs = 500;
    static constexpr int HintShownMs = 2500;
    String hint() const;
    void setHint(const String &text);
    bool showHint() const;
    void setShowHint(bool on);

    Impl *impl() const { return impl_.get(); }

protected:
    // The port's constructor of each control creates its Impl and attaches it.
    explicit Control(Container *parent);
    void attach(std::unique_ptr<Impl> impl);

private:
    Container *parent_;
    std::unique_ptr<Impl> impl_;
};

// A control that holds other controls: the window and the group boxes.
class Container : public Control {
public:
    ~Container() override;

protected:
    using Control::Control;
};

} // namespace plat
