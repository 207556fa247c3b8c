// The whole window on Windows: Tab and Shift+Tab go round the design's
// order (tests/support/taborder.h, shared with the Qt GUI test). Runs under
// Wine in an X server of its own, in the folder holding the data files.
#include "app/unit1.h"
#include "platform/application.h"
#include "platform/win32/win32.h"

#include "support/doctest_text.h"
#include "support/taborder.h"

#include <doctest/doctest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

plat::Application &application()
{
    static int argc = 1;
    static char name[] = "tst_win32window";
    static char *argv[] = {name, nullptr};
    static plat::Application app(argc, argv);
    return app;
}

// The data files' folder as Windows sees it: Wine shows the Unix file
// system as drive Z:.
void enterDataFolder()
{
    const char *data = std::getenv("STPOLE_DATA_DIR");
    REQUIRE(data);
    std::string folder = data;
    if (!folder.empty() && folder.front() == '/')
        folder = "Z:" + folder;
    REQUIRE(SetCurrentDirectoryA(folder.c_str()));
}

// Every control that takes the focus, by its window.
std::map<HWND, std::string> controlNames(const TForm1 &form)
{
    std::map<HWND, std::string> names;
    std::vector<plat::Control *> controls{
        form.Button1, form.TrackBar1, form.TrackBar2, form.Edit1,    form.Edit2,    form.Memo1,
        form.Edit14,  form.Edit15,    form.Memo2,     form.Button24, form.Button25, form.Button26};
    for (int k = 0; k < model::CellCount; ++k)
        controls.insert(controls.end(),
                        {form.valueBox(k), form.writeButton(k), form.readButton(k)});
    for (plat::Control *control : controls)
        names[control->impl()->hwnd] = plat::toUtf8(control->name());
    return names;
}

// One press of Tab, with Shift held or not, as the message loop sees it.
void pressTab(bool shift)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    MSG message{GetFocus(), WM_KEYDOWN, VK_TAB, 1, 0, {}};
    const bool handled = plat::win32::handleTabKey(message);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    CHECK(handled);
}

} // namespace

TEST_CASE("Tab and Shift+Tab go round the design's order, both ways")
{
    application();
    enterDataFolder();
    TForm1 form;
    form.show();
    const std::map<HWND, std::string> names = controlNames(form);
    std::map<std::string, HWND> windows;
    for (const auto &[window, name] : names)
        windows[name] = window;
    const auto focused = [&] {
        const auto at = names.find(GetFocus());
        return at == names.end() ? std::string("(no control of the design)") : at->second;
    };

    const int n = testing::DesignTabCount;
    for (const bool backwards : {false, true}) {
        for (int k = 0; k < n; ++k) {
            const std::string from = testing::DesignTabOrder[k];
            const std::string to =
                testing::DesignTabOrder[backwards ? (k + n - 1) % n : (k + 1) % n];
            CAPTURE(from);
            CAPTURE(backwards);
            REQUIRE(windows.count(from));
            SetFocus(windows[from]);
            REQUIRE(focused() == from);
            pressTab(backwards);
            CHECK(focused() == to);
        }
    }
    // The whole way round from the first control comes back to it.
    for (const bool backwards : {false, true}) {
        SetFocus(windows[testing::DesignTabOrder[0]]);
        for (int k = 0; k < n; ++k)
            pressTab(backwards);
        CHECK(focused() == std::string(testing::DesignTabOrder[0]));
    }
}
