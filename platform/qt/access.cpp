/*
 * Turns a public control into the Qt widget behind it: the control's static type picks the
 * overload, and each overload names its widget class to one shared cast. That cast needs the full
 * class definitions, hence the includes.
 */
#include "platform/qt/access.h"

#include "platform/qt/button.h"
#include "platform/qt/control.h"
#include "platform/qt/edit.h"
#include "platform/qt/form.h"
#include "platform/qt/groupbox.h"
#include "platform/qt/image.h"
#include "platform/qt/label.h"
#include "platform/qt/memo.h"
#include "platform/qt/trackbar.h"

namespace plat::qt {

namespace {

// Each public class is built with its own widget class, so the cast holds.
template <typename W>
W *as(const Control *control)
{
    // Nothing is checked at run time: the control must already have its impl, and W must be the
    // class its widget was built as.
    return static_cast<W *>(control->impl()->widget.data());
}

} // namespace

ButtonWidget *widget(const Button *control)
{
    return as<ButtonWidget>(control);
}
EditWidget *widget(const Edit *control)
{
    return as<EditWidget>(control);
}
FormWidget *widget(const Form *control)
{
    return as<FormWidget>(control);
}
GroupBoxWidget *widget(const GroupBox *control)
{
    return as<GroupBoxWidget>(control);
}
ImageWidget *widget(const Image *control)
{
    return as<ImageWidget>(control);
}
LabelWidget *widget(const Label *control)
{
    return as<LabelWidget>(control);
}
MemoWidget *widget(const Memo *control)
{
    return as<MemoWidget>(control);
}
TrackBarWidget *widget(const TrackBar *control)
{
    return as<TrackBarWidget>(control);
}

} // namespace plat::qt
