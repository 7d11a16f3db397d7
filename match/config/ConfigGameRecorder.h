#pragma once
// Replay-recorder settings of a match run. Carried in "LaunchGameServer.json"
// for the recording tools; no match rule reads them.
namespace TARN::Config {

struct ConfigGameRecorder {
    bool useChunks = false;
    float chunkDuration = 0.0f;  // seconds
    float blankPeriods = 0.0f;   // seconds

    static void DescribeFields(auto& t) {
        t.Field("useChunks", &ConfigGameRecorder::useChunks)
            .Field("chunkDuration", &ConfigGameRecorder::chunkDuration)
            .Field("blankPeriods", &ConfigGameRecorder::blankPeriods);
    }
};

}  // namespace TARN::Config
