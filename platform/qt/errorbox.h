#pragma once

#include <QMessageBox>

namespace plat::qt {

// The modal error box: stop icon, one OK button. Ctrl+C copies the title and
// message the way the classic Windows message box does, since teachers paste
// such reports into e-mails.
//
// The message is shown as plain text, never as markup, the way every port
// shows it (Application::boxShownText): the part that came from outside the
// program (`outsideFrom`, `outsideLength`) set apart and shortened, so the
// box keeps its OK button on the screen. Ctrl+C copies the message exactly
// as built.
class ErrorBox : public QMessageBox {
    Q_OBJECT
public:
    ErrorBox(const QString &title, const QString &message, QWidget *parent = nullptr,
             qsizetype outsideFrom = -1, qsizetype outsideLength = 0);

    static void showModal(const QString &title, const QString &message, qsizetype outsideFrom = -1,
                          qsizetype outsideLength = 0);
    QString clipboardText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString message_;
};

} // namespace plat::qt
