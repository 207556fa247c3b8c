#pragma once

#include "app/unit1.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace testing {

struct ReportedError {
    QString title;
    QString message;
};

// Application-wide set-up every GUI test needs once: the window font, the
// hint timing, and no quitting when a window closes.
void initGuiTests();

// One fresh window per test, in a working directory of its own that holds
// the data files (unless a test leaves them out). The error box is replaced
// by a recorder, and the one random generator is seeded.
class GuiFixture {
public:
    struct Options {
        bool instructions = true;
        bool help = true;
        quint64 seed = 12345;
        bool show = true;
        // Runs inside the window's construction, just before FormCreate.
        std::function<void(TForm1 &)> beforeCreate;
    };

    GuiFixture();
    explicit GuiFixture(const Options &options);
    ~GuiFixture();

    TForm1 *form() const { return form_.get(); }
    QString workDir() const { return dir_.path(); }
    QList<ReportedError> errors;

    // Copies a data file of the project into the working directory.
    void installDataFile(const QString &name);
    static QString projectDataDir();

private:
    void start(const Options &options);

    QTemporaryDir dir_;
    QString oldDir_;
    std::unique_ptr<TForm1> form_;
};

// Real input on a track bar: the thumb's centre, a drag to a position, a
// press and release without moving.
QPoint thumbCentre(plat::TrackBar *bar);
QPoint positionPoint(plat::TrackBar *bar, int position);
void dragThumb(plat::TrackBar *bar, int toPosition);
void pressThumb(plat::TrackBar *bar);

} // namespace testing
