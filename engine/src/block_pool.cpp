/*
 * Hands out blocks of one size cut from larger chunks. take reuses the block given back last, else
 * cuts the next one from the current chunk, and allocates a new chunk once that is used up. Under
 * the address sanitizer each block is a heap allocation of its own, so the tool can watch it
 * singly.
 */
#include "engine/block_pool.h"

#include <algorithm>
#include <new>

namespace eng {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kBlockByBlock = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kBlockByBlock = true;
#else
constexpr bool kBlockByBlock = false;
#endif
#else
constexpr bool kBlockByBlock = false;
#endif

constexpr size_t kChunkBytes = 64 * 1024;
constexpr size_t kCacheLine = 64;

}  // namespace

const bool BlockPool::kSideBySide = !kBlockByBlock;

// With 16-byte alignment a 20-byte block takes 32 bytes.
BlockPool::BlockPool(size_t blockSize, size_t alignment)
    : alignment_(std::max({alignment, alignof(void*), alignof(std::max_align_t)})) {
  // Every block keeps the alignment: the size rounds up to it.
  blockSize_ = (std::max(blockSize, sizeof(void*)) + alignment_ - 1) / alignment_ * alignment_;
}

void BlockPool::ChunkDeleter::operator()(std::byte* chunk) const {
  ::operator delete (chunk, std::align_val_t{alignment});
}

void* BlockPool::take() {
  if (kBlockByBlock) return ::operator new (blockSize_, std::align_val_t{alignment_});
  if (free_) {
    void* block = free_;
    // A free block's first bytes hold the link to the next free one, hence the pointer-sized
    // minimum in the constructor.
    free_ = *static_cast<void**>(block);
    return block;
  }
  if (next_ == end_) {
    size_t alignment = std::max(alignment_, kCacheLine);
    // A block over 64 KiB divides to zero and still gets a chunk of one.
    size_t blocks = std::max<size_t>(1, kChunkBytes / blockSize_);
    auto* chunk =
        static_cast<std::byte*>(::operator new (blocks* blockSize_, std::align_val_t{alignment}));
    chunks_.emplace_back(chunk, ChunkDeleter{alignment});
    next_ = chunk;
    end_ = chunk + blocks * blockSize_;
  }
  void* block = next_;
  next_ += blockSize_;
  return block;
}

void BlockPool::give(void* block) {
  if (!block) return;
  if (kBlockByBlock) {
    ::operator delete (block, std::align_val_t{alignment_});
    return;
  }
  *static_cast<void**>(block) = free_;
  free_ = block;
}

}  // namespace eng
