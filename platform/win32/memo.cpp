// A memo: the system's EDIT class with several lines.
//
// The edit box lays each paragraph out whole, at a cost that grows with the
// square of its length under Wine, and spends some microseconds on every
// character even in short ones: one line of 64 KiB took seconds, 8 MiB of
// text tens of seconds. So the memo shows its text in blocks (an over-long
// line cut, the core's rule) and puts a long text into the box a part at a
// time: the start at once, the rest from a timer, whose messages come after
// input and painting, so the window shows and answers meanwhile. The text as
// set stays whole beside the box: its lines, and what Ctrl+C copies, are
// that text, never the cut one.
#include "platform/win32/editbox.h"

#include "platform/memo.h"
#include "platform/memoblocks.h"
#include "platform/textfile.h"

namespace plat::win32 {

namespace {

constexpr DWORD MemoStyle = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
constexpr UINT_PTR FillTimer = 0x5354;
// How much of the shown text goes into the box at once, and how long one
// step of the timer may add to it (a part of 2048 characters costs Wine's
// box some 12 ms). Between steps the thread waits for the timer's period,
// which lets Wine handle the window's own events: with a timer always due
// it would not map the window until the box was full.
constexpr std::size_t FirstPart = 16384;
constexpr std::size_t StepPart = 2048;
constexpr double StepMilliseconds = 25;
constexpr UINT StepPeriod = USER_TIMER_MINIMUM;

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

struct MemoImpl : EditImpl {
    using EditImpl::EditImpl;

    // The text as set (lines joined by line feeds) while the learner has not
    // changed the box, and where the cuts stand in what the box shows.
    String text;
    std::vector<std::size_t> cuts;
    bool exact = true;
    // What the box is still being filled with, and how much it holds.
    String shown;
    std::size_t filled = 0;
    bool updating = false;

    bool filling() const { return filled < shown.size(); }

    void replaceText(String newText)
    {
        memo::Blocks blocks = memo::splitIntoBlocks(newText, blockStyle());
        stopFilling();
        shown = std::move(blocks.shown);
        filled = partEnd(0, FirstPart);
        updating = true;
        SetWindowTextW(hwnd, wide(shown.substr(0, filled)).c_str());
        updating = false;
        text = std::move(newText);
        cuts = std::move(blocks.cuts);
        exact = true;
        if (filling())
            SetTimer(hwnd, FillTimer, StepPeriod, nullptr);
        else
            shown.clear();
    }

    // The end of a part of at least `size` characters from `from`, after a
    // line end, so no paragraph is laid out twice.
    std::size_t partEnd(std::size_t from, std::size_t size) const
    {
        if (shown.size() - from <= size)
            return shown.size();
        const std::size_t end = shown.find(u"\r\n", from + size);
        return end == String::npos ? shown.size() : end + 2;
    }

    void fillStep()
    {
        const double start = milliseconds();
        DWORD selStart = 0;
        DWORD selEnd = 0;
        SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                     reinterpret_cast<LPARAM>(&selEnd));
        const LRESULT firstLine = SendMessageW(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0);
        SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
        updating = true;
        do {
            const std::size_t end = partEnd(filled, StepPart);
            const std::wstring part = wide(shown.substr(filled, end - filled));
            const LRESULT length = GetWindowTextLengthW(hwnd);
            SendMessageW(hwnd, EM_SETSEL, WPARAM(length), length);
            SendMessageW(hwnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(part.c_str()));
            filled = end;
        } while (filling() && milliseconds() - start < StepMilliseconds);
        updating = false;
        // Where the learner was: the selection and the lines in view.
        SendMessageW(hwnd, EM_SETSEL, selStart, selEnd);
        const LRESULT nowFirst = SendMessageW(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0);
        if (nowFirst != firstLine)
            SendMessageW(hwnd, EM_LINESCROLL, 0, firstLine - nowFirst);
        SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
        if (!filling()) {
            stopFilling();
            shown.clear();
        }
    }

    void stopFilling()
    {
        if (hwnd)
            KillTimer(hwnd, FillTimer);
    }

    // What the box holds without the cuts: the text with its line ends
    // written CR LF, as the system's clipboard wants them.
    String uncut(std::size_t from, std::size_t to) const
    {
        const String boxText = windowText(hwnd);
        return memo::uncutText(boxText, cuts, 2, from, to);
    }

    bool copySelection()
    {
        DWORD from = 0;
        DWORD to = 0;
        SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        if (from == to)
            return false;
        return copyToClipboard(hwnd, uncut(from, to));
    }

    bool message(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override
    {
        if (message == WM_TIMER && wParam == FillTimer) {
            if (filling())
                fillStep();
            else
                stopFilling();
            result = 0;
            return true;
        }
        if ((message == WM_COPY || message == WM_CUT) && exact && !cuts.empty()) {
            const bool copied = copySelection();
            if (message == WM_CUT && copied)
                SendMessageW(hwnd, WM_CLEAR, 0, 0);
            result = 0;
            return true;
        }
        return EditImpl::message(message, wParam, lParam, result);
    }

    void command(WORD code) override
    {
        // The learner changed the box: its own text is what it holds now.
        if (code == EN_CHANGE && !updating && exact) {
            exact = false;
            text.clear();
            cuts.clear();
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
    return memoImpl(&memo)->filling();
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
    const String text = windowText(memo->hwnd);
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
    if (!memo->exact || !memo->cuts.empty() || memo->filling()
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
}

void Memo::showLines(const StringList &lines)
{
    MemoImpl *memo = memoImpl(this);
    const bool linePerParagraph = memo->exact && memo->cuts.empty() && !memo->filling();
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
    const String boxText = memo->exact ? String() : windowText(memo->hwnd);
    memo->stopFilling();
    HWND old = memo->hwnd;
    // Where it lay among its siblings, which decides what covers what.
    HWND above = GetWindow(old, GW_HWNDPREV);
    RemovePropW(old, L"stpole.control");
    memo->hwnd = nullptr;
    DestroyWindow(old);
    HWND window = createMemoWindow(memo, on);
    bind(window, memo);
    SetWindowPos(window, above ? above : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    memo->applyFont();
    memo->applyBounds();
    if (memo->exact) {
        memo->replaceText(String(memo->text));
    } else {
        memo->updating = true;
        SetWindowTextW(window, wide(boxText).c_str());
        memo->updating = false;
    }
    EnableWindow(window, memo->control->enabled());
    ShowWindow(window, memo->control->visible() ? SW_SHOWNA : SW_HIDE);
    updateHint(memo);
    applyAccessibleName(memo);
}

} // namespace plat
