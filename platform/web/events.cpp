// What the page reports back: the entry points bridge.js calls.
#include "platform/web/web.h"

#include "platform/application.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/trackbar.h"

#include <emscripten.h>

#include <cstdint>
#include <cstring>

extern "C" {

EMSCRIPTEN_KEEPALIVE void stpole_click(plat::Button *button)
{
    if (button->onClick)
        plat::Application::dispatch([button] { button->onClick(button); });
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

// Where a pasted text's first line ends: its length when it has one line.
EMSCRIPTEN_KEEPALIVE int stpole_line_end(const void *handed)
{
    std::uint32_t count = 0;
    std::memcpy(&count, handed, sizeof count);
    const auto *units = reinterpret_cast<const char16_t *>(static_cast<const char *>(handed) + 4);
    for (std::uint32_t n = 0; n < count; ++n)
        if (plat::isLineBreak(units[n]))
            return static_cast<int>(n);
    return static_cast<int>(count);
}

} // extern "C"
