#pragma once

// The Qt objects behind the public controls, for the Qt port itself and for
// tests that drive real Qt events. Lesson code never includes this.
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/groupbox.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/memo.h"
#include "platform/timer.h"
#include "platform/trackbar.h"

class QWidget;

namespace plat::qt {

class ButtonWidget;
class EditWidget;
class FormWidget;
class GroupBoxWidget;
class ImageWidget;
class LabelWidget;
class MemoWidget;
class TimerObject;
class TrackBarWidget;

QWidget *widget(const Control *control);
ButtonWidget *widget(const Button *control);
EditWidget *widget(const Edit *control);
FormWidget *widget(const Form *control);
GroupBoxWidget *widget(const GroupBox *control);
ImageWidget *widget(const Image *control);
LabelWidget *widget(const Label *control);
MemoWidget *widget(const Memo *control);
TrackBarWidget *widget(const TrackBar *control);
TimerObject *timer(const Timer *timer);

} // namespace plat::qt
