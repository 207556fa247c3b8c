#pragma once

// Between the interface's plain values and Qt's, for the Qt port and the
// tests that compare what Qt shows.
#include "platform/types.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

namespace plat::qt {

inline QString toQ(const String &text)
{
    return QString::fromStdU16String(text);
}

inline String fromQ(const QString &text)
{
    return text.toStdU16String();
}

inline QColor toQ(Color c)
{
    return QColor(c.r, c.g, c.b);
}

inline Color fromQ(const QColor &c)
{
    return rgb(c.red(), c.green(), c.blue());
}

inline QRect toQ(const Rect &r)
{
    return QRect(r.left, r.top, r.width, r.height);
}

inline Rect fromQ(const QRect &r)
{
    return Rect{r.x(), r.y(), r.width(), r.height()};
}

QStringList toQ(const StringList &lines);
StringList fromQ(const QStringList &lines);

// The Qt font for an interface font (its colour is the painter's business).
QFont toQFont(const Font &font);

} // namespace plat::qt
