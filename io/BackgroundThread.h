// Work that nobody waits for runs behind the player's: a thread that does the history's work
// after a save yields the processor to the program's other threads and to other programs.
#pragma once

namespace vdhpromo::io {

// Lowers the calling thread's priority (Linux: this thread's nice value to the lowest; Windows:
// the lowest thread priority), so that waking it never sets aside the thread that woke it. Best
// effort: nothing happens where the system refuses.
void MakeThisThreadBackground() noexcept;

}  // namespace vdhpromo::io
