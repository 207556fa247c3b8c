/*
 * Builds the test window through a WindowSession and turns track bar positions into mouse input.
 * Both constructors end up in start(), which creates the session, routes reported errors into the
 * errors list and, if asked, shows the window and waits until it is exposed. The thumb helpers ask
 * the slider's own style where the handle lies, so presses and drags aim at the thumb under
 * whatever style is in use.
 */
#include "guifixture.h"

#include "platform/application.h"

#include <QApplication>
#include <QStyleOptionSlider>
#include <QtTest>

namespace testing {

void initGuiTests()
{
    plat::Application::initialize();
}

GuiFixture::GuiFixture() : GuiFixture(Options{}) {}

GuiFixture::GuiFixture(const Options &options)
{
    start(options);
}

void GuiFixture::installDataFile(const QString &name)
{
    QVERIFY(session_->installDataFile(name));
}

void GuiFixture::start(const Options &options)
{
    try {
        session_ = std::make_unique<WindowSession>(
            options, [this](const plat::String &title, const plat::String &message) {
                // errors is declared before session_ and so outlives it: a message reported while
                // the window is being destroyed still has a list to go to.
                errors << ReportedError{plat::qt::toQ(title), plat::qt::toQ(message)};
            });
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    if (options.show) {
        form()->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget(form())));
    }
}

GuiFixture::~GuiFixture() = default;

namespace {

// Filled by hand because QSlider::initStyleOption() is protected; the style works out the handle's
// rectangle from these values.
QStyleOptionSlider sliderOption(QSlider *bar)
{
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.tickPosition = bar->tickPosition();
    opt.tickInterval = bar->tickInterval();
    opt.upsideDown = bar->invertedAppearance();
    opt.subControls = QStyle::SC_All;
    return opt;
}

} // namespace

QPoint thumbCentre(plat::TrackBar *control)
{
    QSlider *bar = widget(control);
    const QStyleOptionSlider opt = sliderOption(bar);
    return bar->style()
        ->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, bar)
        .center();
}

QPoint positionPoint(plat::TrackBar *control, int position)
{
    QSlider *bar = widget(control);
    QStyleOptionSlider opt = sliderOption(bar);
    // Only this copy of the option changes, so the point is found without moving the control.
    opt.sliderPosition = position;
    opt.sliderValue = position;
    return bar->style()
        ->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, bar)
        .center();
}

void dragThumb(plat::TrackBar *control, int toPosition)
{
    QSlider *bar = widget(control);
    const QPoint from = thumbCentre(control);
    const QPoint to = positionPoint(control, toPosition);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    const int steps = 4;
    for (int n = 1; n <= steps; ++n) {
        // Each move goes a quarter of the way further and the last one lands on the target: over
        // 40 pixels the offsets are 10, 20, 30 and 40.
        const QPoint p = from + (to - from) * n / steps;
        QMouseEvent move(QEvent::MouseMove, p, bar->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

void pressThumb(plat::TrackBar *control)
{
    QSlider *bar = widget(control);
    const QPoint centre = thumbCentre(control);
    QTest::mousePress(bar, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, centre);
}

} // namespace testing
