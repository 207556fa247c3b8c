// A memo: the system's EDIT class with several lines.
//
// The edit box lays each paragraph out whole, at a cost that grows with the
// square of its length under Wine, and spends some microseconds on every
// character even in short ones: one line of 64 KiB took seconds, 8 MiB of
// text tens of seconds. So the memo shows its text in blocks (an over-long
// line cut, the core's rule) and puts a long text into the box only as far
// as the learner reads: the start at once, more from a timer whenever the
// view comes near the end of what the box holds. Filling all of a long text
// cost minutes of CPU under Wine, each part dearer than the one before, for
// lines nobody had scrolled to. The text as set stays whole beside the box:
// its lines, and what Ctrl+C copies, are that text, never the cut one, also
// where the box does not hold all of it yet.
#include "platform/win32/editbox.h"

#include "platform/memo.h"
#include "platform/memoblocks.h"
#include "platform/textfile.h"

#include <commctrl.h>

namespace plat::win32 {

namespace {

constexpr DWORD MemoStyle = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
constexpr UINT_PTR FillTimer = 0x5354;
// How much of the shown text goes into the box at once, and how long one
// step of the timer may add to it (a part of 2048 characters costs Wine's
// box some 12 ms). Between steps the thread waits for the timer's period,
// which lets Wine handle the window's own events: with a timer always due
// it would not map the window until the box was full.
constexpr std::size_t FirstPart = 8192;
constexpr std::size_t StepPart = 2048;
constexpr double StepMilliseconds = 25;
constexpr UINT StepPeriod = USER_TIMER_MINIMUM;
// How far past the last line in view the box holds the text: some pages,
// so scrolling seldom meets the end of what is in before the timer has
// added more.
constexpr std::size_t Ahead = 4096;

// A block of 512 characters costs Wine's box about twice what a short line
// does per character, and a cut line still reads well on screen.
memo::BlockStyle blockStyle()
{
    memo::BlockStyle style;
    style.blockChars = 512;
    style.cut = u"\r\n";
    style.lineEnd = u"\r\n";
    return style;
}

double milliseconds()
{
    static LARGE_INTEGER frequency{};
    if (!frequency.QuadPart)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER count;
    QueryPerformanceCounter(&count);
    return 1000.0 * double(count.QuadPart) / double(frequency.QuadPart);
}

// The text with its line feeds written CR LF, as the clipboard wants them.
String withCrLf(std::u16string_view text)
{
    String out;
    out.reserve(text.size() + text.size() / 16);
    for (const char16_t c : text) {
        if (c == u'\n')
            out += u'\r';
        out += c;
    }
    return out;
}

// Messages after which the view or the caret may stand somewhere else.
bool mayMoveView(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_SIZE:
    case WM_TIMER:
    case WM_PASTE:
    case EM_SETSEL:
    case EM_SCROLL:
    case EM_LINESCROLL:
    case EM_SCROLLCARET:
        return true;
    case WM_MOUSEMOVE:
        return (wParam & MK_LBUTTON) != 0;
    default:
        return false;
    }
}

// Messages that replace the selection with what the learner gives.
bool replacesSelection(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_CHAR:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case EM_REPLACESEL:
        return true;
    case WM_KEYDOWN:
        return wParam == VK_DELETE || wParam == VK_BACK;
    default:
        return false;
    }
}

struct MemoImpl : EditImpl {
    using EditImpl::EditImpl;

    // The text as set (lines joined by line feeds), kept while the learner
    // has not changed the box or while the box does not hold all of it;
    // how much of it the box holds, and where the cuts stand in what the
    // box shows.
    String text;
    std::size_t consumed = 0;
    std::vector<std::size_t> cuts;
    bool exact = true;
    bool updating = false;
    bool timerOn = false;
    // The learner is replacing a selection that reaches the end of what the
    // box holds: the rest of the text goes with it.
    bool replacingToEnd = false;

    bool holdsAll() const { return consumed >= text.size(); }

    void replaceText(String newText)
    {
        stopFilling();
        text = std::move(newText);
        memo::Blocks part = memo::splitIntoBlocks(text, blockStyle(), 0, FirstPart);
        consumed = part.end;
        cuts = std::move(part.cuts);
        exact = true;
        updating = true;
        SetWindowTextW(hwnd, wide(part.shown).c_str());
        updating = false;
        keepAhead();
    }

    LRESULT linesInView() const
    {
        RECT area{};
        GetClientRect(hwnd, &area);
        TEXTMETRICW metrics{};
        HDC dc = GetDC(hwnd);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(hwnd, dc);
        return (area.bottom - area.top) / std::max<LONG>(1, metrics.tmHeight) + 1;
    }

    // Where the box should hold the text up to: past the lines in view (the
    // box brings the caret into view itself). A selection is no reason: all
    // of it is copied whether the box holds it or not.
    std::size_t wantedLength() const
    {
        const LRESULT first = SendMessageW(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0);
        const LRESULT lineStart = SendMessageW(hwnd, EM_LINEINDEX, WPARAM(first + linesInView()), 0);
        const std::size_t reach =
            lineStart < 0 ? std::size_t(GetWindowTextLengthW(hwnd)) : std::size_t(lineStart);
        return reach + Ahead;
    }

    bool wantsMore() const
    {
        return !holdsAll() && std::size_t(GetWindowTextLengthW(hwnd)) < wantedLength();
    }

    void keepAhead()
    {
        if (updating || timerOn || !hwnd || !wantsMore())
            return;
        timerOn = SetTimer(hwnd, FillTimer, StepPeriod, nullptr) != 0;
    }

    // The next part of the text, as the box shows it.
    memo::Blocks nextPart(std::size_t atLeast) const
    {
        return memo::splitIntoBlocks(text, blockStyle(), consumed, atLeast);
    }

    void fillStep()
    {
        const double start = milliseconds();
        const std::size_t wanted = wantedLength();
        DWORD selStart = 0;
        DWORD selEnd = 0;
        SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                     reinterpret_cast<LPARAM>(&selEnd));
        const LRESULT firstLine = SendMessageW(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0);
        SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
        updating = true;
        const std::size_t lengthBefore = std::size_t(GetWindowTextLengthW(hwnd));
        std::size_t length = lengthBefore;
        do {
            memo::Blocks part = nextPart(StepPart);
            if (exact) {
                for (const std::size_t cut : part.cuts)
                    cuts.push_back(length + cut);
            }
            SendMessageW(hwnd, EM_SETSEL, WPARAM(length), LPARAM(length));
            SendMessageW(hwnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide(part.shown).c_str()));
            length += part.shown.size();
            consumed = part.end;
        } while (!holdsAll() && length < wanted && milliseconds() - start < StepMilliseconds);
        // Where the learner was: the selection (one that reached the end of
        // what the box held still does) and the lines in view.
        if (selStart != selEnd && selEnd >= DWORD(lengthBefore))
            selEnd = DWORD(length);
        SendMessageW(hwnd, EM_SETSEL, selStart, selEnd);
        const LRESULT nowFirst = SendMessageW(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0);
        if (nowFirst != firstLine)
            SendMessageW(hwnd, EM_LINESCROLL, 0, firstLine - nowFirst);
        updating = false;
        SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
        if (holdsAll() && !exact)
            forgetText();
        if (holdsAll() || length >= wanted)
            stopFilling();
    }

    void stopFilling()
    {
        if (hwnd && timerOn)
            KillTimer(hwnd, FillTimer);
        timerOn = false;
    }

    // The learner's own text is what the box holds, all of it.
    void forgetText()
    {
        text.clear();
        consumed = 0;
        cuts.clear();
    }

    // What the box would show of the text it does not hold yet.
    String restShown() const { return holdsAll() ? String() : nextPart(String::npos).shown; }

    // What copying [from, to) of the box gives: without the cuts while the
    // text is as set, and on to the end of the text where the selection
    // reaches the end of what the box holds. Line ends are CR LF, as the
    // system's clipboard wants them.
    String copied(std::size_t from, std::size_t to) const
    {
        const String boxText = windowText(hwnd);
        String part = exact ? memo::uncutText(boxText, cuts, 2, from, to)
                            : boxText.substr(std::min(from, boxText.size()), to - std::min(from, to));
        if (to >= boxText.size() && !holdsAll())
            part += exact ? withCrLf(std::u16string_view(text).substr(consumed)) : restShown();
        return part;
    }

    bool copySelection()
    {
        DWORD from = 0;
        DWORD to = 0;
        SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        if (from == to)
            return false;
        return copyToClipboard(hwnd, copied(from, to));
    }

    bool selectionReachesEnd() const
    {
        DWORD from = 0;
        DWORD to = 0;
        SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        return from != to && to >= DWORD(GetWindowTextLengthW(hwnd));
    }

    bool message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override
    {
        if (message == WM_TIMER && wParam == FillTimer) {
            if (wantsMore())
                fillStep();
            else
                stopFilling();
            result = 0;
            return true;
        }
        if ((message == WM_COPY || message == WM_CUT) && ((exact && !cuts.empty()) || !holdsAll())) {
            const bool copied = copySelection();
            if (message == WM_CUT && copied)
                SendMessageW(hwnd, WM_CLEAR, 0, 0);
            result = 0;
            return true;
        }
        if (updating || holdsAll() || !(mayMoveView(message, wParam) || replacesSelection(message, wParam)))
            return EditImpl::message(message, wParam, lParam, result);
        // The box handles it first; then the view may need more of the text.
        replacingToEnd = replacesSelection(message, wParam) && selectionReachesEnd();
        if (!EditImpl::message(message, wParam, lParam, result))
            result = classProc(hwnd, message, wParam, lParam);
        replacingToEnd = false;
        keepAhead();
        return true;
    }

    void command(WORD code) override
    {
        // The learner changed the box: its own text is what it holds now,
        // with the rest of the text still to come unless that was replaced.
        if (code != EN_CHANGE || updating)
            return;
        if (replacingToEnd) {
            stopFilling();
            forgetText();
        }
        if (exact) {
            exact = false;
            cuts.clear();
            if (holdsAll())
                forgetText();
        }
    }
};

MemoImpl *memoImpl(const Memo *memo)
{
    return static_cast<MemoImpl *>(memo->impl());
}

// Lines wrap after white space, as the box's classic rule has it. Wine's
// own rule finds the breaks of the whole text again at every change, so a
// long text grew slower to fill with each part.
bool breaksAfter(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

int CALLBACK wordBreak(LPWSTR text, int at, int length, int code)
{
    switch (code) {
    case WB_ISDELIMITER:
        return at >= 0 && at < length && breaksAfter(text[at]);
    case WB_LEFT:
        // The start of the word before `at`.
        while (at > 0 && breaksAfter(text[at - 1]))
            --at;
        while (at > 0 && !breaksAfter(text[at - 1]))
            --at;
        return at;
    case WB_RIGHT:
        // The start of the word after `at`.
        while (at < length && !breaksAfter(text[at]))
            ++at;
        while (at < length && breaksAfter(text[at]))
            ++at;
        return at;
    default:
        return 0;
    }
}

HWND createMemoWindow(Control::Impl *impl, bool scrollBar)
{
    HWND window = createChild(impl, L"EDIT", MemoStyle | (scrollBar ? WS_VSCROLL : 0),
                              WS_EX_CLIENTEDGE);
    SendMessageW(window, EM_SETLIMITTEXT, 0, 0);
    SendMessageW(window, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(wordBreak));
    return window;
}

String joined(const StringList &lines)
{
    String text;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (n)
            text += u'\n';
        text += lines[n];
    }
    return text;
}

} // namespace

bool memoFilling(const Memo &memo)
{
    return memoImpl(&memo)->timerOn;
}

bool memoHoldsAll(const Memo &memo)
{
    return memoImpl(&memo)->holdsAll();
}

} // namespace plat::win32

namespace plat {

using namespace win32;

Memo::Memo(Container *parent) : Control(parent)
{
    auto impl = std::make_unique<MemoImpl>(this);
    createMemoWindow(impl.get(), false);
    attach(std::move(impl));
}

Memo::~Memo() = default;

StringList Memo::lines() const
{
    const MemoImpl *memo = memoImpl(this);
    if (memo->exact)
        return memo->text.empty() ? StringList() : splitAt(memo->text, u"\n");
    // The learner's text, and the blocks still to come as they will show.
    const String text = windowText(memo->hwnd) + memo->restShown();
    return text.empty() ? StringList() : splitAt(text, u"\r\n");
}

void Memo::setLines(const StringList &lines)
{
    MemoImpl *memo = memoImpl(this);
    String text = joined(lines);
    if (memo->exact && text == memo->text)
        return;
    memo->replaceText(std::move(text));
}

void Memo::addLine(const String &line)
{
    MemoImpl *memo = memoImpl(this);
    if (!memo->exact || !memo->cuts.empty() || !memo->holdsAll()
        || !memo::eachLineFitsOneBlock({line}, 0, blockStyle())) {
        const StringList current = lines();
        memo->replaceText(current.empty() ? line : joined(current) + u'\n' + line);
        return;
    }
    // The listings append line by line: the box lays out only the new one.
    HWND window = memo->hwnd;
    const bool empty = memo->text.empty() && GetWindowTextLengthW(window) == 0;
    const std::wstring added = (empty ? std::wstring() : std::wstring(L"\r\n")) + wide(line);
    const LRESULT end = GetWindowTextLengthW(window);
    memo->updating = true;
    SendMessageW(window, EM_SETSEL, end, end);
    SendMessageW(window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
    memo->updating = false;
    if (!empty)
        memo->text += u'\n';
    memo->text += line;
    memo->consumed = memo->text.size();
}

void Memo::showLines(const StringList &lines)
{
    MemoImpl *memo = memoImpl(this);
    const bool linePerParagraph = memo->exact && memo->cuts.empty() && !!memo->holdsAll();
    const StringList current = linePerParagraph ? this->lines() : StringList();
    const std::size_t same = memo::sharedHead(current, lines);
    if (same == 0 || !memo::eachLineFitsOneBlock(lines, same, blockStyle())) {
        setLines(lines);
        return;
    }
    if (same == current.size() && same == lines.size())
        return;
    // The lines the box shows already, up to the first that differs, stay;
    // the rest is replaced in one step.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < same; ++k)
        kept += current[k].size() + (k ? 2 : 0);
    String tail;
    for (std::size_t n = same; n < lines.size(); ++n)
        tail += u"\r\n" + lines[n];
    HWND window = memo->hwnd;
    memo->updating = true;
    SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(kept), GetWindowTextLengthW(window));
    SendMessageW(window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide(tail).c_str()));
    memo->updating = false;
    memo->text = joined(lines);
    memo->consumed = memo->text.size();
    // Where a new text would put the caret.
    SendMessageW(window, EM_SETSEL, 0, 0);
}

void Memo::loadFromFile(const String &fileName)
{
    memoImpl(this)->replaceText(loadTextFile(fileName));
}

Color Memo::color() const
{
    return memoImpl(this)->color;
}

void Memo::setColor(Color color)
{
    memoImpl(this)->setColor(color);
}

void Memo::setVerticalScrollBar(bool on)
{
    MemoImpl *memo = memoImpl(this);
    const bool has = (GetWindowLongW(memo->hwnd, GWL_STYLE) & WS_VSCROLL) != 0;
    if (has == on)
        return;
    // An edit box takes its scroll bar when it is made, so it is made again,
    // showing what the old one showed.
    // Not as set: the learner's text with what is still to come.
    const String boxText = memo->exact ? String() : windowText(memo->hwnd) + memo->restShown();
    memo->stopFilling();
    HWND old = memo->hwnd;
    unbind(old);
    memo->hwnd = nullptr;
    DestroyWindow(old);
    // Placed as a new window is, where the old one lay among its siblings.
    HWND window = createMemoWindow(memo, on);
    memo->applyFont();
    memo->applyBounds();
    if (memo->exact) {
        memo->replaceText(String(memo->text));
    } else {
        memo->updating = true;
        SetWindowTextW(window, wide(boxText).c_str());
        memo->updating = false;
        memo->forgetText();
    }
    EnableWindow(window, memo->control->enabled());
    ShowWindow(window, memo->control->visible() ? SW_SHOWNA : SW_HIDE);
    updateHint(memo);
    applyAccessibleName(memo);
}

} // namespace plat
