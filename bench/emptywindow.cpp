// The start-up reference: an empty Qt 6 window of the program's size. It
// does nothing of its own; the start-up script measures it exactly the way it
// measures stpole (the first-paint hook, or the external wait for the mapped
// window).
//
// With --text it also shows one line of text in the program's window font,
// so it pays what any window with text pays and an empty one does not: the
// font database, the Tahoma face and rendering glyphs.
#include "platform/qt/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    if (text) {
        plat::qt::installFonts();
        QApplication::setFont(plat::qt::qWindowFont());
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(800, 600);
    if (text)
        new QLabel(QStringLiteral("Statické pole proměnných"), &window);
    window.show();
    return QApplication::exec();
}
