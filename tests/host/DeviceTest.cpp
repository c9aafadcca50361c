#include "tests/driver/Player.h"
#include "tests/sample/SampleApp.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include <malloc.h>

namespace {

/// Read back, so that the compiler keeps each allocation.
void* volatile g_block = nullptr;

size_t BytesInOwnPages()
{
    return mallinfo2().hblkhd;
}

// Round after round of city and battle, the pictures of each scene that was left stayed in the process as free space.
TEST(Device, GivesLargeBlocksPagesOfTheirOwnAfterOneWasFreed)
{
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "another allocator";
#endif
    const Player player({}, std::make_unique<SampleApp>());
    // A full-screen picture that goes away with its scene.
    constexpr size_t kPicture = size_t{1024} * 640 * 4;
    g_block = std::malloc(kPicture);
    std::free(g_block);

    const size_t before = BytesInOwnPages();
    g_block = std::malloc(kPicture / 2);
    const size_t holding = BytesInOwnPages();
    std::free(g_block);
    EXPECT_GE(holding - before, kPicture / 2);
    EXPECT_EQ(BytesInOwnPages(), before) << "given back when freed";
}

} // namespace
