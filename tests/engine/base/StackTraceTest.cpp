#include "engine/base/StackTrace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Not inlined and not tail calls, so each keeps a frame of its own.
[[gnu::noinline]] std::string TraceFromInner() {
    std::string trace = Engine::StackTrace::Current();
    asm volatile("" ::: "memory");
    return trace;
}

[[gnu::noinline]] std::string TraceFromOuter() {
    std::string trace = TraceFromInner();
    asm volatile("" ::: "memory");
    return trace;
}

// Every frame is named from the executable's symbol table, nearest first:
// a table read or ordered wrongly names other functions.
TEST(StackTraceTest, NamesTheCallersNearestFirst) {
    const std::string trace = TraceFromOuter();
    const std::size_t inner = trace.find("\n    (anonymous namespace)::TraceFromInner()");
    const std::size_t outer = trace.find("\n    (anonymous namespace)::TraceFromOuter()");
    const std::size_t test = trace.find("StackTraceTest_NamesTheCallersNearestFirst_Test::TestBody()");
    ASSERT_NE(inner, std::string::npos) << trace;
    ASSERT_NE(outer, std::string::npos) << trace;
    ASSERT_NE(test, std::string::npos) << trace;
    EXPECT_EQ(inner, 0u) << trace;
    EXPECT_LT(inner, outer);
    EXPECT_LT(outer, test);
}

}  // namespace
