// The widgets' coloured pictures. Identity lives in the colour here (a gold
// badge is gold), unlike the white Common sprites that images tint.
#include <algorithm>
#include <cmath>

#include "assetgen/ui/SpriteAtlasWriter.h"

namespace TARN::AssetGen {
namespace {

using RGBA = std::array<float, 4>;

// Turns a signed distance in pixels, negative inside the shape, into an opacity with a soft edge
// one pixel wide. A distance of -0.5 or less gives 1, 0 gives 0.5, and 0.5 or more gives 0.
// Distances in other units must be scaled to pixels first, or the edge gets blurred or jagged.
float Cover(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Blends alpha along with the colour, which is why the cut-out shapes below set c[3] themselves
// after their last Mix. t is not clamped: 0 gives a, 1 gives b, and a value outside that range
// would overshoot.
RGBA Mix(RGBA a, RGBA b, float t) {
    RGBA out{};
    for (int k = 0; k < 4; ++k) out[k] = a[k] + (b[k] - a[k]) * t;
    return out;
}

// A shield: a rounded top and a point at the bottom, with a lighter rim.
SpriteSpec Shield(std::string name, RGBA body, int size = 64) {
    // The size is captured by value because the shade function is called after this function has
    // returned.
    return {std::move(name), size, size, 0, [body, size](float x, float y) {
                // The shape is laid out on a 64-unit grid and scaled, so a 32-pixel shield has s =
                // 0.5 and pixel 16 maps to unit 32, the middle.
                const float s = size / 64.0f;
                // The origin is at (32, 30) in grid units with v growing downwards. The sides are
                // then at x 8 and 56, the top at y 6 and the point at y 58, where v reaches 28.
                const float u = x / s - 32, v = y / s - 30;
                // Inside: between the sides, below the top and above the two edges of the point.
                const float d = std::max({std::abs(u) - 24, -v - 24, (v - 28 + std::abs(u) * 0.9f) * 0.75f});
                // d is in grid units, so multiplying by s brings it back to pixels and keeps the
                // outline one pixel soft at both sizes. The 0.75 in d does the same for the
                // slanted edges, whose slope of 0.9 makes the raw value grow about 1.35 times
                // faster than the true distance.
                const float a = Cover(d * s);
                const float rim = Cover((-d - 4) * s);  // 1 well inside
                const RGBA light = Mix(body, {1, 1, 1, 1}, 0.45f);
                RGBA c = Mix(light, body, rim);
                c[3] = a;
                return c;
            }};
}

// A round badge with an inner star of a second colour.
SpriteSpec StarDisc(std::string name, RGBA body, RGBA star) {
    return {std::move(name), 64, 64, 0, [body, star](float x, float y) {
                // dy is flipped so that up is positive. With atan2(dx, dy) the angle is then
                // measured from straight up, which puts one tip of the star at the top.
                const float dx = x - 32, dy = 32 - y;
                const float r = std::hypot(dx, dy);
                const float sector = 2.0f * 3.14159265f / 5.0f;
                // Folds the whole circle into one of five equal sectors, giving an angle from -36
                // to 36 degrees with 0 at a tip. For example 72 degrees becomes 108, then 36 after
                // fmod, then 0: the next tip. Taking abs first relies on the star being symmetric
                // left to right, and keeps fmod away from negative input.
                const float a = std::fmod(std::abs(std::atan2(dx, dy)) + sector / 2, sector) - sector / 2;
                // The star's radius falls in a straight line with the angle, from 20 pixels at a
                // tip to 8 in the notch halfway between two tips.
                const float edge = 8.0f + 12.0f * (1.0f - std::abs(a) / (sector / 2));
                RGBA c = Mix(body, star, Cover(r - edge));
                // The disc has a radius of 30 in a 64-pixel sprite, which leaves about two clear
                // pixels around it.
                c[3] = Cover(r - 30);
                return c;
            }};
}

// A rounded tag (nine-sliced) filled with a colour and a darker edge.
SpriteSpec Tag(std::string name, RGBA body) {
    // The border of 10 equals the corner radius, so slicing keeps the round corners whole and
    // stretches only the straight parts. Change the two together.
    return {std::move(name), 48, 24, 10, [body](float x, float y) {
                // Folds the tag into one quarter and measures from the centre of its corner
                // circle: both values are positive only in the corner, and reach 10 at the outer
                // sides.
                const float qx = std::abs(x - 24) - 24 + 10, qy = std::abs(y - 12) - 12 + 10;
                // Signed distance to a rounded rectangle. The first term handles the corners and
                // the second the inside. At the top middle (24, 0), qx is -14 and qy is 10, so d
                // is 10 + 0 - 10 = 0, on the edge; at the centre it is -12.
                const float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                                std::min(std::max(qx, qy), 0.0f) - 10;
                RGBA c = Mix(Mix(body, {0, 0, 0, 1}, 0.35f), body, Cover(-d - 2));
                // The straight sides lie on the sprite's own bounds, so a pixel centre half a
                // pixel inside has d = -0.5 and is fully opaque. Only the corners fade.
                c[3] = Cover(d);
                return c;
            }};
}

// A landscape picture: sky, stands and a pitch, tinted per arena.
SpriteSpec ArenaPicture(std::string name, RGBA sky, RGBA stands) {
    // Hard-edged bands from top to bottom, opaque throughout as long as the given colours are, so
    // no Cover is used.
    return {std::move(name), 96, 54, 0, [sky, stands](float x, float y) {
                // The sky pales towards the horizon but gets no more than halfway to white, as y
                // stays below 20 and is divided by 40.
                if (y < 20) return Mix(sky, RGBA{1, 1, 1, 1}, y / 40.0f);
                // The stands are a checkerboard of cells 4 pixels wide and 3 high. At (5, 21) the
                // cell numbers are 1 and 7, whose sum is even, so that cell takes the darker
                // shade.
                if (y < 32)
                    return ((static_cast<int>(x) / 4 + static_cast<int>(y) / 3) % 2)
                               ? stands
                               : Mix(stands, {0, 0, 0, 1}, 0.3f);
                // Eight mown stripes, each 12 pixels wide, across the 96-pixel width.
                const bool stripe = (static_cast<int>(x) / 12) % 2;
                const RGBA grass = stripe ? RGBA{0.18f, 0.55f, 0.22f, 1} : RGBA{0.22f, 0.62f, 0.26f, 1};
                // The halfway line is two pixels wide: the pixel centres 47.5 and 48.5 are both
                // within 0.8 of the middle.
                return std::abs(x - 48) < 0.8f ? RGBA{1, 1, 1, 1} : grass;
            }};
}

// A skill icon: a coloured disc with a white glyph made of strokes.
SpriteSpec SkillIcon(std::string name, RGBA body, int glyph) {
    return {std::move(name), 64, 64, 0, [body, glyph](float x, float y) {
                const float r = std::hypot(x - 32, y - 32);
                // Starts far away so that the first stroke always replaces it.
                float d = 1e9f;
                // Adds a stroke to the glyph by lowering d to the distance from this pixel to the
                // segment. Taking the minimum joins the strokes into one shape. The two ends must
                // differ, as the projection divides by the squared length.
                auto seg = [&](float ax, float ay, float bx, float by) {
                    const float dx = bx - ax, dy = by - ay;
                    // t is the nearest point along the segment, clamped to its ends, which gives
                    // the strokes round caps. For the stroke from (16, 32) to (48, 32), the pixel
                    // (50, 32) gives 1.06, clamped to 1, so its distance is 2.
                    const float t =
                        std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
                    d = std::min(d, std::hypot(x - ax - t * dx, y - ay - t * dy));
                };
                // The stroke ends are in sprite pixels with y downwards, so a smaller y is higher
                // up.
                switch (glyph) {
                    case 0:
                        seg(18, 40, 46, 24);
                        seg(46, 24, 38, 22);
                        seg(46, 24, 42, 32);
                        break;  // shot
                    case 1:
                        seg(16, 32, 48, 32);
                        seg(40, 24, 48, 32);
                        seg(40, 40, 48, 32);
                        break;  // pass
                    case 2:
                        seg(32, 16, 32, 48);
                        seg(20, 28, 44, 28);
                        break;  // block
                    // Also takes any number other than 0, 1 and 2, so an unknown glyph still draws
                    // something.
                    default:
                        seg(20, 44, 32, 18);
                        seg(32, 18, 44, 44);
                        seg(24, 34, 40, 34);
                        break;  // sprint
                }
                // Pixels within 4 of a segment turn white, so strokes are about 8 pixels thick.
                RGBA c = Mix(body, {1, 1, 1, 1}, Cover(d - 4));
                c[3] = Cover(r - 30);
                return c;
            }};
}

// A vertical gradient panel (season backgrounds and buttons), sliced.
SpriteSpec Backdrop(std::string name, RGBA topColour, RGBA bottomColour, int w, int h, int border) {
    // The captures are copies, since the shade function outlives the call. y is a float, so y / h
    // is not an integer division even though h is an int.
    return {std::move(name), w, h, border,
            [=](float, float y) { return Mix(topColour, bottomColour, y / h); }};
}

// Lists every sprite of the sheet. Names are a prefix plus a table key, and the prefix keeps equal
// keys apart, as in "TierGold" and "RankGold". The sprites cover about 215,000 of the 524,288
// pixels WriteWidgetAtlas asks for, so keep an eye on that sum when adding large ones.
std::vector<SpriteSpec> WidgetSpecs() {
    std::vector<SpriteSpec> specs;
    // Season tier badges, best first.
    const std::vector<std::pair<const char*, RGBA>> tiers = {
        {"First", {1.0f, 0.82f, 0.2f, 1}},   {"Second", {0.8f, 0.84f, 0.9f, 1}},
        {"Third", {0.85f, 0.55f, 0.3f, 1}},  {"VurAvur", {0.6f, 0.35f, 0.9f, 1}},
        {"Gold", {0.95f, 0.75f, 0.15f, 1}},  {"Silver", {0.7f, 0.74f, 0.8f, 1}},
        {"Bronze", {0.7f, 0.45f, 0.25f, 1}}, {"Participation", {0.35f, 0.55f, 0.75f, 1}}};
    for (const auto& [tier, colour] : tiers) specs.push_back(Shield(std::string("Tier") + tier, colour));
    for (const auto& [tier, colour] : tiers)
        specs.push_back(StarDisc(std::string("TierReward") + tier, colour, {1, 1, 1, 1}));
    // Rarity badges and tags.
    const std::vector<std::pair<const char*, RGBA>> rarities = {{"common", {0.6f, 0.62f, 0.65f, 1}},
                                                                {"elite", {0.25f, 0.7f, 0.35f, 1}},
                                                                {"rare", {0.2f, 0.5f, 0.95f, 1}},
                                                                {"legendary", {0.95f, 0.6f, 0.1f, 1}},
                                                                {"mythic", {0.85f, 0.2f, 0.55f, 1}}};
    // The badge's star is the rarity's own colour taken 60% of the way to white: a channel of 0.6
    // becomes 0.84.
    for (const auto& [rarity, colour] : rarities) {
        specs.push_back(
            StarDisc(std::string("RarityBadge_") + rarity, colour, Mix(colour, {1, 1, 1, 1}, 0.6f)));
        specs.push_back(Tag(std::string("RarityTag_") + rarity, colour));
    }
    // Global ranks: one shield per rank family and the leader's badge.
    const std::vector<std::pair<const char*, RGBA>> ranks = {
        {"Rookie", {0.5f, 0.5f, 0.5f, 1}},     {"Bronze", {0.72f, 0.45f, 0.25f, 1}},
        {"Silver", {0.72f, 0.76f, 0.82f, 1}},  {"Gold", {0.95f, 0.75f, 0.15f, 1}},
        {"Platinum", {0.5f, 0.85f, 0.85f, 1}}, {"Diamond", {0.45f, 0.65f, 1.0f, 1}},
        {"Champion", {0.9f, 0.25f, 0.3f, 1}}};
    for (const auto& [rank, colour] : ranks) {
        // The small and large shields come from the same shape, drawn at each size rather than
        // scaled from one picture.
        specs.push_back(Shield(std::string("Rank") + rank, colour, 32));
        specs.push_back(Shield(std::string("Rank") + rank + "Large", colour, 64));
    }
    specs.push_back(StarDisc("RankFirstPlace", {1.0f, 0.82f, 0.2f, 1}, {1, 1, 1, 1}));
    // Skill icons, one per skill family.
    specs.push_back(SkillIcon("SkillShot", {0.85f, 0.3f, 0.25f, 1}, 0));
    // The last argument picks the strokes in SkillIcon's switch and has to match the case there.
    specs.push_back(SkillIcon("SkillPass", {0.25f, 0.55f, 0.9f, 1}, 1));
    specs.push_back(SkillIcon("SkillBlock", {0.35f, 0.35f, 0.45f, 1}, 2));
    specs.push_back(SkillIcon("SkillSprint", {0.95f, 0.65f, 0.15f, 1}, 3));
    // The global season's look.
    specs.push_back(
        Backdrop("SeasonBackground", {0.1f, 0.16f, 0.32f, 1}, {0.05f, 0.06f, 0.12f, 1}, 16, 64, 0));
    specs.push_back(StarDisc("SeasonLogo", {0.12f, 0.2f, 0.45f, 1}, {1.0f, 0.8f, 0.25f, 1}));
    specs.push_back(StarDisc("SeasonLicenseLogo", {0.9f, 0.9f, 0.9f, 1}, {0.2f, 0.2f, 0.25f, 1}));
    specs.push_back(Backdrop("SeasonTransition", {0.2f, 0.1f, 0.35f, 1}, {0.05f, 0.02f, 0.1f, 1}, 16, 64, 0));
    // At 48 pixels with a border of 16, the sliced middle is also 16 pixels, so the gradient's top
    // and bottom thirds keep their height when the button is stretched.
    specs.push_back(
        Backdrop("SeasonLeagueButton", {0.98f, 0.78f, 0.25f, 1}, {0.85f, 0.5f, 0.1f, 1}, 48, 48, 16));
    // Pagination bullets and the mission fill colours.
    specs.push_back({"BulletOn", 24, 24, 0, [](float x, float y) {
                         return RGBA{1, 1, 1, Cover(std::hypot(x - 12, y - 12) - 10)};
                     }});
    // Same 24-pixel frame as BulletOn but a radius of 7 instead of 10, so swapping the two does
    // not move the layout.
    specs.push_back({"BulletOff", 24, 24, 0, [](float x, float y) {
                         const float r = std::hypot(x - 12, y - 12);
                         return RGBA{0.55f, 0.6f, 0.7f, Cover(r - 7)};
                     }});
    // The in-match action feed's entry backgrounds: the user's side, the opponent's.
    specs.push_back(Tag("FeedOwner", {0.13f, 0.36f, 0.78f, 1}));
    specs.push_back(Tag("FeedOpponent", {0.78f, 0.2f, 0.24f, 1}));
    // Skill levels 1 to 4: that many lit pips of four (the skill cards' level badge).
    for (int level = 1; level <= 4; ++level)
        specs.push_back({"SkillLevel" + std::to_string(level), 96, 24, 0, [level](float x, float y) {
                             // The sprite is four cells of 24 pixels, and this is the cell the
                             // pixel falls in, clamped to the four that exist.
                             const int pip = std::clamp(static_cast<int>(x / 24), 0, 3);
                             const float r = std::hypot(x - (pip * 24 + 12), y - 12);
                             RGBA c = pip < level ? RGBA{1, 1, 1, 1} : RGBA{0.35f, 0.38f, 0.48f, 1};
                             // Lit pips are larger as well as brighter, with a radius of 9 against
                             // 6. At level 2, x = 60 falls in pip 2, which is not below 2, so it
                             // is drawn small and grey.
                             c[3] = Cover(r - (pip < level ? 9.0f : 6.0f));
                             return c;
                         }});
    specs.push_back(Backdrop("FillOrange", {1.0f, 0.65f, 0.2f, 1}, {0.9f, 0.45f, 0.1f, 1}, 16, 16, 0));
    specs.push_back(Backdrop("FillGreen", {0.35f, 0.85f, 0.35f, 1}, {0.2f, 0.65f, 0.25f, 1}, 16, 16, 0));
    // The eight arena skins' pictures.
    const std::vector<std::pair<RGBA, RGBA>> arenas = {
        {{0.45f, 0.7f, 0.95f, 1}, {0.8f, 0.2f, 0.2f, 1}},  {{0.95f, 0.7f, 0.45f, 1}, {0.2f, 0.3f, 0.8f, 1}},
        {{0.3f, 0.35f, 0.6f, 1}, {0.9f, 0.8f, 0.2f, 1}},   {{0.6f, 0.85f, 0.95f, 1}, {0.2f, 0.6f, 0.3f, 1}},
        {{0.95f, 0.5f, 0.4f, 1}, {0.4f, 0.2f, 0.5f, 1}},   {{0.2f, 0.2f, 0.35f, 1}, {0.1f, 0.7f, 0.7f, 1}},
        {{0.85f, 0.85f, 0.9f, 1}, {0.5f, 0.5f, 0.55f, 1}}, {{0.55f, 0.4f, 0.8f, 1}, {0.95f, 0.5f, 0.15f, 1}}};
    // The names run from Arena_01 to Arena_08. The zero is fixed text, so a tenth entry would be
    // named Arena_010.
    for (std::size_t i = 0; i < arenas.size(); ++i)
        specs.push_back(ArenaPicture("Arena_0" + std::to_string(i + 1), arenas[i].first, arenas[i].second));
    return specs;
}

}  // namespace

// The sheet's size is fixed here, while its contents come from WidgetSpecs. The result and the
// error text are those of WriteAtlas.
bool WriteWidgetAtlas(const std::filesystem::path& contentFolder, std::string& error) {
    return WriteAtlas(contentFolder, "Widgets", 1024, 512, WidgetSpecs(), error);
}

}  // namespace TARN::AssetGen
