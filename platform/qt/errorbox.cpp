#include "platform/qt/errorbox.h"

#include "platform/qt/form.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace plat::qt {

namespace {

constexpr QChar FirstStrongIsolate(0x2068);
constexpr QChar PopDirectionalIsolate(0x2069);
constexpr QChar Ellipsis(0x2026);

// Line ends and other control characters of the outside part show as their
// pictures, so that the part stays one paragraph.
QString visibleControls(QString part)
{
    for (QChar &c : part) {
        const char16_t code = c.unicode();
        if (code < 0x20)
            c = QChar(char16_t(0x2400 + code));
        else if (code == 0x7F)
            c = QChar(char16_t(0x2421));
        else if (code == 0x2028 || code == 0x2029 || code == 0x85)
            c = QChar(char16_t(0x2424));
    }
    return part;
}

// Keeps the start and the end of a long part, cut between whole characters.
QString shortened(const QString &part)
{
    if (part.size() <= ErrorBox::ShownOutsideChars)
        return part;
    qsizetype head = ErrorBox::ShownOutsideChars * 3 / 4;
    qsizetype tail = ErrorBox::ShownOutsideChars - head - 1;
    if (part.at(head).isLowSurrogate())
        --head;
    if (part.at(part.size() - tail).isLowSurrogate())
        --tail;
    return part.first(head) + Ellipsis + part.last(tail);
}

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

ErrorBox::ErrorBox(const QString &title, const QString &message, QWidget *parent, qsizetype outsideFrom,
                   qsizetype outsideLength)
    : QMessageBox(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent), message_(message)
{
    setObjectName(QStringLiteral("ErrorBox"));
    setTextFormat(Qt::PlainText);
    setText(shownText(message, outsideFrom, outsideLength));
}

QString ErrorBox::shownText(const QString &message, qsizetype outsideFrom, qsizetype outsideLength)
{
    if (outsideFrom < 0 || outsideLength < 0 || outsideFrom + outsideLength > message.size())
        return shortened(message);
    return message.first(outsideFrom) + FirstStrongIsolate
        + visibleControls(shortened(message.sliced(outsideFrom, outsideLength))) + PopDirectionalIsolate
        + message.sliced(outsideFrom + outsideLength);
}

void ErrorBox::showModal(const QString &title, const QString &message, qsizetype outsideFrom,
                         qsizetype outsideLength)
{
    ErrorBox box(title, message, ownerWindow(), outsideFrom, outsideLength);
    box.exec();
}

QString ErrorBox::clipboardText() const
{
    const QString rule = QStringLiteral("---------------------------\n");
    return rule + windowTitle() + QLatin1Char('\n') + rule + message_ + QLatin1Char('\n') + rule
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
