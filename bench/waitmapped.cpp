// waitmapped TITLE PROGRAM [ARGS...]
//
// Starts PROGRAM and waits on the X server (DISPLAY) until a top-level window
// titled TITLE is mapped; then kills the program (SIGKILL) and reaps it. Timed
// from outside (hyperfine), it measures start to mapped window of an
// unchanged program, the same way for any program. Exit codes: 0 mapped,
// 2 no display, 3 the program ended or failed to start before mapping,
// 4 no such window within 20 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string windowTitle(Display *display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (Atom property : {netName, static_cast<Atom>(XA_WM_NAME)}) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(display, window, property, 0, 1024, False,
                               property == netName ? utf8 : AnyPropertyType, &type, &format, &items,
                               &after, &data)
                == Success
            && data) {
            std::string title(reinterpret_cast<char *>(data), items);
            XFree(data);
            if (!title.empty())
                return title;
        }
    }
    return {};
}

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // a window may vanish between its map and our question
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("usage: waitmapped TITLE PROGRAM [ARGS...]\n", stderr);
        return 1;
    }
    const std::string wanted = argv[1];
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("waitmapped: cannot open the display\n", stderr);
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (child < 0)
        return 3;

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int result = 4;
    while (std::chrono::steady_clock::now() < deadline) {
        if (XPending(display) == 0) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fputs("waitmapped: the program ended before its window was mapped\n", stderr);
                XCloseDisplay(display);
                return 3;
            }
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && windowTitle(display, event.xmap.window) == wanted) {
            result = 0;
            break;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (result == 4)
        std::fprintf(stderr, "waitmapped: no window \"%s\" was mapped\n", wanted.c_str());
    return result;
}
