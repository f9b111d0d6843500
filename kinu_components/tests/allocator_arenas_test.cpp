// Once the process is prepared for the module, threads share the capped
// malloc arenas: memory one video decoder's threads free is reused by the next
// decoder's instead of staying resident in arenas of their own.

#include "module/allocator_arenas.h"
#include "module/module_startup.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <latch>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// The arenas glibc has made so far (it never removes one).
int arenaCount() {
    char *text = nullptr;
    std::size_t size = 0;
    FILE *stream = ::open_memstream(&text, &size);
    ::malloc_info(0, stream);
    std::fclose(stream);
    int count = 0;
    for (std::string_view rest(text, size); rest.find("<heap nr=") != std::string_view::npos;) {
        rest.remove_prefix(rest.find("<heap nr=") + 1);
        ++count;
    }
    std::free(text);
    return count;
}

TEST(AllocatorArenasTest, ThreadsThatAllocateAtOnceShareAFewArenas) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator replaces glibc's arenas";
#endif
    kinu::prepareProcess();
    const int before = arenaCount();

    // As many threads as a decoder starts on a large machine, all holding
    // memory at the same time (a thread that ends hands its arena on).
    constexpr int kThreads = 24;
    std::latch holding(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&holding] {
            void *block = std::malloc(64 * 1024);
            holding.arrive_and_wait();
            std::free(block);
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    EXPECT_LE(arenaCount(), std::max(before, kinu::kMaxAllocatorArenas));
}

} // namespace
