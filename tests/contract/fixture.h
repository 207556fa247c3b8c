#pragma once

// A shown window of its own for each test case, and a recorder in place of
// the error box for the cases that read failures from the reporter.
#include "contract/driver.h"

#include "support/doctest_text.h"

#include <string>
#include <vector>

namespace doctest {
template <>
struct StringMaker<std::vector<std::string>> {
    static String convert(const std::vector<std::string> &items)
    {
        std::string out = "{";
        for (std::size_t n = 0; n < items.size(); ++n)
            out += (n ? ", \"" : "\"") + items[n] + '"';
        return (out + "}").c_str();
    }
};
template <>
struct StringMaker<plat::Size> {
    static String convert(const plat::Size &size)
    {
        return (std::to_string(size.width) + " x " + std::to_string(size.height)).c_str();
    }
};
} // namespace doctest

namespace contract {

struct WindowFixture {
    WindowFixture()
    {
        form.setBounds(plat::Rect{100, 100, 640, 480});
        form.show();
        settle();
    }
    plat::Form form;
};

struct Reported {
    plat::String title;
    plat::String message;
};

// Failures reported while it lives, instead of boxes.
struct ReportRecorder {
    ReportRecorder()
    {
        plat::Application::setReporter(
            [this](const plat::String &title, const plat::String &message) {
                seen.push_back({title, message});
            });
    }
    ~ReportRecorder() { plat::Application::setReporter({}); }
    ReportRecorder(const ReportRecorder &) = delete;
    ReportRecorder &operator=(const ReportRecorder &) = delete;

    std::vector<Reported> seen;
};

struct RecordingWindowFixture : WindowFixture {
    ReportRecorder reports;
};

} // namespace contract
