#pragma once

#include <QMessageBox>

namespace plat::qt {

// The modal error box: stop icon, one OK button. Ctrl+C copies the title and
// message the way the classic Windows message box does, since teachers paste
// such reports into e-mails.
class ErrorBox : public QMessageBox {
    Q_OBJECT
public:
    ErrorBox(const QString &title, const QString &message, QWidget *parent = nullptr);

    static void showModal(const QString &title, const QString &message);
    QString clipboardText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace plat::qt
