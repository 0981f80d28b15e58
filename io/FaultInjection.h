// For tests only (the io_faults library): makes the Nth file operation of a kind fail, or runs a
// hook before each one. The program itself links none of this.
#pragma once

#include <cstdint>

namespace vdhpromo::io {

// Every operation of File.h counts its calls per kind and
// fails the armed one with FileError(Kind::Other, "injected ... failure").
enum class FaultPoint { Open, Read, Write, Flush, Rename, Link };
void InjectFault(FaultPoint point, int nth, bool sticky = false);  // nth counts from 1
void ClearFaults();
// The nth copy (File::CopyFrom) from now, counted from 1, finds its source ending shortBy bytes
// before the end it was to reach, as where another program shrinks the file while it is copied.
// Cleared by ClearFaults, like the failure points.
void InjectShortCopy(int nth, std::int64_t shortBy);
// The copies made since InjectShortCopy, cut short or not.
int CopiesSeen();
// Called at every failure point before its operation runs, armed or not; the crash test ends a
// child process there. Null (the default) turns it off.
void SetFaultHook(void (*hook)(FaultPoint));

}  // namespace vdhpromo::io
