#include "engine/block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "engine/engine.h"

namespace {

auto address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(BlockPool, BlocksAreAlignedApartAndAFreedOneIsTakenNext) {
  struct Case {
    size_t size, alignment;
  };
  for (Case c : {Case{1, 1}, Case{24, 8}, Case{56, 8}, Case{100, 32}, Case{5000, 16}}) {
    SCOPED_TRACE(c.size);
    eng::BlockPool pool(c.size, c.alignment);
    ASSERT_GE(pool.blockSize(), c.size);
    // Enough blocks to need several chunks; each is written whole, so an overlap shows.
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 300; ++i) {
      auto* block = static_cast<unsigned char*>(pool.take());
      EXPECT_EQ(address(block) % c.alignment, 0u);
      std::fill(block, block + c.size, static_cast<unsigned char>(i));
      blocks.push_back(block);
    }
    for (int i = 0; i < 300; ++i)
      ASSERT_TRUE(std::all_of(blocks[i], blocks[i] + c.size,
                              [i](unsigned char b) { return b == static_cast<unsigned char>(i); }))
          << "block " << i << " was overwritten";
    if (eng::BlockPool::kSideBySide) {
      EXPECT_EQ(address(blocks[1]) - address(blocks[0]), pool.blockSize());
      pool.give(blocks[7]);
      EXPECT_EQ(pool.take(), blocks[7]);
    }
    for (unsigned char* block : blocks) pool.give(block);
  }
}

class Small : public eng::Behaviour<Small> {
 public:
  static constexpr std::string_view kTypeName = "Small";
  void onUpdate() override { ++updates; }
  int updates = 0;
};

// A type derived from a pooled one, larger than it: allocated on its own, and freed the same way.
class LargerSmall : public Small {
 public:
  char extra[200] = {};
};

// The objects of a scene and the components of one type lie side by side in the order they were
// made, so the update pass walks forward through memory.
TEST(BlockPool, ObjectsAndComponentsOfATypeAreMadeSideBySide) {
  if (!eng::BlockPool::kSideBySide) GTEST_SKIP() << "the checking build allocates block by block";
  eng::Engine engine;
  std::vector<eng::Object*> objects;
  std::vector<Small*> smalls;
  for (int i = 0; i < 50; ++i) {
    eng::Object& o = engine.createObject("o" + std::to_string(i));
    objects.push_back(&o);
    smalls.push_back(&o.add<Small>());
  }
  for (int i = 1; i < 50; ++i) {
    EXPECT_EQ(address(objects[i]) - address(objects[i - 1]), eng::poolOf<eng::Object>().blockSize());
    EXPECT_EQ(address(smalls[i]) - address(smalls[i - 1]), eng::poolOf<Small>().blockSize());
  }
  // A destroyed object's block goes to the next one made.
  eng::Object* gone = objects[20];
  engine.destroy(*gone);
  engine.runFrame(1.0 / 60);
  EXPECT_EQ(&engine.createObject("again"), gone);
}

TEST(BlockPool, ComponentsOfEverySizeComeAndGoWithTheirObjects) {
  std::set<void*> seen;
  {
    eng::Engine engine;
    for (int round = 0; round < 3; ++round) {
      std::vector<eng::Object*> made;
      for (int i = 0; i < 40; ++i) {
        eng::Object& o = engine.createObject("o");
        Small& s = i % 2 ? o.add<Small>() : o.add<LargerSmall>();
        made.push_back(&o);
        seen.insert(&s);
      }
      engine.runFrame(1.0 / 60);
      engine.runFrame(1.0 / 60);
      for (eng::Object* o : made) {
        EXPECT_EQ(o->get<Small>() ? o->get<Small>()->updates : -1, 2);
        engine.destroy(*o);
      }
      engine.runFrame(1.0 / 60);
    }
  }
  // Blocks are reused from round to round, not taken anew each time.
  if (eng::BlockPool::kSideBySide) {
    EXPECT_LE(seen.size(), 80u);
  }
}

}  // namespace
