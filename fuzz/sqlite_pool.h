#pragma once
// SQLite's memory for the profile fuzz targets, from pools of fixed-size blocks instead of the
// address checker's allocator. Opening a profile makes a few thousand small allocations, and each
// one through the checker records a stack and fills the block, which cost most of an input.
// The checking stays: every block is poisoned while free and around what was asked for, so the
// game's code reading or writing past a text SQLite hands it, or using one after SQLite freed it,
// is still reported, a use after free until the block is handed out again. Freed blocks are
// handed out again newest first: oldest first, which would hold each longer, cost a tenth more.
#include <sanitizer/asan_interface.h>
#include <sqlite3.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace fuzz {

class SqlitePool {
 public:
  // Sets SQLite up for a fuzz target: must run before SQLite is first used. Each input opens a
  // few connections; without their lookaside pools (whose whole size the checker would poison and
  // fill at every open, and which would hide their slots from it), with the memory of this pool,
  // and without the mutexes and statistics a single-threaded program does not need, an input
  // costs a fraction of the time under the checker.
  static void install() {
    static const sqlite3_mem_methods methods = {
        &SqlitePool::allocate, &SqlitePool::release, &SqlitePool::resize,   &SqlitePool::sizeOf,
        &SqlitePool::roundUp,  &SqlitePool::init,    &SqlitePool::shutdown, nullptr};
    if (sqlite3_config(SQLITE_CONFIG_SINGLETHREAD) != SQLITE_OK ||
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) != SQLITE_OK ||
        sqlite3_config(SQLITE_CONFIG_LOOKASIDE, 0, 0) != SQLITE_OK ||
        sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) != SQLITE_OK) {
      std::abort();
    }
  }

 private:
  // Before each block: what was asked for, and its size class (or kLarge). The header is
  // poisoned like the block's tail, so it also guards the end of the block before it.
  struct Header {
    uint64_t asked;
    uint64_t sizeClass;
  };
  // Blocks of 16 bytes to 256 KiB: each connection's page cache takes 85 KiB in one piece.
  static constexpr int kClasses = 15;
  static constexpr uint64_t kLarge = ~uint64_t{0};
  static constexpr size_t kSlab = size_t{1} << 20;

  static size_t classBytes(int sizeClass) { return size_t{16} << sizeClass; }

  // Free blocks of each size class, newest first; each holds the next one's address.
  struct FreeList {
    void* newest = nullptr;
  };
  static FreeList* freeLists() {
    static FreeList lists[kClasses];
    return lists;
  }

  __attribute__((no_sanitize("address", "coverage"))) static void push(FreeList& list,
                                                                       void* block) {
    *static_cast<void**>(block) = list.newest;
    list.newest = block;
  }

  __attribute__((no_sanitize("address", "coverage"))) static void* pop(FreeList& list) {
    void* block = list.newest;
    if (block) list.newest = *static_cast<void**>(block);
    return block;
  }

  static int classFor(size_t bytes) {
    const int sizeClass = bytes <= 16 ? 0 : static_cast<int>(std::bit_width(bytes - 1)) - 4;
    return sizeClass < kClasses ? sizeClass : -1;
  }

  // New blocks of a class, carved from a slab taken from the system and never given back.
  __attribute__((no_sanitize("address", "coverage"))) static void refill(int sizeClass) {
    const size_t stride = sizeof(Header) + classBytes(sizeClass);
    const size_t count = kSlab / stride > 0 ? kSlab / stride : 1;
    auto* slab = static_cast<unsigned char*>(std::malloc(stride * count));
    if (!slab) return;
    ASAN_POISON_MEMORY_REGION(slab, stride * count);
    for (size_t i = 0; i < count; ++i)
      push(freeLists()[sizeClass], slab + i * stride + sizeof(Header));
  }

  __attribute__((no_sanitize("address", "coverage"))) static void* allocate(int bytes) {
    if (bytes <= 0) return nullptr;
    const size_t asked = static_cast<size_t>(bytes + 7) & ~size_t{7};
    const int sizeClass = classFor(asked);
    Header* header;
    if (sizeClass < 0) {
      header = static_cast<Header*>(std::malloc(sizeof(Header) + asked));
      if (!header) return nullptr;
      header->sizeClass = kLarge;
    } else {
      FreeList& list = freeLists()[sizeClass];
      if (!list.newest) refill(sizeClass);
      void* block = pop(list);
      if (!block) return nullptr;
      header = static_cast<Header*>(block) - 1;
      header->sizeClass = static_cast<uint64_t>(sizeClass);
    }
    header->asked = asked;
    void* block = header + 1;
    ASAN_UNPOISON_MEMORY_REGION(block, asked);
    return block;
  }

  __attribute__((no_sanitize("address", "coverage"))) static void release(void* block) {
    if (!block) return;
    Header* header = static_cast<Header*>(block) - 1;
    if (header->sizeClass == kLarge) {
      std::free(header);
      return;
    }
    const int sizeClass = static_cast<int>(header->sizeClass);
    ASAN_POISON_MEMORY_REGION(block, classBytes(sizeClass));
    push(freeLists()[sizeClass], block);
  }

  __attribute__((no_sanitize("address", "coverage"))) static int sizeOf(void* block) {
    return block ? static_cast<int>((static_cast<Header*>(block) - 1)->asked) : 0;
  }

  static void* resize(void* block, int bytes) {
    void* moved = allocate(bytes);
    if (!moved) return nullptr;
    const int kept = sizeOf(block) < bytes ? sizeOf(block) : bytes;
    std::memcpy(moved, block, static_cast<size_t>(kept));
    release(block);
    return moved;
  }

  static int roundUp(int bytes) { return (bytes + 7) & ~7; }
  static int init(void*) { return SQLITE_OK; }
  static void shutdown(void*) {}
};

}  // namespace fuzz
