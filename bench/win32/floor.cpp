// The Windows floor: what any plain Win32 program costs that shows stpole's
// window with the system's own controls and makes the same pixel changes,
// as bench/floor.cpp is for Qt. bench/wine-startup.sh compares stpole.exe
// with it side by side under Wine.
//
// - The same window: 800 x 600 outside, the program's manifest, Tahoma at 11
//   pixels, the controls at stpole's places with its texts (trackbars, edit
//   boxes, two multi-line edit boxes, five group boxes holding their cells,
//   push buttons), the labels and the chart painted on the window, the
//   instructions file read from the working folder into the lower memo.
// - The same pixel changes, each painted from state in WM_PAINT with an
//   exact invalid rectangle: a banner character in Courier New every 100 ms
//   (a new shade of red every 20), the chart with its title once a second,
//   and once, after a second, the blue data-flow figure and a new number in
//   the input box.
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstdlib>
#include <string>

namespace {

// Builds one window of native controls and paints everything else on it from a single shared state
// object. WinMain creates the fonts and brushes first, because creating the window sends
// WM_CREATE, which builds the controls and measures a banner character with them. After that,
// three timers drive the changes: each tick updates the state and invalidates a rectangle, and the
// next WM_PAINT redraws that area from the state. Edit boxes ask their direct parent for colours,
// so the window procedure colours the instructions box while a subclass procedure colours the
// boxes inside the groups.
constexpr UINT_PTR BannerTimer = 1;
constexpr UINT_PTR ChartTimer = 2;
constexpr UINT_PTR FigureTimer = 3;
constexpr COLORREF ChartBackground = RGB(255, 255, 225);
constexpr COLORREF InstructionsBackground = RGB(225, 255, 255);
constexpr COLORREF CellBackground = RGB(255, 255, 205);
// True edges here (left, top, right, bottom), so the chart is 187 - 9 = 178 pixels wide and 156
// high. The RECTs passed to child() carry a width and a height in the last two fields instead.
const RECT ChartPlace{9, 390, 187, 546};

// Everything WM_PAINT needs to rebuild the picture at any moment, plus the handles shared between
// procedures. The brushes stay here for the whole run because the WM_CTLCOLOR handlers return them
// and the system uses them after the handler has returned.
struct State {
    HFONT font = nullptr;
    HFONT bannerFont = nullptr;
    HBRUSH instructionsBrush = nullptr;
    HBRUSH cellBrush = nullptr;
    HWND instructions = nullptr;
    HWND input = nullptr;
    // Each banner position keeps the colour it was last given, so a repaint in the middle of a
    // pass shows the new shade up to bannerPos and the previous one after it.
    std::array<COLORREF, 20> glyphColour{};
    std::array<bool, 20> glyphShown{};
    COLORREF bannerColour = 0;
    // Counts from 1 to 20, with 0 meaning no tick yet; the arrays are indexed with bannerPos - 1.
    int bannerPos = 0;
    bool chartTitled = false;
    bool figure = false;
    // Size of one character in the banner font, measured in WM_CREATE. glyphBox() gives an empty
    // rectangle until then.
    SIZE glyph{};
};
State state;

// The place is x, y, width and height, not edges: {715, 8, 75, 25} is a control 75 wide and 25
// high at (715, 8). The font in the state must already exist, since it is sent to the control
// right after creation.
HWND child(HWND parent, const wchar_t *windowClass, const wchar_t *text, DWORD style, RECT place,
           DWORD exStyle = 0)
{
    HWND window = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style,
                                  place.left, place.top, place.right, place.bottom, parent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    return window;
}

HWND edit(HWND parent, const wchar_t *text, RECT place)
{
    return child(parent, L"EDIT", text, WS_TABSTOP | ES_AUTOHSCROLL, place, WS_EX_CLIENTEDGE);
}

HWND button(HWND parent, const wchar_t *text, RECT place)
{
    return child(parent, L"BUTTON", text, WS_TABSTOP | BS_PUSHBUTTON, place);
}

// A group box holding controls paints its own background and gives its edit
// boxes their colours, as the window does for its own.
LRESULT CALLBACK groupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR cells)
{
    // Edit boxes send their colour requests to their parent, which is the group box here, so the
    // main window's procedure does not get them.
    switch (message) {
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_BTNFACE));
        // A nonzero result tells the system that the background is done, so nothing erases it a
        // second time.
        return 1;
    }
    case WM_CTLCOLOREDIT:
        // Groups created without the cells flag fall through to the default colours.
        if (!cells)
            break;
        SetBkColor(reinterpret_cast<HDC>(wParam), CellBackground);
        return reinterpret_cast<LRESULT>(state.cellBrush);
    // A read-only edit box asks with this message rather than WM_CTLCOLOREDIT, so the output box
    // gets its white background here.
    case WM_CTLCOLORSTATIC:
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

HWND group(HWND parent, const wchar_t *text, int x, int y, bool cells = false)
{
    // WS_CLIPCHILDREN keeps the background fill in groupProc off the controls inside the box. All
    // groups are 81 by 297, which holds eleven rows: the last cell starts at 24 + 24 * 10 = 264
    // and ends at 285.
    HWND box = child(parent, L"BUTTON", text, BS_GROUPBOX | WS_CLIPCHILDREN, {x, y, 81, 297});
    // The flag travels as the subclass reference data and comes back as the last parameter of
    // groupProc with every message.
    SetWindowSubclass(box, groupProc, 0, cells);
    return box;
}

HWND trackBar(HWND parent, RECT place, int value)
{
    HWND bar = child(parent, TRACKBAR_CLASSW, L"",
                     WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS, place);
    // The range goes in before the position, because the control limits a position to its current
    // range: 10 is valid here only because the maximum is 10.
    SendMessageW(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 10));
    SendMessageW(bar, TBM_SETPAGESIZE, 0, 2);
    SendMessageW(bar, TBM_SETPOS, TRUE, value);
    return bar;
}

std::wstring number(int value)
{
    return std::to_wstring(value);
}

// The instructions as UTF-8 with the mark, the way the shipped file is.
std::wstring readInstructions()
{
    HANDLE file = CreateFileW(L"StPoleInstr.txt", GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A missing file leaves the instructions box empty and the window still opens.
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    // At the end of the file ReadFile succeeds with zero bytes, so both conditions are needed to
    // stop; a read error keeps what was read so far.
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        bytes.erase(0, 3);
    // One wide character per byte is always enough room: a two-byte letter such as č becomes one
    // unit and a four-byte sequence becomes two. The resize then cuts the string to the count
    // actually written, which is 0 for empty input.
    std::wstring text(bytes.size(), L'\0');
    text.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                            static_cast<int>(text.size()))));
    return text;
}

void createControls(HWND window)
{
    button(window, L"Nápověda", {715, 8, 75, 25});
    trackBar(window, {56, 35, 150, 33}, 0);
    trackBar(window, {56, 65, 150, 33}, 10);
    edit(window, L"0", {221, 37, 37, 21});
    edit(window, L"10", {221, 64, 37, 21});
    child(window, L"EDIT", L"var\r\n  Pole:array[0..10] of integer;",
          WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, {300, 35, 490, 209},
          WS_EX_CLIENTEDGE);

    HWND values = group(window, L"Obsah pole", 450, 260, true);
    HWND writes = group(window, L"Zápis do pole", 350, 260);
    HWND reads = group(window, L"Čtení z pole", 550, 260);
    // Rows are 24 pixels apart in all three groups, so each write button, cell and read button
    // line up. paintFigure() relies on the same spacing.
    for (int k = 0; k <= 10; ++k) {
        const std::wstring cell = L"Pole[" + number(k) + L"]";
        edit(values, L"0", {16, 24 + 24 * k, 49, 21});
        button(writes, cell.c_str(), {6, 25 + 24 * k, 69, 19});
        button(reads, cell.c_str(), {6, 25 + 24 * k, 69, 19});
    }
    state.input = edit(group(window, L"Vstupní data", 202, 260), number(std::rand() % 100).c_str(),
                       {8, 143, 62, 21});
    child(group(window, L"Výstupní data", 700, 260), L"EDIT", L"0", ES_AUTOHSCROLL | ES_READONLY,
          {6, 143, 62, 21}, WS_EX_CLIENTEDGE);

    state.instructions = child(window, L"EDIT", readInstructions().c_str(),
                               WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL, {8, 109, 281, 132},
                               WS_EX_CLIENTEDGE);
    button(window, L"Vynulování pole", {8, 265, 180, 25});
    button(window, L"Naplnění náhodnými čísly (0-99)", {8, 305, 180, 25});
    button(window, L"Převracení pořadí", {8, 345, 180, 25});
}

// 51 pixels above the window's outer bottom edge.
RECT glyphBox(int pos)
{
    // Characters sit on a fixed 8-pixel pitch, so position 1 starts at x = 8 and position 20 at x
    // = 160. Painting and invalidating both use this box and must keep doing so, or a tick would
    // repaint the wrong area.
    constexpr int top = 600 - 51;
    return {8 * pos, top, 8 * pos + state.glyph.cx, top + state.glyph.cy};
}

void paintLabel(HDC dc, const wchar_t *text, int x, int y)
{
    // The box mainly fixes the top left corner, since DT_NOCLIP lets longer text run past it.
    // Without DT_SINGLELINE the line feeds in the two index labels start a new line.
    RECT box{x, y, x + 300, y + 40};
    DrawTextW(dc, text, -1, &box, DT_LEFT | DT_NOPREFIX | DT_NOCLIP);
}

void paintChart(HDC dc)
{
    // A black fill with a second fill one pixel smaller on each side leaves a one-pixel frame.
    // Covering the whole place also replaces the old picture, as the chart timer invalidates
    // without erasing.
    FillRect(dc, &ChartPlace, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const RECT inner{ChartPlace.left + 1, ChartPlace.top + 1, ChartPlace.right - 1,
                     ChartPlace.bottom - 1};
    HBRUSH background = CreateSolidBrush(ChartBackground);
    FillRect(dc, &inner, background);
    DeleteObject(background);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0);
    for (int k = 0; k <= 10; ++k) {
        const std::wstring digit = number(k);
        // Digits are 14 pixels apart: 0 starts at x = 9 + 12 = 21 and 10 at x = 161, all at y =
        // 530.
        TextOutW(dc, ChartPlace.left + 14 * k + 12, ChartPlace.top + 140, digit.c_str(),
                 static_cast<int>(digit.size()));
    }
    if (state.chartTitled) {
        static const wchar_t title[] = L"Grafické znázornění obsahu pole";
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, RGB(255, 255, 255));
        SetTextColor(dc, RGB(0, 0, 255));
        TextOutW(dc, ChartPlace.left + 12, ChartPlace.top + 3, title, lstrlenW(title));
    }
}

void paintFigure(HDC dc)
{
    LOGBRUSH brush{BS_SOLID, RGB(0, 0, 255), 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 3, &brush, 0,
                            nullptr);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, 202, 414, nullptr);
    LineTo(dc, 700, 414);
    for (int k = 0; k <= 10; ++k) {
        // The middle of row k: the groups start at y = 260, the cell at 24 + 24 * k inside them
        // and its half height is about 10, so row 0 gives 294 and row 10 gives 534. Row 5 gives
        // 414, the height of the main line. The window clips its children, so the lines show just
        // in the gaps between the groups.
        const int y = 294 + 24 * k;
        const POINT line[] = {{310, 414}, {310, y}, {670, y}, {670, 414}};
        Polyline(dc, line, 4);
    }
    // The pen has to leave the device context before it is deleted, because GDI does not delete a
    // selected object.
    SelectObject(dc, old);
    DeleteObject(pen);
}

void paint(HWND window)
{
    PAINTSTRUCT ps;
    // BeginPaint clips drawing to the invalid area, so the labels and chart can be drawn each time
    // without changing pixels elsewhere.
    HDC dc = BeginPaint(window, &ps);
    HGDIOBJ oldFont = SelectObject(dc, state.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    paintLabel(dc, L"Dimenzování statického pole:", 50, 10);
    paintLabel(dc, L"Aktuální fragment programu:", 300, 10);
    paintLabel(dc, L"Počátek\nindex", 16, 35);
    paintLabel(dc, L"Konec\nindex", 16, 65);
    paintChart(dc);
    if (state.figure)
        paintFigure(dc);
    static const wchar_t text[] = L"Statické pole (2026)";
    SelectObject(dc, state.bannerFont);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    // The text has exactly 20 characters, matching this loop, the arrays in the state and the wrap
    // in bannerTick().
    for (int pos = 1; pos <= 20; ++pos) {
        const RECT box = glyphBox(pos);
        RECT overlap;
        // Skips characters that have not appeared yet and those outside the area being repainted,
        // so a banner tick normally draws one character.
        if (!state.glyphShown[pos - 1] || !IntersectRect(&overlap, &box, &ps.rcPaint))
            continue;
        SetTextColor(dc, state.glyphColour[pos - 1]);
        // ETO_OPAQUE fills the whole box before drawing, which removes the old character; the tick
        // invalidates without erasing, so strokes in two shades would otherwise overlap.
        ExtTextOutW(dc, box.left, box.top, ETO_OPAQUE, &box, &text[pos - 1], 1, nullptr);
    }
    SelectObject(dc, oldFont);
    EndPaint(window, &ps);
}

void bannerTick(HWND window)
{
    // The first pass uses the system's text colour. Tick 21 takes the position from 20 to 21,
    // which wraps to 1 and picks a new red for the next 20 characters.
    if (++state.bannerPos > 20) {
        state.bannerPos = 1;
        state.bannerColour = RGB(std::rand() % 256, 0, 0);
    }
    state.glyphShown[state.bannerPos - 1] = true;
    state.glyphColour[state.bannerPos - 1] = state.bannerColour;
    const RECT box = glyphBox(state.bannerPos);
    InvalidateRect(window, &box, FALSE);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        // Runs while CreateWindowExW is still executing, so the handle must come from the
        // parameter; WinMain has not received it yet.
        createControls(window);
        HDC dc = GetDC(window);
        HGDIOBJ old = SelectObject(dc, state.bannerFont);
        GetTextExtentPoint32W(dc, L"S", 1, &state.glyph);
        SelectObject(dc, old);
        ReleaseDC(window, dc);
        SetTimer(window, BannerTimer, 100, nullptr);
        SetTimer(window, ChartTimer, 1000, nullptr);
        SetTimer(window, FigureTimer, 1000, nullptr);
        return 0;
    }
    case WM_TIMER:
        if (wParam == BannerTimer) {
            bannerTick(window);
        } else if (wParam == ChartTimer) {
            state.chartTitled = true;
            InvalidateRect(window, &ChartPlace, FALSE);
        } else if (wParam == FigureTimer) {
            // Timers repeat until they are killed, so this is what makes the figure and the new
            // input number happen once.
            KillTimer(window, FigureTimer);
            state.figure = true;
            // Encloses the figure with its 3-pixel pen: the lines span x 202 to 700 and y 294 to
            // 534, and the stroke reaches about 1.5 pixels further on each side. Moving the lines
            // means changing this rectangle too.
            const RECT figure{200, 292, 703, 537};
            InvalidateRect(window, &figure, FALSE);
            SetWindowTextW(state.input, number(std::rand() % 100).c_str());
        }
        return 0;
    case WM_PAINT:
        paint(window);
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        const auto control = reinterpret_cast<HWND>(lParam);
        const auto dc = reinterpret_cast<HDC>(wParam);
        if (control == state.instructions) {
            SetBkColor(dc, InstructionsBackground);
            return reinterpret_cast<LRESULT>(state.instructionsBrush);
        }
        break;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show)
{
    std::srand(GetTickCount());
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    // Registers the trackbar class, which createControls() needs while the window is being
    // created.
    InitCommonControlsEx(&controls);
    // A negative height asks for a character height of 11 pixels; a positive one would be the
    // height of the whole cell, including internal leading.
    state.font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    state.bannerFont = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   FIXED_PITCH | FF_MODERN, L"Courier New");
    state.instructionsBrush = CreateSolidBrush(InstructionsBackground);
    state.cellBrush = CreateSolidBrush(CellBackground);
    state.bannerColour = GetSysColor(COLOR_BTNTEXT);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"FloorWindow";
    if (!RegisterClassExW(&windowClass))
        return 1;
    // WS_CLIPCHILDREN keeps the window's own painting, the figure lines above all, from drawing
    // over the controls.
    HWND window = CreateWindowExW(0, L"FloorWindow", L"Floor window",
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 800, 600, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, show);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error, so comparing with > 0 ends the loop in
    // both cases.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Gives Tab and similar keys their dialog behaviour. A message handled here has already
        // been processed and must not be dispatched again.
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
