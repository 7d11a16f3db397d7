#pragma once
// The calling thread's stack as a person reads it: a few of the program's
// own frames, by function name, nearest first. Frames of the C++ library,
// of shared libraries and of the logging machinery are left out.
//
// Names come from the executable's symbol table, read once on first use
// (a few hundred kilobytes), so a trace costs microseconds after that.
// WithFileAndLine also asks addr2line (binutils) for the source file and
// line of each frame: a process start of a few hundred milliseconds, meant
// for a failure that ends the run anyway.
#include <string>

namespace Engine::StackTrace {

enum class Detail { Names, WithFileAndLine };

// One frame a line, "    Name (file:line)"; frames below the caller's
// `skip` innermost are dropped. Empty when nothing could be read.
std::string Current(Detail detail = Detail::Names, int skip = 0, int maxFrames = 6);

}  // namespace Engine::StackTrace
