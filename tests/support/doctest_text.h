#pragma once

// doctest's printing of the interface's UTF-16 strings and lines, so that a
// failed comparison shows the text itself.
#include "platform/types.h"

#include <doctest/doctest.h>

#include <string>

namespace doctest {

template <>
struct StringMaker<std::u16string> {
    static String convert(const std::u16string &text)
    {
        return ('"' + plat::toUtf8(text) + '"').c_str();
    }
};

template <>
struct StringMaker<plat::StringList> {
    static String convert(const plat::StringList &lines)
    {
        std::string out = "{";
        for (std::size_t n = 0; n < lines.size(); ++n)
            out += (n ? ", \"" : "\"") + plat::toUtf8(lines[n]) + '"';
        return (out + "}").c_str();
    }
};

} // namespace doctest
