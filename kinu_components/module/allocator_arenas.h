#pragma once

namespace kinu {

// The malloc arenas the process uses once they are capped: glibc's main arena
// alone, the one whose free pages malloc_trim() and free() hand back.
inline constexpr int kMaxAllocatorArenas = 1;

// Caps glibc's malloc arenas at kMaxAllocatorArenas for the rest of the
// process, unless the host chose its own number (MALLOC_ARENA_MAX, or
// glibc.malloc.arena_max in GLIBC_TUNABLES). Returns whether it did. glibc
// takes the cap only while the process has made few arenas (at most 8), so it
// is called before the application object starts any thread.
//
// Why: every video the module opens starts a decoder with threads of its own
// (one per core, up to 16, plus the player's), and glibc gives each thread
// that allocates an arena of its own, up to 8 per core. What those threads
// free stays resident at the top of their arenas: glibc returns a thread
// arena's top only when it exceeds the trim threshold, which its dynamic mmap
// threshold raises to twice the largest block freed so far, and
// malloc_trim() never returns it. Each player runs on another set of threads
// and so fills other arenas: over 60 visits of a page with one video the
// resident memory grew by 40% while the memory in use stayed flat. In one
// arena each decoder reuses what the last one freed, and what is free can be
// handed back.
//
// Elsewhere (another C library) it does nothing and returns false.
bool limitAllocatorArenas();

} // namespace kinu
