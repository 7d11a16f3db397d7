#include "assetgen/PolicyModelWriter.h"

// Debian's ONNX package builds its protobuf classes with these defines.
#define ONNX_ML 1
#define ONNX_NAMESPACE onnx
#include <onnx/onnx_pb.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <fstream>
#include <random>
#include <system_error>

namespace TARN::AssetGen {
namespace {

constexpr std::array<std::string_view, PolicyModelWriter::kOutputSize> kActionOrder{
    "FormAction_ChasePlayerWithBall",
    "FormAction_ClearBall",
    "FormAction_Debunch",
    "FormAction_MoveCentralArea",
    "FormAction_MoveCoverGoal",
    "FormAction_MoveDefensive",
    "FormAction_MoveOffensive",
    "FormAction_MoveOffensiveArea",
    "FormAction_MoveToDefensiveArea",
    "FormAction_MoveToOpenSpaceNearby",
    "FormAction_MoveToPredictedBall",
    "FormAction_MoveWithBall",
    "FormAction_PassToClosest",
    "FormAction_PassToOffensive",
    "FormAction_PassToOffensiveOpen",
    "FormAction_PassToOffensiveOpenOverhead",
    "FormAction_PassToOffensiveOpenRicochet",
    "FormAction_PassToOffensiveOverhead",
    "FormAction_PassToOffensiveRicochet",
    "FormAction_PassToSafest",
    "FormAction_PassToSafestRicochet",
    "FormAction_RicochetShot",
    "FormAction_Shoot",
    "FormAction_StandStill",
    "FormAction_SuperShot",
    "FormAction_SuperSize",
    "FormAction_SuperTeleport",
    "FormAction_Tackle",
};
static_assert(std::is_sorted(kActionOrder.begin(), kActionOrder.end()),
              "policy outputs follow the ordinal order of the action names");

// Attack: shots, forward passes, dribbling and runs toward the attacked goal.
constexpr std::string_view kAttack[] = {
    "FormAction_Shoot",
    "FormAction_RicochetShot",
    "FormAction_SuperShot",
    "FormAction_SuperTeleport",
    "FormAction_MoveWithBall",
    "FormAction_PassToOffensive",
    "FormAction_PassToOffensiveOpen",
    "FormAction_PassToOffensiveRicochet",
    "FormAction_MoveOffensive",
    "FormAction_MoveOffensiveArea",
};
// Defence: tackles, marking and covering moves, clearances.
constexpr std::string_view kDefence[] = {
    "FormAction_Tackle",
    "FormAction_ChasePlayerWithBall",
    "FormAction_ClearBall",
    "FormAction_MoveDefensive",
    "FormAction_MoveCoverGoal",
    "FormAction_MoveToDefensiveArea",
    "FormAction_MoveToPredictedBall",
    "FormAction_SuperSize",
};
// Teamwork: safe and lobbed passes, banked passes, support and spacing moves.
constexpr std::string_view kTeamwork[] = {
    "FormAction_PassToClosest",
    "FormAction_PassToSafest",
    "FormAction_PassToSafestRicochet",
    "FormAction_PassToOffensiveOverhead",
    "FormAction_PassToOffensiveOpenOverhead",
    "FormAction_PassToOffensiveOpenRicochet",
    "FormAction_Debunch",
    "FormAction_MoveToOpenSpaceNearby",
    "FormAction_MoveCentralArea",
};

bool IsPlainFileName(std::string_view id) {
    if (id.empty() || id.size() > 128 || id.front() == '.') return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// FNV-1a: the seed of a model depends on its id only, not on list order.
std::uint32_t SeedFromId(std::string_view id) {
    std::uint32_t hash = 2166136261u;
    for (char c : id) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Uniform in [-limit, limit] straight from the engine's raw output:
// std::mt19937's sequence is fixed by the standard, the distributions are not.
class Uniform {
public:
    explicit Uniform(std::uint32_t seed) : _engine(seed) {}
    float operator()(float limit) {
        const double unit = (static_cast<double>(_engine()) + 0.5) / 4294967296.0;  // (0, 1)
        return static_cast<float>((unit * 2.0 - 1.0) * limit);
    }

private:
    std::mt19937 _engine;
};

void AddInitializer(onnx::GraphProto& graph, const std::string& name, std::vector<std::int64_t> dims,
                    const std::vector<float>& values) {
    auto* tensor = graph.add_initializer();
    tensor->set_name(name);
    tensor->set_data_type(onnx::TensorProto::FLOAT);
    for (auto d : dims) tensor->add_dims(d);
    for (float v : values) tensor->add_float_data(v);
}

void AddNode(onnx::GraphProto& graph, const std::string& op, std::vector<std::string> inputs,
             const std::string& output) {
    auto* node = graph.add_node();
    node->set_op_type(op);
    node->set_name(output);
    for (auto& input : inputs) node->add_input(input);
    node->add_output(output);
    if (op == "Gemm") {
        auto* transB = node->add_attribute();
        transB->set_name("transB");
        transB->set_type(onnx::AttributeProto::INT);
        transB->set_i(1);
    }
}

void SetFloatVector(onnx::ValueInfoProto* info, const std::string& name, std::int64_t size) {
    info->set_name(name);
    auto* tensor = info->mutable_type()->mutable_tensor_type();
    tensor->set_elem_type(onnx::TensorProto::FLOAT);
    tensor->mutable_shape()->add_dim()->set_dim_param("batch");
    tensor->mutable_shape()->add_dim()->set_dim_value(size);
}

// The policy is a decision list written as a network. The first hidden
// layer turns the newest observation (the last 62 inputs) into a few
// situation features, each clipped to [0, 1] by a pair of units
// (relu(z) - relu(z - 1)); the second layer ANDs features into rules
// (tanh, about -1 or +1); the output layer lifts the actions each rule
// ranks. A few random units on both layers only order actions of equal
// standing, so two skills of one category still differ.
//
// Observation slots read (flags are +1 / -1; N = sqrt(D^2 + 900), D the
// distance between the goals, 42.9 m in the shipped arena, so N is 52.3 m).
constexpr int kNewest = PolicyModelWriter::kInputSize - 62;
constexpr int kDistanceToOwnGoal = kNewest + 0;       // / N
constexpr int kDistanceToOppositeGoal = kNewest + 1;  // / N
constexpr int kHorizontalToGoal = kNewest + 2;        // along the pitch, / D
constexpr int kNearestOpponent = kNewest + 3;         // / N
constexpr int kNearestTeammate = kNewest + 7;         // / N
constexpr int kDistanceToBall = kNewest + 10;         // / N
constexpr int kTargetOfPass = kNewest + 20;           // flag
constexpr int kSideZ = kNewest + 22;                  // mirrored z / 30
constexpr int kBehindOwnNearest = kNewest + 23;       // 0 when nearest of the side to the ball, else > 0
constexpr int kBehindOtherNearest = kNewest + 24;     // the same against the other side's nearest
constexpr int kHasBall = kNewest + 28;                // flag
constexpr int kSuperCooldown = kNewest + 29;          // 0 when a super power is ready
constexpr int kBallX = kNewest + 31;                  // mirrored ball x / D: below 0 in the own half

// A feature is clip(bias + sum of weight * input, 0, 1).
struct Feature {
    float bias;
    std::vector<std::pair<int, float>> inputs;
};
enum FeatureId : int {
    kHas,       // holds the ball
    kBankRoom,  // at least about 7 m along the pitch from the attacked goal: room for a banked shot
    kNear,      // within 14-16 m of the attacked goal: about the shooting range
    kPressed,   // an opponent within about 3-4 m
    kNearest,   // the side's nearest pawn to the ball
    kDeep,      // within about 12-14 m of the own goal
    kWallPlus,  // within about 5 m of a side wall (two features, one per wall)
    kWallMinus,
    kTarget,     // a pass is coming to this pawn
    kReady,      // a super power is ready
    kBunched,    // a teammate within about 2-4 m
    kOwnHalf,    // the ball is in the own half
    kBallNear,   // the ball within about 3-5 m
    kTheirBall,  // the other side is nearer the (held) ball: an opponent holds it
    kFeatureCount,
};
const Feature kFeatures[kFeatureCount] = {
    {0.5f, {{kHasBall, 0.5f}}},
    {-30.0f * 0.15f, {{kHorizontalToGoal, 30.0f}}},
    {40.0f * 0.30f, {{kDistanceToOppositeGoal, -40.0f}}},
    {60.0f * 0.075f, {{kNearestOpponent, -60.0f}}},
    {15.0f * 0.1f, {{kBehindOwnNearest, -15.0f}}},
    {30.0f * 0.27f, {{kDistanceToOwnGoal, -30.0f}}},
    {-20.0f * 0.28f, {{kSideZ, 20.0f}}},
    {-20.0f * 0.28f, {{kSideZ, -20.0f}}},
    {0.5f, {{kTargetOfPass, 0.5f}}},
    {20.0f * 0.05f, {{kSuperCooldown, -20.0f}}},
    {30.0f * 0.075f, {{kNearestTeammate, -30.0f}}},
    {0.0f, {{kBallX, -10.0f}}},
    {20.0f * 0.1f, {{kDistanceToBall, -20.0f}}},
    {0.0f, {{kBehindOtherNearest, 10.0f}, {kBehindOwnNearest, -10.0f}}},
};

// One literal of a rule: a feature, or its negation. The two wall features
// never hold together, so "near a wall" is their sum.
struct Literal {
    std::vector<int> features;
    bool negated = false;
};
Literal Is(int f) {
    return {{f}, false};
}
Literal Not(int f) {
    return {{f}, true};
}
const Literal kWall{{kWallPlus, kWallMinus}, false};
const Literal kNoWall{{kWallPlus, kWallMinus}, true};

constexpr unsigned kAttackBit = 1, kDefenceBit = 2, kTeamworkBit = 4, kAll = 7;

// While every literal holds, the rule adds `lift` to each of its actions.
// Rules overlap on purpose: a narrower rule outbids the broad one under it,
// and the broad one's lower entries stay as fall-backs for actions whose
// conditions refuse them (a tackle out of reach, a chase of a teammate).
struct Rule {
    unsigned categories;
    std::vector<Literal> when;
    std::vector<std::pair<std::string_view, float>> lifts;
};

const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules{
        // With the ball in shooting range: shoot; banked off a near wall when
        // there is room along the pitch, charged when a power is ready.
        {kAll, {Is(kHas), Is(kNear)}, {{"FormAction_Shoot", 1.0f}, {"FormAction_SuperShot", 0.5f}}},
        {kAttackBit | kTeamworkBit,
         {Is(kHas), Is(kNear), kWall, Is(kBankRoom)},
         {{"FormAction_RicochetShot", 1.3f}}},
        {kAttackBit, {Is(kHas), Is(kNear), kNoWall, Is(kReady)}, {{"FormAction_SuperShot", 0.8f}}},

        // With the ball, out of range and pressed: pass.
        {kAttackBit,
         {Is(kHas), Not(kNear), Is(kPressed)},
         {{"FormAction_PassToOffensive", 1.0f},
          {"FormAction_PassToOffensiveOpen", 0.9f},
          {"FormAction_MoveWithBall", 0.5f}}},
        {kAttackBit,
         {Is(kHas), Not(kNear), Is(kPressed), Not(kOwnHalf)},
         {{"FormAction_PassToOffensiveOpen", 0.4f}}},
        {kAttackBit,
         {Is(kHas), Not(kNear), Is(kPressed), kWall},
         {{"FormAction_PassToOffensiveRicochet", 1.5f}}},
        {kDefenceBit,
         {Is(kHas), Not(kNear), Is(kPressed)},
         {{"FormAction_PassToSafest", 1.0f},
          {"FormAction_PassToClosest", 0.9f},
          {"FormAction_MoveWithBall", 0.5f}}},
        {kDefenceBit, {Is(kHas), Not(kNear), Is(kPressed), Is(kDeep)}, {{"FormAction_ClearBall", 1.5f}}},
        {kTeamworkBit,
         {Is(kHas), Not(kNear), Is(kPressed)},
         {{"FormAction_PassToSafest", 1.0f},
          {"FormAction_PassToClosest", 0.9f},
          {"FormAction_MoveWithBall", 0.5f}}},
        {kTeamworkBit,
         {Is(kHas), Not(kNear), Is(kPressed), Is(kBunched)},
         {{"FormAction_PassToClosest", 0.3f}}},
        {kTeamworkBit,
         {Is(kHas), Not(kNear), Is(kPressed), Is(kDeep), kNoWall},
         {{"FormAction_PassToOffensiveOverhead", 1.6f}}},
        {kTeamworkBit,
         {Is(kHas), Not(kNear), Is(kPressed), Is(kOwnHalf), kWall},
         {{"FormAction_PassToSafestRicochet", 1.6f}}},
        {kTeamworkBit,
         {Is(kHas), Not(kNear), Is(kPressed), Not(kOwnHalf), kWall},
         {{"FormAction_PassToOffensiveOpenRicochet", 1.6f}}},

        // With the ball, out of range and free: dribble; attack teleports toward the goal,
        // teamwork lobs the ball forward from deep.
        {kAll,
         {Is(kHas), Not(kNear), Not(kPressed)},
         {{"FormAction_MoveWithBall", 1.0f}, {"FormAction_PassToSafest", 0.6f}}},
        {kAttackBit, {Is(kHas), Not(kNear), Not(kPressed), Is(kReady)}, {{"FormAction_SuperTeleport", 1.4f}}},
        {kTeamworkBit,
         {Is(kHas), Not(kNear), Not(kPressed), Is(kDeep)},
         {{"FormAction_PassToOffensiveOpenOverhead", 1.4f}}},

        // Without the ball, the side's nearest goes for it: a tackle within
        // reach of an opponent holder, else a chase of the holder, else (the
        // ball is free: both refuse) a run to where the ball is going. A deep
        // defender uses its power; a teamwork pawn a pass is coming to waits
        // for it once it is close.
        {kAll,
         {Not(kHas), Is(kNearest)},
         {{"FormAction_Tackle", 1.3f},
          {"FormAction_ChasePlayerWithBall", 1.1f},
          {"FormAction_MoveToPredictedBall", 1.0f}}},
        {kDefenceBit,
         {Not(kHas), Is(kNearest), Is(kReady), Is(kBallNear), Is(kDeep)},
         {{"FormAction_SuperSize", 1.6f}}},
        {kTeamworkBit,
         {Not(kHas), Is(kNearest), Is(kTarget), Is(kBallNear)},
         {{"FormAction_StandStill", 1.8f}}},

        // The others take up their places: marking and covering refuse a ball
        // the own side holds, and with the own side nearer the ball teamwork
        // moves into space for a pass.
        {kAttackBit,
         {Not(kHas), Not(kNearest)},
         {{"FormAction_MoveOffensiveArea", 1.0f}, {"FormAction_MoveOffensive", 0.9f}}},
        {kAttackBit, {Not(kHas), Not(kNearest), Is(kTheirBall)}, {{"FormAction_MoveOffensive", 0.3f}}},
        {kDefenceBit,
         {Not(kHas), Not(kNearest)},
         {{"FormAction_MoveDefensive", 1.0f}, {"FormAction_MoveToDefensiveArea", 0.8f}}},
        {kDefenceBit,
         {Not(kHas), Not(kNearest), Not(kTheirBall)},
         {{"FormAction_MoveToDefensiveArea", 0.4f}}},
        {kDefenceBit, {Not(kHas), Not(kNearest), Is(kDeep)}, {{"FormAction_MoveCoverGoal", 1.5f}}},
        {kTeamworkBit,
         {Not(kHas), Not(kNearest)},
         {{"FormAction_MoveCentralArea", 1.0f},
          {"FormAction_MoveToOpenSpaceNearby", 0.85f},
          {"FormAction_MoveDefensive", 0.7f}}},
        {kTeamworkBit,
         {Not(kHas), Not(kNearest), Not(kTheirBall)},
         {{"FormAction_MoveToOpenSpaceNearby", 0.3f}}},
        {kTeamworkBit, {Not(kHas), Not(kNearest), Is(kBunched), kNoWall}, {{"FormAction_Debunch", 1.4f}}},
    };
    return rules;
}

unsigned CategoryBit(PolicyCategory category) {
    switch (category) {
        case PolicyCategory::Attack:
            return kAttackBit;
        case PolicyCategory::Defence:
            return kDefenceBit;
        case PolicyCategory::Teamwork:
            return kTeamworkBit;
    }
    return 0;
}

int ActionIndex(std::string_view name) {
    const auto it = std::find(kActionOrder.begin(), kActionOrder.end(), name);
    return it == kActionOrder.end() ? -1 : static_cast<int>(it - kActionOrder.begin());
}

// Base score of each action with no rule active (a paused or fresh agent):
// the category's group first, standing still last.
float BaseScore(std::string_view name) {
    return name == "FormAction_StandStill" ? -0.6f : -0.2f;
}

// Layout of the hidden layers: first layer, feature f at units 2f (z) and
// 2f + 1 (z - 1); then the random units. Second layer: rule r at unit r;
// then the random units.
constexpr int kRandomUnits = 16;
constexpr int kFirstRandom1 = 2 * kFeatureCount;
constexpr int kFirstRandom2 = PolicyModelWriter::kHiddenSize - kRandomUnits;
constexpr float kRuleGain = 4.0f;  // tanh(4 x 0.5): a rule is about 0.02 off and 0.98 on

onnx::ModelProto BuildModel(const PolicySpec& spec) {
    constexpr int in = PolicyModelWriter::kInputSize, hidden = PolicyModelWriter::kHiddenSize,
                  out = PolicyModelWriter::kOutputSize;
    const auto& rules = Rules();
    const unsigned category = CategoryBit(spec.category);
    Uniform uniform(SeedFromId(spec.modelId));

    // First layer: the clipped features, then random units; the rest stays 0.
    std::vector<float> w0(static_cast<std::size_t>(hidden) * in, 0.0f);
    std::vector<float> b0(hidden, 0.0f);
    for (int f = 0; f < kFeatureCount; ++f) {
        for (int half = 0; half < 2; ++half) {
            const int unit = 2 * f + half;
            for (auto [input, weight] : kFeatures[f].inputs)
                w0[static_cast<std::size_t>(unit) * in + input] = weight;
            b0[unit] = kFeatures[f].bias - static_cast<float>(half);
        }
    }
    const float limit0 = std::sqrt(6.0f / static_cast<float>(in + kRandomUnits));
    for (int unit = kFirstRandom1; unit < kFirstRandom1 + kRandomUnits; ++unit)
        for (int input = 0; input < in; ++input)
            w0[static_cast<std::size_t>(unit) * in + input] = uniform(limit0);

    // Second layer: one unit per rule of this category, then random units
    // that read only the random units of the first layer.
    std::vector<float> w1(static_cast<std::size_t>(hidden) * hidden, 0.0f);
    std::vector<float> b1(hidden, 0.0f);
    std::vector<int> ruleUnit(rules.size(), -1);
    int nextUnit = 0;
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (!(rules[r].categories & category)) continue;
        const int unit = nextUnit++;
        assert(unit < kFirstRandom2 && "more rules than second-layer units");
        ruleUnit[r] = unit;
        float* row = w1.data() + static_cast<std::size_t>(unit) * hidden;
        float bias = -(static_cast<float>(rules[r].when.size()) - 0.5f);
        for (const Literal& literal : rules[r].when) {
            const float sign = literal.negated ? -1.0f : 1.0f;
            if (literal.negated) bias += 1.0f;
            for (int f : literal.features) {
                row[2 * f] += sign;
                row[2 * f + 1] -= sign;
            }
        }
        for (int c = 0; c < hidden; ++c) row[c] *= kRuleGain;
        b1[unit] = bias * kRuleGain;
    }
    const float limit1 = std::sqrt(6.0f / static_cast<float>(2 * kRandomUnits));
    for (int unit = kFirstRandom2; unit < hidden; ++unit)
        for (int c = kFirstRandom1; c < kFirstRandom1 + kRandomUnits; ++c)
            w1[static_cast<std::size_t>(unit) * hidden + c] = uniform(limit1);

    // Output: base, category lift and jitter in the bias; each rule adds its
    // lift times (tanh + 1) / 2, i.e. lift / 2 on the unit and lift / 2 in the bias.
    const auto favoured = PolicyModelWriter::FavouredActions(spec.category);
    std::vector<float> w2(static_cast<std::size_t>(out) * hidden, 0.0f);
    std::vector<float> b2(out, 0.0f);
    constexpr float scale = PolicyModelWriter::kOutputScale;
    for (int i = 0; i < out; ++i) {
        const std::string_view name = kActionOrder[i];
        const bool isFavoured = std::find(favoured.begin(), favoured.end(), name) != favoured.end();
        b2[i] = (BaseScore(name) + (isFavoured ? PolicyModelWriter::kFavouredBias : 0.0f) +
                 uniform(PolicyModelWriter::kBiasJitter)) *
                scale;
        float* row = w2.data() + static_cast<std::size_t>(i) * hidden;
        float l1 = 0.0f;
        for (int c = kFirstRandom2; c < hidden; ++c) l1 += std::fabs(row[c] = uniform(1.0f));
        for (int c = kFirstRandom2; c < hidden; ++c) row[c] *= PolicyModelWriter::kNoiseL1 / l1 * scale;
    }
    for (std::size_t r = 0; r < rules.size(); ++r) {
        if (ruleUnit[r] < 0) continue;
        for (auto [name, lift] : rules[r].lifts) {
            const int i = ActionIndex(name);
            assert(i >= 0 && "a rule names an unknown action");
            w2[static_cast<std::size_t>(i) * hidden + ruleUnit[r]] += 0.5f * lift * scale;
            b2[i] += 0.5f * lift * scale;
        }
    }

    onnx::ModelProto model;
    model.set_ir_version(8);
    model.set_producer_name("tarn_assetgen");
    model.add_opset_import()->set_version(13);
    auto& graph = *model.mutable_graph();
    graph.set_name(spec.modelId);
    SetFloatVector(graph.add_input(), "obs_0", in);
    AddInitializer(graph, "dense0.weight", {hidden, in}, w0);
    AddInitializer(graph, "dense0.bias", {hidden}, b0);
    AddInitializer(graph, "dense1.weight", {hidden, hidden}, w1);
    AddInitializer(graph, "dense1.bias", {hidden}, b1);
    AddInitializer(graph, "action.weight", {out, hidden}, w2);
    AddInitializer(graph, "action.bias", {out}, b2);
    AddNode(graph, "Gemm", {"obs_0", "dense0.weight", "dense0.bias"}, "dense0");
    AddNode(graph, "Relu", {"dense0"}, "hidden0");
    AddNode(graph, "Gemm", {"hidden0", "dense1.weight", "dense1.bias"}, "dense1");
    AddNode(graph, "Tanh", {"dense1"}, "hidden1");
    AddNode(graph, "Gemm", {"hidden1", "action.weight", "action.bias"}, "continuous_actions");
    SetFloatVector(graph.add_output(), "continuous_actions", out);
    return model;
}

}  // namespace

const std::array<std::string_view, PolicyModelWriter::kOutputSize>& PolicyModelWriter::ActionOrder() {
    return kActionOrder;
}

std::vector<std::string_view> PolicyModelWriter::FavouredActions(PolicyCategory category) {
    switch (category) {
        case PolicyCategory::Attack:
            return {std::begin(kAttack), std::end(kAttack)};
        case PolicyCategory::Defence:
            return {std::begin(kDefence), std::end(kDefence)};
        case PolicyCategory::Teamwork:
            return {std::begin(kTeamwork), std::end(kTeamwork)};
    }
    return {};
}

PolicyModelWriter::PolicyModelWriter(std::filesystem::path modelsFolder) : _folder(std::move(modelsFolder)) {}

bool PolicyModelWriter::Write(const PolicySpec& spec) {
    if (!IsPlainFileName(spec.modelId)) {
        _error = "model id '" + spec.modelId + "' is not a plain file name";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec) {
        _error = "cannot create " + _folder.string() + ": " + ec.message();
        return false;
    }
    const std::string bytes = BuildModel(spec).SerializeAsString();
    const auto target = _folder / (spec.modelId + ".onnx");
    const auto temp = _folder / (spec.modelId + ".onnx.tmp");
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            _error = "cannot write " + temp.string();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        _error = "cannot write " + target.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool PolicyModelWriter::WriteAll(const std::vector<PolicySpec>& specs) {
    for (const auto& spec : specs)
        if (!Write(spec)) return false;
    return true;
}

}  // namespace TARN::AssetGen
