#pragma once
// Time spans between two points in time.
#include <chrono>

class DateTimeUtil {
public:
    template <typename Clock, typename Duration>
    static auto GetTimeDifference(std::chrono::time_point<Clock, Duration> startTime,
                                  std::chrono::time_point<Clock, Duration> endTime) {
        return endTime - startTime;
    }
};
