// Loaded ahead of SDL by bench/first_frame.sh: at the window's first presented frame it prints the
// wall clock (seconds since the epoch) on standard error and ends the process.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

void SDL_GL_SwapWindow(void* window) {
  void (*swap)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  swap(window);
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  fprintf(stderr, "first_present=%ld.%09ld\n", (long)now.tv_sec, now.tv_nsec);
  _exit(0);
}
