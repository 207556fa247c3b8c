#include "guifixture.h"

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/hints.h"
#include "platform/random.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

QString GuiFixture::projectDataDir()
{
    return QStringLiteral(STPOLE_SOURCE_DATA);
}

void GuiFixture::installDataFile(const QString &name)
{
    QFile::remove(dir_.filePath(name));
    QVERIFY(QFile::copy(projectDataDir() + QLatin1Char('/') + name, dir_.filePath(name)));
}

void GuiFixture::start(const Options &options)
{
    initGuiTests();
    oldDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    if (options.instructions)
        installDataFile(Unit1::InstructionsFile);
    if (options.help)
        installDataFile(Unit1::HelpFile);
    plat::Application::setReporter([this](const QString &title, const QString &message) {
        errors << ReportedError{title, message};
    });
    plat::Random::instance().seed(options.seed);
    Unit1::resetProgramState();
    form_ = std::make_unique<TForm1>(nullptr, options.beforeCreate);
    if (options.show) {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
}

GuiFixture::~GuiFixture()
{
    form_.reset();
    plat::Application::setReporter({});
    QDir::setCurrent(oldDir_);
}

namespace {

QStyleOptionSlider sliderOption(plat::TrackBar *bar)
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

QPoint thumbCentre(plat::TrackBar *bar)
{
    const QStyleOptionSlider opt = sliderOption(bar);
    return bar->style()
        ->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, bar)
        .center();
}

QPoint positionPoint(plat::TrackBar *bar, int position)
{
    QStyleOptionSlider opt = sliderOption(bar);
    opt.sliderPosition = position;
    opt.sliderValue = position;
    return bar->style()
        ->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, bar)
        .center();
}

void dragThumb(plat::TrackBar *bar, int toPosition)
{
    const QPoint from = thumbCentre(bar);
    const QPoint to = positionPoint(bar, toPosition);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    const int steps = 4;
    for (int n = 1; n <= steps; ++n) {
        const QPoint p = from + (to - from) * n / steps;
        QMouseEvent move(QEvent::MouseMove, p, bar->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
}

void pressThumb(plat::TrackBar *bar)
{
    const QPoint centre = thumbCentre(bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, centre);
}

} // namespace testing
