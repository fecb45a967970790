#pragma once
// With glibc's defaults the software renderer's per-frame buffers went back to
// the system and were faulted in again every frame, which made triangle-heavy
// frames much slower: the game keeps freed memory in the process.

namespace engine {

// Raises malloc's trim threshold and top pad, and keeps every thread in one
// arena; a no-op on C libraries other than glibc (Android's bionic keeps its
// defaults).
void KeepFreedMemory();

}  // namespace engine
