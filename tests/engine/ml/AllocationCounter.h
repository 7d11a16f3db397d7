#pragma once
// Counts heap allocations made by the calling thread, through a replacement
// of the global operator new linked into this test binary only.
#include <cstddef>

namespace Engine::ML::Testing {

std::size_t ThreadAllocations();

}  // namespace Engine::ML::Testing
