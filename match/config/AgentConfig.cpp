#include "match/config/AgentConfig.h"

#include "data/backend/json/JsonRecord.h"

namespace QEL::AI::Training::Config {

void AgentConfig::ReadGenome(AgentConfig& config, const Engine::Json& json, Engine::ReadContext& ctx) {
    if (json.is_null()) return;
    ctx.PushPath("genome");
    if (!json.is_object()) Engine::detail::ThrowFieldError(ctx, "an object", json);
    // Read into a copy so a bad member leaves the whole genome as it was.
    TARN::GenomeAttributes genome = config.genome;
    const std::string error = TARN::Json::ReadInto(json, genome);
    if (!error.empty()) throw Engine::FieldError(ctx.Path() + ": " + error);
    ctx.PopPath();
    config.genome = genome;
}

Engine::Json AgentConfig::WriteGenome(const AgentConfig& config, Engine::WriteContext&) {
    return Engine::Json::parse(TARN::Json::ToJson(config.genome));
}

}  // namespace QEL::AI::Training::Config
