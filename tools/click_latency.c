// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by scripts/click-latency.sh: plays the game's window as a player would, with clicks sent
// through XTest, and reads the X server's own pixels until each click shows: the face of the first
// card of a pair, the face of the second, and what 判定 changes (both cards face down again, or,
// for a pair, the 枚数(組) box's new count). Prints for each kind of click the count, the median,
// the 90th percentile and the worst time from the press to the screen, in milliseconds, and the
// worst of the clicks during which the machine did not stall, as the tool's own waits show.
//   click_latency WINDOW PAIRS [PID...]
// WINDOW is the game's window (its X id), open and about to be maximized by the window manager;
// the PIDs are the X server's, the window manager's and the game's, whose processor time counts as
// the measurement's own when it says how busy the machine was with other work.
// It needs nothing of the game's code: where the controls lie comes from the design's twips and
// the zoom that fits the window, worked out here as tests/game_zoom.py works it out.
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <errno.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kGameWidth = 842, kGameHeight = 618, kCards = 50, kColumns = 10 };
static const double kSmallestZoom = 0.5;
static const double kTwipsPerPixel = 15;

// The game lasts 60 seconds from the deal; a pair is started only while it can still be judged.
static const double kGameSeconds = 60;
static const double kPairSeconds = 3;
// The pointer rests on the target before the press, so that a button's hover look is painted
// before the clock starts; and the screen rests after each click shows, so that one click's
// painting never runs into the next.
static const double kHoverMs = 60;
static const double kRestMs = 150;
// Qt's double-click time is 400 ms unless a desktop sets it: a second press on the same spot waits
// longer than that, so that it is a click of its own.
static const double kSameSpotMs = 600;
// Between two reads of the pixels; a read is a round trip to the X server, which is enough
// resolution for times of milliseconds and leaves the processor to the game and the server.
static const long kPollMicroseconds = 100;
static const double kShowTimeoutMs = 5000;

typedef struct {
  int x, y, w, h;
} Box;
typedef struct {
  int r, g, b;
} Rgb;

static const Rgb kBack = {128, 128, 255};
static const Rgb kFace = {192, 255, 192};

static Display* display;
static Window window;
static Visual* visual;
static int windowWidth, windowHeight, rootX, rootY;
static double zoom;
static int originX, originY;
static int xError;

static void fail(const char* format, ...) {
  va_list args;
  va_start(args, format);
  fputs("click-latency: ", stderr);
  vfprintf(stderr, format, args);
  fputc('\n', stderr);
  va_end(args);
  exit(1);
}

static int onXError(Display* d, XErrorEvent* event) {
  (void)d;
  xError = event->error_code;
  return 0;
}

static int onXIOError(Display* d) {
  (void)d;
  fail("lost the connection to the X server");
  return 0;
}

static double nowMs(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

static void sleepMs(double ms) {
  if (ms <= 0) return;
  struct timespec pause = {(time_t)(ms / 1e3), (long)(fmod(ms, 1e3) * 1e6)};
  while (nanosleep(&pause, &pause) == -1 && errno == EINTR) {
  }
}

// The zoom that fits the window's client area, and the game's corner in it, as the game has them.
static void fitZoom(void) {
  const double across = (double)windowWidth / kGameWidth;
  const double down = (double)windowHeight / kGameHeight;
  zoom = fmax(kSmallestZoom, fmin(across, down));
  originX = (int)fmax(0, lround((windowWidth - kGameWidth * zoom) / 2));
  originY = (int)fmax(0, lround((windowHeight - kGameHeight * zoom) / 2));
}

// Each edge of a rectangle of the design, in twips, rounded to a pixel on its own.
static int pixels(double twips) {
  return (int)lround(twips * zoom / kTwipsPerPixel);
}

static Box place(double left, double top, double width, double height) {
  const int x = pixels(left), y = pixels(top);
  return (Box){originX + x, originY + y, pixels(left + width) - x, pixels(top + height) - y};
}

static int column(int position) {
  return (position - 1) % kColumns + 1;
}

static int row(int position) {
  return (position - 1) / kColumns;
}

// The back of a card, where the click goes.
static Box back(int position) {
  return place(975.0 * column(position), 1000 + 975.0 * row(position), 975, 975);
}

// A patch that the back and the face both cover, four design pixels inside the top-left corner of
// the face, which lies a little right of and below the back's: clear of both borders and well
// above the number, which the face draws centred.
static Box cardPatch(int position) {
  return place(980.0 * column(position) + 60, 1000 + 980.0 * row(position) + 60, 60, 60);
}

// A band across the middle of the 枚数(組) box, inside its border, through which its digits run.
static Box countBand(void) {
  const Box box = place(6960, 6840, 1095, 495);
  const int inset = (int)fmax(1, lround(zoom)) + 1;
  return (Box){box.x + inset, box.y + box.h * 2 / 5, box.w - 2 * inset, (int)fmax(1, box.h / 5)};
}

static Box command(const char* name) {
  if (strcmp(name, "Command1") == 0) return place(1080, 6960, 2175, 615);
  if (strcmp(name, "Command2") == 0) return place(3600, 6960, 1215, 615);
  return place(8640, 7080, 1815, 495);
}

static int channel(unsigned long pixel, unsigned long mask) {
  while (mask && !(mask & 1)) {
    mask >>= 1;
    pixel >>= 1;
  }
  return (int)(pixel & mask);
}

static Rgb colourOf(unsigned long pixel) {
  return (Rgb){channel(pixel, visual->red_mask), channel(pixel, visual->green_mask),
               channel(pixel, visual->blue_mask)};
}

static XImage* grab(Box box) {
  xError = 0;
  XImage* image = XGetImage(display, window, box.x, box.y, (unsigned)box.w, (unsigned)box.h,
                            AllPlanes, ZPixmap);
  if (!image)
    fail("cannot read the window's pixels at %d,%d, %dx%d (X error %d): is it still shown?", box.x,
         box.y, box.w, box.h, xError);
  return image;
}

// Whether every pixel of `box` has `colour`; else `found` is the first that has not.
static int filledWith(Box box, Rgb colour, Rgb* found) {
  XImage* image = grab(box);
  int all = 1;
  for (int y = 0; y < box.h && all; ++y) {
    for (int x = 0; x < box.w && all; ++x) {
      const Rgb pixel = colourOf(XGetPixel(image, x, y));
      if (pixel.r != colour.r || pixel.g != colour.g || pixel.b != colour.b) {
        all = 0;
        if (found) *found = pixel;
      }
    }
  }
  XDestroyImage(image);
  return all;
}

// The pixels of `box`, for comparing with later reads; `size` is their number.
static unsigned long* pixelsOf(Box box, size_t* size) {
  XImage* image = grab(box);
  *size = (size_t)box.w * (size_t)box.h;
  unsigned long* values = malloc(*size * sizeof *values);
  if (!values) fail("out of memory");
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x) values[(size_t)y * box.w + x] = XGetPixel(image, x, y);
  XDestroyImage(image);
  return values;
}

static int unchanged(Box box, const unsigned long* before, size_t size) {
  size_t now;
  unsigned long* values = pixelsOf(box, &now);
  const int same = now == size && memcmp(values, before, size * sizeof *values) == 0;
  free(values);
  return same;
}

static void readGeometry(void) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes))
    fail("window 0x%lx is gone", (unsigned long)window);
  windowWidth = attributes.width;
  windowHeight = attributes.height;
  visual = attributes.visual;
  Window child;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &rootX, &rootY, &child);
  fitZoom();
}

static int maximized(void) {
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom vertical = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
  const Atom horizontal = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = NULL;
  if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                         &after, &data) != Success ||
      !data)
    return 0;
  int found = 0;
  for (unsigned long i = 0; i < count; ++i) {
    const Atom atom = ((Atom*)data)[i];
    found |= (atom == vertical) | (atom == horizontal) << 1;
  }
  XFree(data);
  return found == 3;
}

// Waits until the window is maximized and every back shows where the zoom of its size puts it.
static void awaitBoard(void) {
  const double deadline = nowMs() + 30000;
  int missing = 0;
  Rgb found = {0, 0, 0};
  while (nowMs() < deadline) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
      fail("there is no window 0x%lx, or it is gone", (unsigned long)window);
    if (attributes.map_state == IsViewable && maximized()) {
      readGeometry();
      missing = 0;
      for (int p = 1; p <= kCards && !missing; ++p)
        if (!filledWith(cardPatch(p), kBack, &found)) missing = p;
      if (!missing) return;
    }
    sleepMs(100);
  }
  if (missing)
    fail(
        "the back of card %d is not where the zoom %.4f of the %dx%d window puts it "
        "(its patch shows %d,%d,%d)",
        missing, zoom, windowWidth, windowHeight, found.r, found.g, found.b);
  fail("the window was not shown maximized within 30 s");
}

// The longest the tool itself waited for a processor past a pause, since the last press: see poll.
static double heldUpMs;
static double lastPressMs = -1e9;
static int lastPressX = -1, lastPressY = -1;

// Presses and releases the left button at the middle of `box`; returns when the press was sent.
static double click(Box box) {
  const int x = rootX + box.x + box.w / 2, y = rootY + box.y + box.h / 2;
  if (x == lastPressX && y == lastPressY) sleepMs(lastPressMs + kSameSpotMs - nowMs());
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSync(display, False);
  sleepMs(kHoverMs);
  const double pressed = nowMs();
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
  heldUpMs = 0;
  lastPressMs = pressed;
  lastPressX = x;
  lastPressY = y;
  return pressed;
}

// A stall of the whole machine holds up the tool as it holds up the game and the X server; on two
// cores the game and the server, which take turns, leave the tool one. A click during which the
// tool waited longer than this for a processor timed the machine, not the game.
static const double kStallMs = 5;

static void poll(void) {
  struct timespec pause = {0, kPollMicroseconds * 1000};
  const double before = nowMs();
  nanosleep(&pause, NULL);
  const double late = nowMs() - before - kPollMicroseconds / 1000.0;
  if (late > heldUpMs) heldUpMs = late;
}

// Clicks card `position` and returns the time until its face shows.
static double turn(int position) {
  const double pressed = click(back(position));
  Rgb found = {0, 0, 0};
  while (!filledWith(cardPatch(position), kFace, &found)) {
    if (nowMs() - pressed > kShowTimeoutMs)
      fail("card %d did not show its face within %.0f ms of the click (its patch shows %d,%d,%d)",
           position, kShowTimeoutMs, found.r, found.g, found.b);
    poll();
  }
  const double shown = nowMs() - pressed;
  sleepMs(kRestMs);
  return shown;
}

// Clicks 判定 and returns the time until what it changes shows; `paired` says which it was.
static double judge(int first, int second, int* paired) {
  const Box band = countBand();
  size_t size;
  unsigned long* count = pixelsOf(band, &size);
  const double pressed = click(command("Command2"));
  for (;;) {
    if (filledWith(cardPatch(first), kBack, NULL) && filledWith(cardPatch(second), kBack, NULL)) {
      *paired = 0;
      break;
    }
    if (!unchanged(band, count, size)) {
      *paired = 1;
      break;
    }
    if (nowMs() - pressed > kShowTimeoutMs)
      fail("neither both cards face down nor a new pair count showed within %.0f ms of 判定",
           kShowTimeoutMs);
    poll();
  }
  const double shown = nowMs() - pressed;
  free(count);
  // A pair stays face up: a count box that changed with either card face down is not a pair.
  if (*paired &&
      !(filledWith(cardPatch(first), kFace, NULL) && filledWith(cardPatch(second), kFace, NULL)))
    fail("the pair count changed after 判定, but cards %d and %d are not both face up", first,
         second);
  sleepMs(kRestMs);
  return shown;
}

typedef struct {
  double ms;      // from the press to the screen
  double heldUp;  // the longest the tool waited for a processor meanwhile
} Sample;

static int ascending(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double medianOf(const double* sorted, int count) {
  return count % 2 ? sorted[count / 2] : (sorted[count / 2 - 1] + sorted[count / 2]) / 2;
}

// The worst of `samples`, by index; of those without a stall of the machine only, if `unstalled`.
static int worstOf(const Sample* samples, int count, int unstalled) {
  int worst = -1;
  for (int i = 0; i < count; ++i) {
    if (unstalled && samples[i].heldUp > kStallMs) continue;
    if (worst < 0 || samples[i].ms > samples[worst].ms) worst = i;
  }
  return worst;
}

// Prints the median, the 90th percentile and the worst of `samples`, and the worst of those during
// which the machine did not stall; returns their median, and that worst in `calmWorst`. Each worst
// names its pair: worsts of all three kinds in pairs next to one another point to the machine too.
static double report(const char* name, const Sample* samples, int count, const char* note,
                     double* calmWorst) {
  double* times = calloc((size_t)count, sizeof *times);
  if (!times) fail("out of memory");
  int stalled = 0;
  for (int i = 0; i < count; ++i) {
    times[i] = samples[i].ms;
    stalled += samples[i].heldUp > kStallMs;
  }
  qsort(times, (size_t)count, sizeof *times, ascending);
  const double median = medianOf(times, count);
  const int worst = worstOf(samples, count, 0), calm = worstOf(samples, count, 1);
  printf("  %s %3d clicks, median %6.2f ms, 90%% %6.2f ms, worst %6.2f ms (pair %d)%s\n", name,
         count, median, times[(int)ceil(0.9 * count) - 1], samples[worst].ms, worst + 1, note);
  *calmWorst = calm < 0 ? NAN : samples[calm].ms;
  if (stalled)
    printf(
        "%18s %d with the machine stalled over %.0f ms; worst of the others %6.2f ms (pair %d)\n",
        "", stalled, kStallMs, *calmWorst, calm + 1);
  free(times);
  return median;
}

// The machine's processor time so far, in clock ticks: all of it, the busy part, and the part of
// that which the measurement itself spent, in this process and in those named on the command line
// (the X server, the window manager, the game). The rest is other work, which competes with the
// game and the X server for the processors, and shows in the figures.
typedef struct {
  unsigned long long busy, all, own;
} CpuTime;

static unsigned long long processTicks(const char* pid) {
  char path[64], line[1024];
  snprintf(path, sizeof path, "/proc/%s/stat", pid);
  FILE* file = fopen(path, "r");
  if (!file) return 0;
  unsigned long long user = 0, system = 0;
  // After the name in parentheses: the state, then 10 fields, then the user and system times.
  const char* after = fgets(line, sizeof line, file) ? strrchr(line, ')') : NULL;
  if (after)
    sscanf(after + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user, &system);
  fclose(file);
  return user + system;
}

static CpuTime cpuTime(char* const pids[], int count) {
  CpuTime time = {0, 0, processTicks("self")};
  for (int i = 0; i < count; ++i) time.own += processTicks(pids[i]);
  unsigned long long user, nice, system, idle, iowait, irq, softirq, steal;
  FILE* file = fopen("/proc/stat", "r");
  if (file && fscanf(file, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &user, &nice, &system,
                     &idle, &iowait, &irq, &softirq, &steal) == 8) {
    time.busy = user + nice + system + irq + softirq + steal;
    time.all = time.busy + idle + iowait;
  }
  if (file) fclose(file);
  return time;
}

static double loadAverage(void) {
  double load = -1;
  FILE* file = fopen("/proc/loadavg", "r");
  if (file && fscanf(file, "%lf", &load) != 1) load = -1;
  if (file) fclose(file);
  return load;
}

int main(int argc, char* argv[]) {
  if (argc < 3) fail("usage: click_latency WINDOW PAIRS [PID...]");
  const int pairs = atoi(argv[2]);
  if (pairs < 1) fail("PAIRS is a whole number above 0, not %s", argv[2]);
  display = XOpenDisplay(NULL);
  if (!display) fail("cannot open the display %s", XDisplayName(NULL));
  XSetErrorHandler(onXError);
  XSetIOErrorHandler(onXIOError);
  int event, error, major, minor;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor))
    fail("the X server has no XTest extension");
  window = (Window)strtoul(argv[1], NULL, 0);
  awaitBoard();
  if (visual->class != TrueColor || visual->red_mask != 0xff0000 || visual->green_mask != 0xff00 ||
      visual->blue_mask != 0xff)
    fail("the window's visual is not 24-bit true colour");

  Sample* first = calloc((size_t)pairs, sizeof *first);
  Sample* second = calloc((size_t)pairs, sizeof *second);
  Sample* judged = calloc((size_t)pairs, sizeof *judged);
  if (!first || !second || !judged) fail("out of memory");
  int faceDown[kCards + 1];
  int foundPairs = 0, games = 0;
  const double load = loadAverage();
  const CpuTime before = cpuTime(argv + 3, argc - 3);
  srand48(1);

  double dealt = 0;
  int taken = 0;
  while (taken < pairs) {
    int left = 0;
    for (int p = 1; p <= kCards; ++p) left += games > 0 && faceDown[p];
    if (games == 0 || left < 2 || nowMs() - dealt > (kGameSeconds - kPairSeconds) * 1000) {
      if (games > 0) {
        // The game ends at its time-out, or at once with every pair found; then もう一度 is
        // offered, and turns every card face down.
        if (left >= 2) sleepMs(dealt + (kGameSeconds + 1.5) * 1000 - nowMs());
        click(command("Command3"));
        for (int p = 1; p <= kCards; ++p) {
          Rgb found;
          const double since = nowMs();
          while (!faceDown[p] && !filledWith(cardPatch(p), kBack, &found)) {
            if (nowMs() - since > kShowTimeoutMs)
              fail("card %d did not turn face down after もう一度 (its patch shows %d,%d,%d)", p,
                   found.r, found.g, found.b);
            poll();
          }
        }
        sleepMs(kRestMs);
      }
      dealt = click(command("Command1"));
      sleepMs(kRestMs);
      ++games;
      for (int p = 1; p <= kCards; ++p) faceDown[p] = 1;
      continue;
    }
    // Two of the cards still face down, drawn at random from a fixed seed.
    int a = 0, b = 0;
    while (!a || !faceDown[a]) a = 1 + (int)(drand48() * kCards);
    while (!b || b == a || !faceDown[b]) b = 1 + (int)(drand48() * kCards);
    first[taken].ms = turn(a);
    first[taken].heldUp = heldUpMs;
    second[taken].ms = turn(b);
    second[taken].heldUp = heldUpMs;
    int paired;
    judged[taken].ms = judge(a, b, &paired);
    judged[taken].heldUp = heldUpMs;
    if (paired) {
      faceDown[a] = faceDown[b] = 0;
      ++foundPairs;
    }
    ++taken;
  }
  const CpuTime after = cpuTime(argv + 3, argc - 3);
  const double all = after.all > before.all ? (double)(after.all - before.all) : 1;
  const double busy = 100.0 * (double)(after.busy - before.busy) / all;
  const double others = busy - 100.0 * (double)(after.own - before.own) / all;

  printf("click to screen on Xvfb with openbox, screen %dx%d, window %dx%d, zoom %.3f:\n",
         DisplayWidth(display, DefaultScreen(display)),
         DisplayHeight(display, DefaultScreen(display)), windowWidth, windowHeight, zoom);
  printf("  %d pairs in %d game%s, pixels read every %ld us\n", pairs, games, games == 1 ? "" : "s",
         kPollMicroseconds);
  printf(
      "  the machine: load average %.2f at the start; processors %.0f%% busy during the run, "
      "%.0f%% on other work than Xvfb, openbox, the game and this tool\n",
      load, busy, others > 0 ? others : 0);
  char note[64];
  double firstCalm, secondCalm, judgedCalm;
  const double firstMedian = report("first card: ", first, pairs, "", &firstCalm);
  const double secondMedian = report("second card:", second, pairs, "", &secondCalm);
  snprintf(note, sizeof note, "   (%d miss%s, %d pair%s)", pairs - foundPairs,
           pairs - foundPairs == 1 ? "" : "es", foundPairs, foundPairs == 1 ? "" : "s");
  report("判定:       ", judged, pairs, note, &judgedCalm);
  printf("  second card to first: median %.2f, worst %.2f, worst without a stall %.2f\n",
         secondMedian / firstMedian,
         second[worstOf(second, pairs, 0)].ms / first[worstOf(first, pairs, 0)].ms,
         secondCalm / firstCalm);
  free(first);
  free(second);
  free(judged);
  XCloseDisplay(display);
  return 0;
}
