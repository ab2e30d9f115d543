// SPDX-FileCopyrightText: 2026 Seed 962dcda1 maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Loaded into the game with LD_PRELOAD by scripts/startup.sh: notes when the first frame goes to
// the X server, and its size, in the file FIRST_FRAME_LOG names, as "NANOSECONDS WIDTH HEIGHT".
// Qt sends a frame with one of the two calls below; each passes on to the real one.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct {
  unsigned int sequence;
} cookie;
static int logged;

// The xcb libraries come in with Qt's platform plugin, in a scope of their own.
static void* realFunction(const char* library, const char* name) {
  void* function = dlsym(RTLD_NEXT, name);
  if (function) return function;
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  return handle ? dlsym(handle, name) : NULL;
}

static void note(const char* how, unsigned w, unsigned h) {
  if (logged++) return;
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char* path = getenv("FIRST_FRAME_LOG");
  FILE* out = path ? fopen(path, "w") : NULL;
  if (!out) return;
  fprintf(out, "%lld %u %u %s\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec, w, h, how);
  fclose(out);
}

cookie xcb_shm_put_image(void* c, uint32_t drawable, uint32_t gc, uint16_t total_width,
                         uint16_t total_height, uint16_t src_x, uint16_t src_y, uint16_t src_width,
                         uint16_t src_height, int16_t dst_x, int16_t dst_y, uint8_t depth,
                         uint8_t format, uint8_t send_event, uint32_t shmseg, uint32_t offset) {
  static cookie (*real)(void*, uint32_t, uint32_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                        uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
  if (!real) real = realFunction("libxcb-shm.so.0", "xcb_shm_put_image");
  note("shm", total_width, total_height);
  return real(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
              dst_x, dst_y, depth, format, send_event, shmseg, offset);
}

cookie xcb_put_image(void* c, uint8_t format, uint32_t drawable, uint32_t gc, uint16_t width,
                     uint16_t height, int16_t dst_x, int16_t dst_y, uint8_t left_pad, uint8_t depth,
                     uint32_t data_len, const uint8_t* data) {
  static cookie (*real)(void*, uint8_t, uint32_t, uint32_t, uint16_t, uint16_t, int16_t, int16_t,
                        uint8_t, uint8_t, uint32_t, const uint8_t*);
  if (!real) real = realFunction("libxcb.so.1", "xcb_put_image");
  note("put", width, height);
  return real(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len,
              data);
}
