// What a screen reader finds in the Win32 window, asked the way one asks:
// the window's accessible object through AccessibleObjectFromWindow, its
// children walked with AccessibleChildren and by navigation, and the change
// event of the picture's description through SetWinEventHook. The painted
// labels and the picture are elements of the window's own object, between
// the real child windows in the order the controls were made. Runs under
// Wine in an X server of its own.
#include "platform/application.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/win32/win32.h"

#include "support/doctest_text.h"

#include <doctest/doctest.h>
#include <oleacc.h>

#include <string>
#include <vector>

namespace {

plat::Application &application()
{
    static int argc = 1;
    static char name[] = "tst_win32access";
    static char *argv[] = {name, nullptr};
    static plat::Application app(argc, argv);
    return app;
}

void pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Lets `ms` milliseconds pass with the messages running.
void wait(int ms)
{
    const ULONGLONG end = GetTickCount64() + ULONGLONG(ms);
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(end - now), QS_ALLINPUT);
    }
    pump();
}

plat::String taken(BSTR text)
{
    plat::String value;
    if (text) {
        value.assign(reinterpret_cast<const char16_t *>(text), SysStringLen(text));
        SysFreeString(text);
    }
    return value;
}

VARIANT self()
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

// One child as a screen reader reads it off the window's object.
struct Seen {
    long role = 0;
    plat::String name;
    plat::String description;
    HWND window = nullptr; // for a child window, the window behind it
};

// Reads a child that AccessibleChildren or navigation handed out: a simple
// element by its id on the parent, a child window by its own object.
Seen read(IAccessible *parent, VARIANT child)
{
    Seen seen;
    VARIANT role;
    VariantInit(&role);
    BSTR text = nullptr;
    if (child.vt == VT_DISPATCH) {
        IAccessible *object = nullptr;
        child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&object));
        REQUIRE(object);
        object->get_accRole(self(), &role);
        object->get_accName(self(), &text);
        seen.name = taken(text);
        WindowFromAccessibleObject(object, &seen.window);
        object->Release();
    } else {
        REQUIRE(child.vt == VT_I4);
        parent->get_accRole(child, &role);
        parent->get_accName(child, &text);
        seen.name = taken(text);
        text = nullptr;
        parent->get_accDescription(child, &text);
        seen.description = taken(text);
    }
    seen.role = role.vt == VT_I4 ? role.lVal : -1;
    return seen;
}

struct AccessFixture {
    AccessFixture()
    {
        application();
        form.setClientSize(400, 300);
        form.setCaption(u"Přístupnost");
        first = new plat::Label(&form);
        first->move(10, 10);
        first->setCaption(u"Počátek index");
        image = new plat::Image(&form);
        image->setBounds({10, 40, 100, 80});
        image->setDescription(u"1, 2, 3");
        button = new plat::Button(&form);
        button->setBounds({150, 10, 75, 25});
        button->setCaption(u"Zápis");
        second = new plat::Label(&form);
        second->move(150, 60);
        second->setCaption(u"Konec index");
        edit = new plat::Edit(&form);
        edit->setBounds({150, 90, 60, 21});
        hidden = new plat::Label(&form);
        hidden->move(10, 200);
        hidden->setCaption(u"Skrytý");
        hidden->setVisible(false);
        form.show();
        wait(100);
        window = GetAncestor(button->impl()->hwnd, GA_ROOT);
        REQUIRE(SUCCEEDED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), IID_IAccessible,
                                                     reinterpret_cast<void **>(&object))));
        REQUIRE(object);
    }
    ~AccessFixture()
    {
        if (object)
            object->Release();
    }
    AccessFixture(const AccessFixture &) = delete;
    AccessFixture &operator=(const AccessFixture &) = delete;

    plat::Form form;
    plat::Label *first = nullptr;
    plat::Image *image = nullptr;
    plat::Button *button = nullptr;
    plat::Label *second = nullptr;
    plat::Edit *edit = nullptr;
    plat::Label *hidden = nullptr;
    HWND window = nullptr;
    IAccessible *object = nullptr;
};

// The children a screen reader should find, in the order the controls were
// made; the hidden label is not among them. A child window is read from
// the system's own object for it.
struct Expected {
    long role;
    plat::String name;
    plat::String description;
    bool windowed;
};

std::vector<Expected> expectedChildren()
{
    return {
        {ROLE_SYSTEM_STATICTEXT, u"Počátek index", u"", false},
        {ROLE_SYSTEM_GRAPHIC, u"", u"1, 2, 3", false},
        {0, u"", u"", true},
        {ROLE_SYSTEM_STATICTEXT, u"Konec index", u"", false},
        {0, u"", u"", true},
    };
}

// A child window as the system's own object for it reads.
Seen systemObject(HWND window)
{
    IAccessible *object = nullptr;
    REQUIRE(SUCCEEDED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), IID_IAccessible,
                                                 reinterpret_cast<void **>(&object))));
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_DISPATCH;
    v.pdispVal = object;
    return read(nullptr, v);
}

void checkChild(const Seen &seen, const Expected &expected, HWND window)
{
    if (expected.windowed) {
        // What the system says of the window itself, handed on.
        const Seen system = systemObject(window);
        CHECK(seen.window == window);
        CHECK(seen.role == system.role);
        CHECK(seen.name == system.name);
    } else {
        CHECK(seen.role == expected.role);
        CHECK(seen.name == expected.name);
        CHECK(seen.description == expected.description);
    }
}

// WinEvents the hook saw.
struct Event {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};
std::vector<Event> events;

void CALLBACK onEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                      DWORD)
{
    events.push_back({event, window, object, child});
}

} // namespace

TEST_CASE_FIXTURE(AccessFixture, "the window's object: its children in the design's order")
{
    VARIANT role;
    VariantInit(&role);
    REQUIRE(object->get_accRole(self(), &role) == S_OK);
    CHECK(role.lVal == ROLE_SYSTEM_CLIENT);

    const std::vector<Expected> expected = expectedChildren();
    long count = 0;
    REQUIRE(object->get_accChildCount(&count) == S_OK);
    REQUIRE(count == long(expected.size()));
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    long got = 0;
    REQUIRE(SUCCEEDED(AccessibleChildren(object, 0, count, children.data(), &got)));
    REQUIRE(got == count);
    const HWND windows[] = {nullptr, nullptr, button->impl()->hwnd, nullptr, edit->impl()->hwnd};
    for (std::size_t n = 0; n < expected.size(); ++n) {
        CAPTURE(n);
        checkChild(read(object, children[n]), expected[n], windows[n]);
        VariantClear(&children[n]);
    }
}

TEST_CASE_FIXTURE(AccessFixture, "the window's object: navigation visits the same children")
{
    const std::vector<Expected> expected = expectedChildren();
    const HWND windows[] = {nullptr, nullptr, button->impl()->hwnd, nullptr, edit->impl()->hwnd};
    VARIANT at;
    VariantInit(&at);
    REQUIRE(object->accNavigate(NAVDIR_FIRSTCHILD, self(), &at) == S_OK);
    // A windowed child is handed out as its own object, so navigation goes
    // on from the ids of the ones around it.
    for (std::size_t n = 0; n < expected.size(); ++n) {
        CAPTURE(n);
        checkChild(read(object, at), expected[n], windows[n]);
        VariantClear(&at);
        VARIANT from = self();
        from.lVal = LONG(n + 1);
        const HRESULT next = object->accNavigate(NAVDIR_NEXT, from, &at);
        CHECK(next == (n + 1 < expected.size() ? S_OK : S_FALSE));
    }
    VARIANT last;
    VariantInit(&last);
    REQUIRE(object->accNavigate(NAVDIR_LASTCHILD, self(), &last) == S_OK);
    checkChild(read(object, last), expected.back(), windows[4]);
    VariantClear(&last);
}

TEST_CASE_FIXTURE(AccessFixture, "the window's object: a label's place and a point on it")
{
    VARIANT label = self();
    label.lVal = 4;
    long left = 0, top = 0, width = 0, height = 0;
    REQUIRE(object->accLocation(&left, &top, &width, &height, label) == S_OK);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const plat::Rect bounds = second->bounds();
    const double scale = plat::win32::scale();
    CHECK(left == origin.x + long(bounds.left * scale));
    CHECK(top == origin.y + long(bounds.top * scale));
    CHECK(width > 0);
    CHECK(height > 0);
    VARIANT hit;
    VariantInit(&hit);
    REQUIRE(object->accHitTest(left + 1, top + 1, &hit) == S_OK);
    CHECK(hit.vt == VT_I4);
    CHECK(hit.lVal == 4);
}

TEST_CASE_FIXTURE(AccessFixture, "a new description is announced and read")
{
    events.clear();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE,
                                         nullptr, onEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
    REQUIRE(hook);
    image->setDescription(u"4, 5");
    image->setDescription(u"4, 5");
    second->setCaption(u"Konec");
    wait(200);
    UnhookWinEvent(hook);

    VARIANT picture = self();
    picture.lVal = 2;
    BSTR text = nullptr;
    REQUIRE(object->get_accDescription(picture, &text) == S_OK);
    CHECK(taken(text) == u"4, 5");
    VARIANT label = self();
    label.lVal = 4;
    REQUIRE(object->get_accName(label, &text) == S_OK);
    CHECK(taken(text) == u"Konec");

    // One event for each change, none for setting the same text again.
    REQUIRE(events.size() == 2);
    CHECK(events[0].event == DWORD(EVENT_OBJECT_DESCRIPTIONCHANGE));
    CHECK(events[0].window == window);
    CHECK(events[0].object == LONG(OBJID_CLIENT));
    CHECK(events[0].child == 2);
    CHECK(events[1].event == DWORD(EVENT_OBJECT_NAMECHANGE));
    CHECK(events[1].child == 4);
}
