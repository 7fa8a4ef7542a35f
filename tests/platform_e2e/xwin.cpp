// X11 helper for the end-to-end test:
//   xwin find NAME          prints the id of the viewable window named NAME
//   xwin grab ID out.ppm    writes the window's picture as it is on the screen
//   xwin close ID           asks the window to close, as a close button does
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Searches depth first, the window itself before its children, and returns 0 when nothing fits. A
// window with the right name that is not viewable is passed over, but its children are still
// searched.
Window find(Display* d, Window w, const char* name) {
  char* n = nullptr;
  XWindowAttributes a;
  if (XFetchName(d, w, &n) && n) {
    // The result is kept in match because the name belongs to Xlib's allocation and is freed
    // before the window's state is asked for.
    const bool match = std::strcmp(n, name) == 0;
    XFree(n);
    if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
  }
  Window root = 0, parent = 0, *kids = nullptr;
  unsigned nk = 0;
  if (!XQueryTree(d, w, &root, &parent, &kids, &nk)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < nk && !found; ++i) found = find(d, kids[i], name);
  if (kids) XFree(kids);
  return found;
}

// Counts the zero bits below a colour mask: 0xFF0000 gives 16. The test for a zero mask keeps the
// loop from running for ever.
int shift_of(unsigned long mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

int grab(Display* d, Window w, const char* path) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return 1;
  XImage* img = XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
  if (!img) return 1;
  std::vector<unsigned char> rgb(std::size_t(a.width) * std::size_t(a.height) * 3);
  const int rs = shift_of(img->red_mask), gs = shift_of(img->green_mask), bs = shift_of(img->blue_mask);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(img, x, y);
      unsigned char* o = &rgb[(std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 3];
      // Masking then shifting brings the channel down to the low byte: with mask 0xFF0000, pixel
      // 0x123456 gives 0x12.
      o[0] = static_cast<unsigned char>((p & img->red_mask) >> rs);
      o[1] = static_cast<unsigned char>((p & img->green_mask) >> gs);
      o[2] = static_cast<unsigned char>((p & img->blue_mask) >> bs);
    }
  XDestroyImage(img);
  FILE* f = std::fopen(path, "wb");
  if (!f) return 1;
  std::fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
  const bool ok = std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
  // The file is closed first, even after a short write, and a failure to flush the last data
  // counts as an error too.
  return std::fclose(f) == 0 && ok ? 0 : 1;
}

int close_window(Display* d, Window w) {
  XEvent ev;
  std::memset(&ev, 0, sizeof ev);
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &ev);
  // Sends the queued event and waits until the server has processed it. The status 0 says nothing
  // about whether the window really closes.
  XSync(d, False);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 3;
  const std::string cmd = argv[1];
  // Stays 2 for an unknown command or a grab without its path; 3 means no display, and 1 a failed
  // find or grab.
  int rc = 2;
  if (cmd == "find") {
    const Window w = find(d, DefaultRootWindow(d), argv[2]);
    if (w) std::printf("%lu\n", static_cast<unsigned long>(w));
    rc = w ? 0 : 1;
  } else if (cmd == "grab" && argc == 4) {
    rc = grab(d, Window(std::strtoul(argv[2], nullptr, 10)), argv[3]);
  } else if (cmd == "close") {
    rc = close_window(d, Window(std::strtoul(argv[2], nullptr, 10)));
  }
  XCloseDisplay(d);
  return rc;
}
