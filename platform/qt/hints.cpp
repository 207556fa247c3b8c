/*
 * Puts the program's own timing and on/off switch on Qt's tool tips. A proxy style answers the
 * query for the wake-up delay, and an application-wide event filter handles the tool tip event
 * itself. showHint leaves text and switch on the widget as dynamic properties, which the filter
 * reads back when the event comes.
 */
#include "platform/qt/hints.h"

#include "platform/control.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QToolTip>
#include <QWidget>

namespace plat::qt {

namespace {

class HintStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *ret) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return Control::HintDelayMs;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

// Shows a control's hint for its fixed time instead of Qt's text-length rule.
class HintFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // Only widgets that went through showHint carry the switch property; the others keep Qt's
        // own handling.
        if (!widget || !widget->property("plat.hintSwitch").isValid())
            return false;
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = widget->property("plat.hint").toString();
        if (widget->property("plat.hintSwitch").toBool() && !text.isEmpty())
            QToolTip::showText(help->globalPos(), text, widget, QRect(), Control::HintShownMs);
        else
            QToolTip::hideText();
        // Consumed even when the hint is off, or the widget's own handler would run after this
        // one.
        return true;
    }
};

} // namespace

void installHintTiming(QApplication &app)
{
    // The base style is made anew from its name, since setStyle takes ownership and deletes the
    // style it replaces.
    app.setStyle(new HintStyle(app.style()->name()));
    app.installEventFilter(new HintFilter(&app));
}

void showHint(QWidget *control, const QString &text, bool on)
{
    control->setProperty("plat.hint", text);
    control->setProperty("plat.hintSwitch", on);
    control->setToolTip(on ? text : QString());
}

} // namespace plat::qt
