#include "platform/qt/errorbox.h"

#include "platform/application.h"
#include "platform/qt/convert.h"
#include "platform/qt/form.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace plat::qt {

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

ErrorBox::ErrorBox(const QString &title, const QString &message, QWidget *parent,
                   qsizetype outsideFrom, qsizetype outsideLength)
    : QMessageBox(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent),
      message_(message)
{
    setObjectName(QStringLiteral("ErrorBox"));
    setTextFormat(Qt::PlainText);
    const bool outside = outsideFrom >= 0 && outsideLength >= 0;
    setText(toQ(Application::boxShownText(fromQ(message),
                                          outside ? std::size_t(outsideFrom) : String::npos,
                                          outside ? std::size_t(outsideLength) : 0)));
}

void ErrorBox::showModal(const QString &title, const QString &message, qsizetype outsideFrom,
                         qsizetype outsideLength)
{
    ErrorBox box(title, message, ownerWindow(), outsideFrom, outsideLength);
    box.exec();
}

QString ErrorBox::clipboardText() const
{
    return toQ(Application::boxCopiedText(fromQ(windowTitle()), fromQ(message_), u"\n"));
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
