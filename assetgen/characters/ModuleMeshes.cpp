/*
 * Builds the body parts a character rig can wear as triangle meshes, computed from formulas and
 * the bone offsets of the skeleton table. BuildAllModules walks a table of module kinds, makes an
 * empty mesh for each number, wraps it in a Builder and hands that to the kind's build function.
 * The build function turns the number into a style by division and remainder, then places
 * ellipsoids, tubes and boxes at model-space bone positions and ties them to a bone index. The
 * shapes append to the mesh's parallel vertex arrays and its index list, so a Builder must be done
 * before its mesh is moved out.
 */
#include "assetgen/characters/ModuleMeshes.h"

#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>

#include "assetgen/characters/HumanoidSkeleton.h"

namespace TARN::AssetGen {
namespace {

constexpr float kPi = 3.14159265f;

// Adds the bone's own offset and those of its ancestors until a negative parent ends the chain. A
// plain sum is enough because the bind pose has no rotations. A negative index from the lookup
// skips the loop and gives the origin.
glm::vec3 BoneModelPosition(std::string_view name) {
    int i = FindHumanoidBone(name);
    glm::vec3 p(0.0f);
    while (i >= 0) {
        const auto& b = kHumanoidBones[static_cast<std::size_t>(i)];
        p += glm::vec3(b.x, b.y, b.z);
        i = b.parent;
    }
    return p;
}

// The result is stored in the mesh unchecked, so the name has to exist in the skeleton table: a
// negative index would wrap in the cast, -1 becoming 65535.
std::uint16_t Joint(std::string_view name) {
    return static_cast<std::uint16_t>(FindHumanoidBone(name));
}

// Appends primitives to one module mesh; every primitive follows one bone.
class Builder {
public:
    // Low detail cuts an ellipsoid from 15 * 10 = 150 vertices to 9 * 6 = 54 and a tube's ring
    // from 14 segments to 8. Boxes cost the same in both.
    Builder(ModuleMesh& mesh, bool lowDetail)
        : _m(mesh), _slices(lowDetail ? 8 : 14), _stacks(lowDetail ? 5 : 9) {}

    // An ellipsoid, or the part of it between latitudes `fromLat` and `toLat`
    // (radians, -pi/2 at the bottom). UVs wrap around the vertical axis.
    void Ellipsoid(glm::vec3 c, glm::vec3 r, Region region, std::uint16_t joint, float fromLat = -kPi / 2,
                   float toLat = kPi / 2) {
        // Indices count from the start of the whole mesh, so the position of the first new vertex
        // has to be noted before the loops append.
        const auto base = static_cast<std::uint32_t>(_m.positions.size());
        for (int j = 0; j <= _stacks; ++j) {
            const float lat =
                fromLat + (toLat - fromLat) * static_cast<float>(j) / static_cast<float>(_stacks);
            // Both loops include their end value. The last column lies on the first one in space
            // but carries u = 1 instead of 0, so the texture does not run backwards across the
            // seam.
            for (int i = 0; i <= _slices; ++i) {
                const float lon = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(_slices);
                const glm::vec3 unit(std::cos(lat) * std::sin(lon), std::sin(lat),
                                     std::cos(lat) * std::cos(lon));
                // Dividing by the radii, not multiplying, gives the surface normal of a stretched
                // sphere, and it means that no radius may be zero. v follows the absolute
                // latitude, so a partial ellipsoid keeps the texture height of a full one:
                // latitude 0 gives 0.5 and pi/2 gives 1.
                Vertex(c + unit * r, glm::normalize(unit / r),
                       {static_cast<float>(i) / static_cast<float>(_slices), 0.5f + lat / kPi}, region,
                       joint);
            }
        }
        Grid(base, _slices + 1, _stacks);
    }

    // A tapered tube from `a` (radius ra) to `b` (radius rb), capped at both ends.
    void Tube(glm::vec3 a, glm::vec3 b, float ra, float rb, Region region, std::uint16_t joint) {
        // The two end points must differ, since a zero-length axis cannot be normalised.
        const glm::vec3 axis = glm::normalize(b - a);
        // The helper must not be nearly parallel to the axis or the cross product vanishes, so
        // close to vertical tubes take x instead of y. u and v then span the plane across the
        // tube.
        const glm::vec3 helper = std::abs(axis.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
        const glm::vec3 v = glm::cross(axis, u);
        const auto base = static_cast<std::uint32_t>(_m.positions.size());
        for (int j = 0; j <= 1; ++j) {
            const glm::vec3 centre = j == 0 ? a : b;
            const float r = j == 0 ? ra : rb;
            for (int i = 0; i <= _slices; ++i) {
                const float ang = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(_slices);
                const glm::vec3 dir = u * std::cos(ang) + v * std::sin(ang);
                Vertex(centre + dir * r, dir, {static_cast<float>(i) / static_cast<float>(_slices), float(j)},
                       region, joint);
            }
        }
        Grid(base, _slices + 1, 1);
        // The caps add vertices of their own, because a rim vertex cannot hold both the side's
        // outward normal and the cap's flat one.
        Cap(a, -axis, u, v, ra, region, joint);
        Cap(b, axis, u, v, rb, region, joint);
    }

    // An axis-aligned box with flat faces.
    void Box(glm::vec3 c, glm::vec3 h, Region region, std::uint16_t joint) {
        static const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                             {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
        // Each face gets its own four vertices, 24 in all, so that the edges stay hard.
        for (const glm::vec3& n : normals) {
            // t has to lie in the face, which is why the two y faces use x here.
            const glm::vec3 t = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
            const glm::vec3 s = glm::cross(n, t);
            const auto base = static_cast<std::uint32_t>(_m.positions.size());
            for (int k = 0; k < 4; ++k) {
                // k = 0 to 3 walks round the face: (-1,-1), (1,-1), (1,1), (-1,1). The two
                // triangles below depend on that order, as they share the diagonal from corner 0
                // to corner 2.
                const float a = (k == 1 || k == 2) ? 1.0f : -1.0f;
                const float b = (k >= 2) ? 1.0f : -1.0f;
                // h holds half extents. n, s and t each lie along one axis, so the componentwise
                // product scales each of them by its own half extent.
                Vertex(c + (n + s * a + t * b) * h, n, {(a + 1) * 0.5f, (b + 1) * 0.5f}, region, joint);
            }
            _m.indices.insert(_m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }

private:
    // Shapes add their vertices through here, which keeps the five arrays the same length.
    // WriteModulesGlb takes the count from positions and reads the other arrays by it.
    void Vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv, Region region, std::uint16_t joint) {
        _m.positions.push_back(p);
        _m.normals.push_back(n);
        _m.uvs.push_back(uv);
        _m.regions.push_back(static_cast<std::uint8_t>(region));
        _m.joints.push_back(joint);
    }
    // columns counts the vertices in a row, while rows counts the bands between rows, so rows + 1
    // vertex rows must already stand at base. With 9 columns the first cell joins vertices 0, 9, 1
    // and 1, 9, 10.
    void Grid(std::uint32_t base, int columns, int rows) {
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i + 1 < columns; ++i) {
                const std::uint32_t a = base + static_cast<std::uint32_t>(j * columns + i);
                const std::uint32_t b = a + static_cast<std::uint32_t>(columns);
                _m.indices.insert(_m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
            }
    }
    void Cap(glm::vec3 c, glm::vec3 n, glm::vec3 u, glm::vec3 v, float r, Region region,
             std::uint16_t joint) {
        const auto centre = static_cast<std::uint32_t>(_m.positions.size());
        Vertex(c, n, {0.5f, 0.5f}, region, joint);
        for (int i = 0; i < _slices; ++i) {
            const float ang = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(_slices);
            Vertex(c + (u * std::cos(ang) + v * std::sin(ang)) * r, n, {0.5f, 0.5f}, region, joint);
        }
        for (int i = 0; i < _slices; ++i) {
            const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
            // The fan closes by wrapping to the first rim vertex: with 8 slices, i = 7 pairs rim
            // vertex 7 with 0. No seam column is needed, as the whole cap uses one UV.
            const std::uint32_t b = centre + 1 + static_cast<std::uint32_t>((i + 1) % _slices);
            _m.indices.insert(_m.indices.end(), {centre, a, b});
        }
    }

    // Not owned; the mesh must outlive the builder.
    ModuleMesh& _m;
    int _slices;
    int _stacks;
};

// Head centre: a little above the head bone.
glm::vec3 HeadCentre() {
    return BoneModelPosition("Body_Head_Ctrl") + glm::vec3(0, 0.13f, 0);
}
// Sets how far forward the eyes sit. BuildEyes is not told which head the eyes will be worn with,
// so it uses this one depth for all head shapes.
constexpr float kHeadRadius = 0.14f;

void BuildHead(Builder& b, int n) {
    static const glm::vec3 shapes[ModuleCounts::kHead] = {
        {0.14f, 0.15f, 0.14f}, {0.13f, 0.17f, 0.13f}, {0.16f, 0.14f, 0.14f}, {0.14f, 0.14f, 0.15f}};
    // Numbers count from 1, so n = 1 picks the first shape; the remainder keeps larger numbers
    // inside the table.
    const glm::vec3 r = shapes[(n - 1) % ModuleCounts::kHead];
    const auto head = Joint("Body_Head_Ctrl");
    b.Ellipsoid(HeadCentre(), r, Region::Skin, head);
    // Hair over the crown, slightly larger so it sits on the skin.
    b.Ellipsoid(HeadCentre() + glm::vec3(0, 0.01f, -0.01f), r * 1.06f, Region::Hair, head, 0.15f, kPi / 2);
    // A small bump on the face, placed by the depth of the chosen shape: 0.14 * 0.95 = 0.133
    // forward for the first one, just inside the skin.
    b.Ellipsoid(HeadCentre() + glm::vec3(0, -0.01f, r.z * 0.95f), {0.025f, 0.03f, 0.03f}, Region::Skin, head);
    // The tube follows the Neck bone, not the head. Its upper end is 0.08 below the head's centre,
    // inside all four shapes, which hides the joint between the two.
    b.Tube(BoneModelPosition("Neck"), BoneModelPosition("Body_Head_Ctrl") + glm::vec3(0, 0.05f, 0), 0.055f,
           0.05f, Region::Skin, Joint("Neck"));
}

void BuildEyes(Builder& b, int n) {
    const int k = (n - 1) % ModuleCounts::kEyes;
    // k runs from 0 to 4 and drives several things at once: spacing grows from 0.045 to 0.069,
    // size cycles through 0.028, 0.032 and 0.036, k = 2 flattens the eye and k = 4 makes it a box.
    const float spacing = 0.045f + 0.006f * static_cast<float>(k);
    const float size = 0.028f + 0.004f * static_cast<float>(k % 3);
    const auto head = Joint("Body_Head_Ctrl");
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec3 c = HeadCentre() + glm::vec3(side * spacing, 0.03f, kHeadRadius * 0.9f);
        if (k == 4)
            b.Box(c, {size, size * 0.6f, 0.012f}, Region::Detail1, head);
        else
            b.Ellipsoid(c, {size, size * (k == 2 ? 0.6f : 1.0f), 0.018f}, Region::Detail1, head);
        // This reaches 0.014 + 0.01 = 0.024 forward of the eye's centre, past the eye's own depth
        // of at most 0.018, so it shows in front.
        b.Ellipsoid(c + glm::vec3(0, 0, 0.014f), {size * 0.45f, size * 0.45f, 0.01f}, Region::Detail2, head);
    }
}

void BuildTopper(Builder& b, int n) {
    // Five styles in six sizes make up the 30 numbers: n = 8 gives style 2 at scale 1.06, and n =
    // 30 gives style 4 at scale 1.3.
    const int style = (n - 1) % 5;
    const float scale = 1.0f + 0.06f * static_cast<float>((n - 1) / 5);
    const auto head = Joint("Body_Head_Ctrl");
    const glm::vec3 crown = HeadCentre() + glm::vec3(0, 0.06f, 0);
    switch (style) {
        case 0:  // cap with a peak
            // Latitudes from 0 up make a dome that is open below, where the head fills it.
            b.Ellipsoid(crown, glm::vec3(0.155f, 0.12f, 0.155f) * scale, Region::TopperPrimary, head, 0.0f,
                        kPi / 2);
            b.Box(crown + glm::vec3(0, 0.0f, 0.18f * scale), glm::vec3(0.1f, 0.01f, 0.07f) * scale,
                  Region::TopperSecondary, head);
            break;
        case 1:  // beanie with a bobble
            b.Ellipsoid(crown, glm::vec3(0.155f, 0.16f, 0.155f) * scale, Region::TopperPrimary, head, 0.0f,
                        kPi / 2);
            b.Ellipsoid(crown + glm::vec3(0, 0.17f * scale, 0), glm::vec3(0.045f) * scale,
                        Region::TopperSecondary, head);
            break;
        case 2:  // cone
            b.Tube(crown, crown + glm::vec3(0, 0.32f * scale, 0), 0.15f * scale, 0.01f, Region::TopperPrimary,
                   head);
            b.Tube(crown, crown + glm::vec3(0, 0.03f, 0), 0.16f * scale, 0.16f * scale,
                   Region::TopperSecondary, head);
            break;
        case 3:  // top hat
            b.Tube(crown, crown + glm::vec3(0, 0.02f, 0), 0.24f * scale, 0.24f * scale,
                   Region::TopperSecondary, head);
            b.Tube(crown, crown + glm::vec3(0, 0.24f * scale, 0), 0.13f * scale, 0.14f * scale,
                   Region::TopperPrimary, head);
            break;
        default:  // headphones
            // Two straight bars meet above the head. Their lower ends stay 0.16 to each side at
            // every scale, near the cups, which are placed from the head's centre and not from the
            // crown.
            b.Tube(crown + glm::vec3(-0.16f, -0.08f, 0), crown + glm::vec3(0, 0.11f * scale, 0), 0.02f, 0.02f,
                   Region::TopperPrimary, head);
            b.Tube(crown + glm::vec3(0.16f, -0.08f, 0), crown + glm::vec3(0, 0.11f * scale, 0), 0.02f, 0.02f,
                   Region::TopperPrimary, head);
            for (float side : {-1.0f, 1.0f})
                b.Ellipsoid(HeadCentre() + glm::vec3(side * 0.15f, 0, 0),
                            glm::vec3(0.03f, 0.06f, 0.06f) * scale, Region::TopperSecondary, head);
            break;
    }
}

// Builds the torso together with both arms and hands, bare skin included, since the sleeve style
// decides how much of the arm is cloth.
void BuildTop(Builder& b, int n) {
    const int sleeves = (n - 1) % 3;  // 0 short, 1 long, 2 none
    // Sleeves change with every number and trim with every third: n = 8 gives sleeves 1 and trim
    // 2. Trim acts through its remainders by 2 and by 4, so the shapes repeat every 12 numbers.
    const int trim = ((n - 1) / 3) % 10;
    const glm::vec3 spine = BoneModelPosition("Spine"), chest = BoneModelPosition("Chest");
    const float bulk = 1.0f + 0.03f * static_cast<float>(trim % 4);
    b.Ellipsoid(chest + glm::vec3(0, 0.06f, 0), glm::vec3(0.21f, 0.2f, 0.13f) * bulk, Region::TopPrimary,
                Joint("Chest"));
    b.Ellipsoid(spine + glm::vec3(0, 0.04f, 0), glm::vec3(0.18f, 0.16f, 0.12f) * bulk, Region::TopPrimary,
                Joint("Spine"));
    // A band across the chest or a collar, by trim.
    if (trim % 2 == 0)
        b.Ellipsoid(chest + glm::vec3(0, 0.04f, 0), glm::vec3(0.215f, 0.04f, 0.135f) * bulk,
                    Region::TopSecondary, Joint("Chest"));
    else
        b.Tube(chest + glm::vec3(0, 0.2f, 0), chest + glm::vec3(0, 0.25f, 0), 0.075f, 0.065f,
               Region::TopSecondary, Joint("Chest"));
    for (const char* side : {"L", "R"}) {
        const std::string s(side);
        const glm::vec3 shoulder = BoneModelPosition("UpperArm_" + s),
                        elbow = BoneModelPosition("LowerArm_" + s), wrist = BoneModelPosition("Hand_" + s);
        const Region upper = sleeves == 2 ? Region::Skin : Region::TopPrimary;
        const Region lower = sleeves == 1 ? Region::TopPrimary : Region::Skin;
        b.Ellipsoid(shoulder, glm::vec3(0.07f), upper, Joint("UpperArm_" + s));
        b.Tube(shoulder, elbow, 0.06f, 0.05f, upper, Joint("UpperArm_" + s));
        b.Tube(elbow, wrist, 0.05f, 0.04f, lower, Joint("LowerArm_" + s));
        // The cuff covers the last tenth of the segment where the sleeve ends: the upper arm when
        // short, the forearm when long. It is bound to that segment's bone so that it stays on the
        // sleeve when the elbow bends, and its radius is slightly larger than the arm's there.
        if (sleeves != 2)
            b.Tube(sleeves == 0 ? elbow + (shoulder - elbow) * 0.1f : wrist + (elbow - wrist) * 0.1f,
                   sleeves == 0 ? elbow : wrist, sleeves == 0 ? 0.055f : 0.045f,
                   sleeves == 0 ? 0.055f : 0.045f, Region::TopSecondary,
                   Joint(sleeves == 0 ? "UpperArm_" + s : "LowerArm_" + s));
        b.Ellipsoid(wrist + glm::vec3(0, -0.05f, 0), {0.045f, 0.06f, 0.04f}, Region::Skin,
                    Joint("Hand_" + s));
    }
}

void BuildBottom(Builder& b, int n) {
    const int length = (n - 1) % 3;  // 0 shorts, 1 long trousers, 2 three-quarter
    // Length and stripe combine to six shapes, which then repeat: n = 7 gives the same as n = 1.
    const int stripe = ((n - 1) / 3) % 2;
    const glm::vec3 hips = BoneModelPosition("Hips");
    b.Ellipsoid(hips + glm::vec3(0, -0.02f, 0), {0.19f, 0.13f, 0.12f}, Region::BottomPrimary, Joint("Hips"));
    b.Tube(hips + glm::vec3(0, 0.06f, 0), hips + glm::vec3(0, 0.1f, 0), 0.175f, 0.175f,
           Region::BottomSecondary, Joint("Hips"));
    for (const char* side : {"L", "R"}) {
        const std::string s(side);
        const glm::vec3 hip = BoneModelPosition("UpperLeg_" + s), knee = BoneModelPosition("LowerLeg_" + s),
                        ankle = BoneModelPosition("Foot_" + s);
        b.Tube(hip, knee, 0.085f, 0.065f, Region::BottomPrimary, Joint("UpperLeg_" + s));
        // The stripe spans 75% to 95% of the thigh and has to be wider than it to show. At 75% the
        // thigh's radius is 0.085 - 0.75 * 0.02 = 0.07, against 0.088 here.
        if (stripe)
            b.Tube(hip + (knee - hip) * 0.75f, knee + (hip - knee) * 0.05f, 0.088f, 0.07f,
                   Region::BottomSecondary, Joint("UpperLeg_" + s));
        // Matters for the three-quarter length, where cloth covers the first 60% of the shin and
        // skin the rest.
        const glm::vec3 cut = length == 2 ? knee + (ankle - knee) * 0.6f : knee;
        if (length == 0) {
            b.Tube(knee, ankle, 0.06f, 0.045f, Region::Skin, Joint("LowerLeg_" + s));
        } else {
            b.Tube(knee, length == 1 ? ankle : cut, 0.066f, 0.05f, Region::BottomPrimary,
                   Joint("LowerLeg_" + s));
            if (length == 2) b.Tube(cut, ankle, 0.05f, 0.045f, Region::Skin, Joint("LowerLeg_" + s));
        }
    }
}

void BuildFootwear(Builder& b, int n) {
    const int style = (n - 1) % 3;  // trainers, boots, slim
    // Box takes half extents, so this is half the sole's length: 0.24 in full for n = 1 and 0.30
    // for n = 10.
    const float length = 0.12f + 0.01f * static_cast<float>(((n - 1) / 3) % 4);
    for (const char* side : {"L", "R"}) {
        const std::string s(side);
        const glm::vec3 ankle = BoneModelPosition("Foot_" + s);
        const auto foot = Joint("Foot_" + s);
        const float height = style == 1 ? 0.09f : 0.05f;
        const float width = style == 2 ? 0.045f : 0.055f;
        // The sole's height is absolute, from y = 0 to 0.03, so it stands on the ground whatever
        // the ankle's height; x and z follow the ankle.
        b.Box({ankle.x, 0.015f, ankle.z + 0.04f}, {width, 0.015f, length}, Region::FootwearSecondary, foot);
        // Starts at the sole's top, 0.03, and is inset in width and length so that the sole shows
        // as a rim.
        b.Box({ankle.x, 0.03f + height * 0.5f, ankle.z + 0.03f},
              {width * 0.95f, height * 0.5f, length * 0.9f}, Region::FootwearPrimary, foot);
    }
}

}  // namespace

std::string ModuleName(const char* type, int number) {
    char text[64];
    // BuildRigTemplate recognises the first module of a type by the _01 ending made here. Text
    // beyond 63 characters would be cut off.
    std::snprintf(text, sizeof text, "%s_%02d", type, number);
    return text;
}

std::vector<ModuleMesh> BuildAllModules(bool lowDetail) {
    struct Kind {
        const char* type;
        int count;
        void (*build)(Builder&, int);
    };
    // This order becomes the order of the returned meshes, and so of the glTF meshes and the
    // template's objects: 30 + 4 + 5 + 30 + 30 + 30 = 129 in all.
    static const Kind kinds[] = {
        {"Topper", ModuleCounts::kTopper, BuildTopper}, {"Head", ModuleCounts::kHead, BuildHead},
        {"Eyes", ModuleCounts::kEyes, BuildEyes},       {"Top", ModuleCounts::kTop, BuildTop},
        {"Bottom", ModuleCounts::kBottom, BuildBottom}, {"Footwear", ModuleCounts::kFootwear, BuildFootwear}};
    std::vector<ModuleMesh> out;
    for (const Kind& kind : kinds)
        for (int n = 1; n <= kind.count; ++n) {
            ModuleMesh mesh;
            mesh.name = ModuleName(kind.type, n);
            Builder builder(mesh, lowDetail);
            kind.build(builder, n);
            out.push_back(std::move(mesh));
        }
    return out;
}

}  // namespace TARN::AssetGen
