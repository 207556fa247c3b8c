// What the page reports back: the entry points bridge.js calls.
#include "platform/web/web.h"

#include "platform/application.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/trackbar.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>


extern "C" {

EMSCRIPTEN_KEEPALIVE void stpole_click(plat::Button *button)
{
    button->userClicked();
}

EMSCRIPTEN_KEEPALIVE void stpole_enter(plat::Button *button, int down, int repeated)
{
    button->userEnter(down != 0, repeated != 0);
}

// Tab (forward) or Shift+Tab in a window; 0 when nothing there takes the
// focus.
EMSCRIPTEN_KEEPALIVE int stpole_tab(plat::Form *form, int forward)
{
    return form->userTabbed(forward != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void stpole_scroll(plat::TrackBar *bar, int position)
{
    bar->userScrolled(position);
}

EMSCRIPTEN_KEEPALIVE void stpole_tick(plat::Timer *timer)
{
    timer->elapsed();
}

EMSCRIPTEN_KEEPALIVE void stpole_present(plat::web::SurfaceCanvas *surface)
{
    surface->present();
}

EMSCRIPTEN_KEEPALIVE void stpole_repaint(plat::web::SurfaceCanvas *surface)
{
    surface->repaint();
}

// What a box keeps of a pasted text in place of `replaced` selected
// characters: the length of its head, or -1 when the box refuses the paste
// (the user has been told).
EMSCRIPTEN_KEEPALIVE int stpole_pasted_part(plat::Edit *edit, const void *handed, int replaced)
{
    const std::size_t kept = edit->pastedPart(plat::web::handed(handed)).size();
    if (!edit->acceptsPaste(kept, static_cast<std::size_t>(std::max(replaced, 0))))
        return -1;
    return static_cast<int>(kept);
}

// The text a box holds after the user changed it, the caret after what
// went in.
EMSCRIPTEN_KEEPALIVE void stpole_edited(plat::Edit *edit, const void *handed, int caret)
{
    edit->userEdited(plat::web::handed(handed), static_cast<std::size_t>(caret));
}

EMSCRIPTEN_KEEPALIVE void stpole_memo_edited(plat::Memo *memo)
{
    plat::web::memoEdited(memo);
}

// What a copy of the memo's box puts on the clipboard, handed to the page
// as StPole.give does (a length, then the units; the page frees it); null
// where the box copies as it shows.
EMSCRIPTEN_KEEPALIVE void *stpole_memo_copy(plat::Memo *memo, int from, int to)
{
    bool exact = false;
    const plat::String text = plat::web::memoCopy(memo, std::size_t(std::max(from, 0)),
                                                  std::size_t(std::max(to, 0)), &exact);
    if (!exact)
        return nullptr;
    const std::uint32_t count = static_cast<std::uint32_t>(text.size());
    auto *p = static_cast<char *>(std::malloc(sizeof count + text.size() * sizeof(char16_t)));
    std::memcpy(p, &count, sizeof count);
    std::memcpy(p + sizeof count, text.data(), text.size() * sizeof(char16_t));
    return p;
}

} // extern "C"
