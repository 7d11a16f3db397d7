#pragma once
// The answer of a backend call that a routine waits for:
//
//     auto answer = std::make_shared<PendingAnswer<TARNWebResult<SkillList>>>();
//     api->ListSkills([answer](const auto& result) { answer->result = result; });
//     co_await answer;   // resumes in the first frame after the callback ran
//
// It is shared with the callback, so an answer that arrives after the
// routine was stopped still has somewhere to go. Waiting on it as a
// done-testable object also keeps the wait's function out of the
// co_await expression, where g++ 12 destroys such temporaries twice.
#include <optional>

namespace TARN::LiveContent {

template <typename T>
struct PendingAnswer {
    std::optional<T> result;  // set by the callback
    bool IsDone() const { return result.has_value(); }
};

}  // namespace TARN::LiveContent
