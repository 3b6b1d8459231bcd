#pragma once
// Blocks of one size carved from large chunks, so that the objects of a scene, or the components
// of one type, lie side by side in the order they were made and a pass over them walks forward
// through memory instead of hopping between separate allocations. A freed block is reused by the
// next one made. The checking build allocates each block on its own, so that its address checker
// still sees every use after a free.
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class BlockPool {
 public:
  // Whether blocks are carved from chunks (false in the checking build).
  static const bool kSideBySide;

  BlockPool(size_t blockSize, size_t alignment);
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  size_t blockSize() const { return blockSize_; }
  void* take();
  void give(void* block);

 private:
  struct ChunkDeleter {
    size_t alignment;
    void operator()(std::byte* chunk) const;
  };
  size_t blockSize_;
  size_t alignment_;
  std::vector<std::unique_ptr<std::byte, ChunkDeleter>> chunks_;
  std::byte* next_ = nullptr;  // the unused rest of the newest chunk
  std::byte* end_ = nullptr;
  void* free_ = nullptr;  // freed blocks, each holding the next one's address
};

// The pool of blocks the size of T. It lives as long as the program: a block may be given back
// while other statics are destroyed.
template <class T>
BlockPool& poolOf() {
  static BlockPool& pool = *new BlockPool(sizeof(T), alignof(T));
  return pool;
}

}  // namespace eng
