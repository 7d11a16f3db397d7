#pragma once
// Turns object trees into template JSON and back (the format is described in
// Resources.h). Templates are built in two passes: every object and component
// first, then the fields, so a reference may name any node of the tree.
// Instantiate writes the original tree with every internal reference as a
// local index and builds the copy from that, which is what remaps references
// into the copy.
#include <string_view>

#include "engine/kernel/FieldTable.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;

class TemplateSerializer {
public:
    // Deepest nesting of objects a template may have.
    static constexpr int kMaxDepth = 128;

    // Builds a dormant tree from template JSON: a stored template when
    // `scene` is null, else roots of a scene that is still loading. Throws
    // UnknownTypeError for an unregistered type and FieldError for bad values
    // (the partial tree is destroyed first).
    static GameObject* Build(const Json& node, Scene* scene, std::string_view pathForMessages);

    // The JSON of a tree. References inside it are written by `ctx`.
    static Json Write(const GameObject* root, WriteContext& ctx);

    // A dormant copy of `original`'s tree (a detached template root) with
    // internal references remapped; Instantiate places and wakes it.
    static GameObject* Copy(const GameObject* original);
};

}  // namespace Engine
