#include "platform/qt/errorbox.h"

#include "platform/qt/form.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace plat::qt {

ErrorBox::ErrorBox(const QString &title, const QString &message, QWidget *parent)
    : QMessageBox(QMessageBox::Critical, title, message, QMessageBox::Ok, parent)
{
    setObjectName(QStringLiteral("ErrorBox"));
}

namespace {

// The window the box belongs to. The active window is not known everywhere
// (a Wayland compositor may never activate the window), so the program's
// shown window stands in; before it is shown the box stands alone.
QWidget *ownerWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<FormWidget *>(w) && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

void ErrorBox::showModal(const QString &title, const QString &message)
{
    ErrorBox box(title, message, ownerWindow());
    box.exec();
}

QString ErrorBox::clipboardText() const
{
    const QString rule = QStringLiteral("---------------------------\n");
    return rule + windowTitle() + QLatin1Char('\n') + rule + text() + QLatin1Char('\n') + rule
        + QStringLiteral("OK   \n") + rule;
}

void ErrorBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(clipboardText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

} // namespace plat::qt
