#pragma once

#include "support/windowsession.h"

#include "platform/qt/access.h"
#include "platform/qt/button.h"
#include "platform/qt/convert.h"
#include "platform/qt/edit.h"
#include "platform/qt/form.h"
#include "platform/qt/groupbox.h"
#include "platform/qt/image.h"
#include "platform/qt/label.h"
#include "platform/qt/memo.h"
#include "platform/qt/timer.h"
#include "platform/qt/trackbar.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <memory>

namespace testing {

// The Qt widget behind a control, for real Qt events and Qt-side checks.
using plat::qt::widget;

// Texts of the interface as Qt's, so that checks compare them with QString
// and QStringList as before.
inline QString q(const plat::String &text)
{
    return plat::qt::toQ(text);
}

inline QStringList q(const plat::StringList &lines)
{
    return plat::qt::toQ(lines);
}

inline QColor q(plat::Color c)
{
    return plat::qt::toQ(c);
}

inline plat::String u(const QString &text)
{
    return plat::qt::fromQ(text);
}

struct ReportedError {
    QString title;
    QString message;
};

// Application-wide set-up every GUI test needs once: the window font, the
// hint timing, and no quitting when a window closes.
void initGuiTests();

// One fresh window per test (WindowSession), shown and exposed unless a test
// asks otherwise; the reported errors are recorded.
class GuiFixture {
public:
    struct Options : WindowSession::Options {
        bool show = true;
    };

    GuiFixture();
    explicit GuiFixture(const Options &options);
    ~GuiFixture();

    TForm1 *form() const { return session_->form(); }
    QString workDir() const { return session_->workDir(); }
    QList<ReportedError> errors;

    // Copies a data file of the project into the working directory.
    void installDataFile(const QString &name);
    static QString projectDataDir() { return WindowSession::projectDataDir(); }

private:
    void start(const Options &options);

    std::unique_ptr<WindowSession> session_;
};

// Real input on a track bar: the thumb's centre, a drag to a position, a
// press and release without moving.
QPoint thumbCentre(plat::TrackBar *bar);
QPoint positionPoint(plat::TrackBar *bar, int position);
void dragThumb(plat::TrackBar *bar, int toPosition);
void pressThumb(plat::TrackBar *bar);

} // namespace testing
