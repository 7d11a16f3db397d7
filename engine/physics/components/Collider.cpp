/*
 * Carries collider edits to the PhysicsSystem and answers world bounds from a cache. Shape edits
 * go through ShapeChanged, which marks the shape dirty and moves the revision on before notifying;
 * trigger and material edits only notify, since neither affects the bounds. Enabling registers the
 * collider, while disabling or destroying unregisters it.
 */
#include "engine/physics/components/Collider.h"

#include <algorithm>
#include <array>

#include "engine/kernel/GameObject.h"
#include "engine/physics/components/PhysicsSystem.h"

template <>
struct Engine::EnumNames<Engine::Physics::MaterialCombine> {
    static const std::vector<std::pair<Engine::Physics::MaterialCombine, std::string_view>>& Get() {
        using M = Engine::Physics::MaterialCombine;
        static const std::vector<std::pair<M, std::string_view>> names{{M::Average, "Average"},
                                                                       {M::Minimum, "Minimum"},
                                                                       {M::Multiply, "Multiply"},
                                                                       {M::Maximum, "Maximum"}};
        return names;
    }
};

namespace Engine {

namespace {

// The material as templates write it: a nested object of its own fields.
struct MaterialFields {
    float friction = 0.0f;
    float bounciness = 0.0f;
    Physics::MaterialCombine frictionCombine = Physics::MaterialCombine::Average;
    Physics::MaterialCombine bounceCombine = Physics::MaterialCombine::Average;

    static MaterialFields From(const Physics::PhysicsMaterial& m) {
        return {m.friction, m.bounciness, m.frictionCombine, m.bounceCombine};
    }
    Physics::PhysicsMaterial ToMaterial() const {
        return {friction, bounciness, frictionCombine, bounceCombine};
    }
    static void DescribeFields(auto& t) {
        t.Field("friction", &MaterialFields::friction)
            .Field("bounciness", &MaterialFields::bounciness)
            .Field("frictionCombine", &MaterialFields::frictionCombine)
            .Field("bounceCombine", &MaterialFields::bounceCombine);
    }
};

}  // namespace

void Collider::ReadMaterial(Collider& c, const Json& json, ReadContext& ctx) {
    // Starts from the current material, so a field the read leaves untouched keeps its value.
    MaterialFields fields = MaterialFields::From(c._material);
    ctx.PushPath("material");
    FieldCodec<MaterialFields>::Read(json, fields, ctx);
    ctx.PopPath();
    // Goes through SetMaterial rather than assigning the field, so the PhysicsSystem hears of the
    // change.
    c.SetMaterial(fields.ToMaterial());
}

Json Collider::WriteMaterial(const Collider& c, WriteContext& ctx) {
    return FieldCodec<MaterialFields>::Write(MaterialFields::From(c._material), ctx);
}

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    PhysicsSystem::ColliderChanged(this);
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetMaterial(const Physics::PhysicsMaterial& material) {
    _material = material;
    PhysicsSystem::ColliderChanged(this);
}

void Collider::ShapeChanged() {
    _shapeDirty = true;
    // Outdates the box cached by GetBounds even when the Transform has not moved.
    ++_shapeRevision;
    PhysicsSystem::ColliderChanged(this);
}

Bounds Collider::GetBounds() const {
    const Transform* t = GetTransform();
    if (!t) return {};
    const std::uint64_t version = t->WorldVersion();
    // The cache holds only if both the pose and the shape match; version 0 never counts as a
    // match, so it forces a rebuild.
    if (version != 0 && version == _boundsWorldVersion && _shapeRevision == _boundsShapeRevision) return _bounds;
    // The scale is already worked into this shape, so the corners below need only rotation and
    // position.
    const Physics::ColliderShape shape = MakeShape(t->GetLossyScale());
    glm::vec3 lo(0.0f), hi(0.0f);
    switch (shape.type) {
        case Physics::ShapeType::Sphere:
            lo = glm::vec3(-shape.radius);
            hi = glm::vec3(shape.radius);
            break;
        case Physics::ShapeType::Capsule: {
            glm::vec3 half(shape.radius);
            // Half the tip-to-tip height, but never less than the radius: radius 0.5 with height 2
            // gives 1, with height 0.6 gives 0.5, a sphere's box.
            half[static_cast<int>(shape.axis)] = std::max(shape.radius, shape.height * 0.5f);
            lo = -half;
            hi = half;
            break;
        }
        case Physics::ShapeType::Box:
            lo = -shape.size * 0.5f;
            hi = shape.size * 0.5f;
            break;
        case Physics::ShapeType::Mesh:
            // Seeding from a real vertex keeps the local origin out of the box when the mesh lies
            // away from it. With no vertices the box shrinks to the center point.
            if (!shape.vertices.empty()) lo = hi = shape.vertices.front();
            for (const glm::vec3& v : shape.vertices) {
                lo = glm::min(lo, v);
                hi = glm::max(hi, v);
            }
            break;
    }
    lo += shape.center;
    hi += shape.center;
    // The eight corners of the local box, turned and placed in the world.
    const glm::quat rotation = t->GetRotation();
    const glm::vec3 position = t->GetPosition();
    glm::vec3 worldLo(0.0f), worldHi(0.0f);
    // The result encloses the turned local box, so it can be looser than the shape: a sphere of
    // radius 1 turned 45 degrees about Y reaches about 1.41 along x and z.
    for (int i = 0; i < 8; ++i) {
        // Each bit of i chooses one axis's side: i = 5 (binary 101) takes hi.x, lo.y, hi.z.
        const glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        const glm::vec3 w = position + rotation * corner;
        // The first corner replaces the zero start value, which would otherwise stretch the box to
        // the world origin.
        worldLo = i == 0 ? w : glm::min(worldLo, w);
        worldHi = i == 0 ? w : glm::max(worldHi, w);
    }
    _bounds = Bounds::FromMinMax(worldLo, worldHi);
    _boundsWorldVersion = t->WorldVersion();
    _boundsShapeRevision = _shapeRevision;
    return _bounds;
}

void Collider::OnEnable() {
    PhysicsSystem::Register(this);
}
void Collider::OnDisable() {
    PhysicsSystem::Unregister(this);
}
void Collider::OnDestroy() {
    PhysicsSystem::Unregister(this);
}

}  // namespace Engine
