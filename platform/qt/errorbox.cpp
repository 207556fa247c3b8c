#include "platform/qt/errorbox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace plat::qt {

ErrorBox::ErrorBox(const QString &title, const QString &message, QWidget *parent)
    : QMessageBox(QMessageBox::Critical, title, message, QMessageBox::Ok, parent)
{
    setObjectName(QStringLiteral("ErrorBox"));
}

void ErrorBox::showModal(const QString &title, const QString &message)
{
    ErrorBox box(title, message, QApplication::activeWindow());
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
