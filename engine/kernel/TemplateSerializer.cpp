/*
 * Builds dormant object trees from JSON, writes them back, and clones live objects by way of the
 * same JSON form. Building and copying both take two passes: the first creates every object and
 * component and records them by id or number, the second reads the component fields. Because of
 * that split, a field can refer to something that appears later in the tree. Instantiate makes a
 * copy as a detached root first and only then places it under a parent or in the active scene.
 */
#include "engine/kernel/TemplateSerializer.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Resources.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/TypeRegistry.h"
#include "engine/kernel/World.h"

namespace Engine {
namespace {

// ----- building -----

struct PendingFields {
    Component* component;
    // Points into the JSON tree, which has to stay alive and unchanged until the second pass has
    // run.
    const Json* fields;
};

// Resolves "#id" / {"ref": "id"} against the ids of the tree being built.
class TemplateReadContext final : public ReadContext {
public:
    // Objects and components share this one set of ids. When an id is repeated, the one built last
    // wins.
    std::unordered_map<std::string, Object*> ids;
    // "#door", "door" and {"ref": "door"} all find the id "door"; the '#' is stripped only from
    // the plain string form. An unknown id gives a warning and a null reference, and the build
    // carries on.
    Object* ResolveReference(const Json& reference) override {
        std::string id;
        if (reference.is_string()) {
            id = reference.get<std::string>();
            if (!id.empty() && id[0] == '#') id.erase(0, 1);
        } else if (reference.is_object() && reference.contains("ref") && reference["ref"].is_string()) {
            id = reference["ref"].get<std::string>();
        } else {
            return ReadContext::ResolveReference(reference);
        }
        auto it = ids.find(id);
        if (it == ids.end()) {
            Log::Warning("Template reference to unknown id '" + id + "' at " + Path());
            return nullptr;
        }
        return it->second;
    }
};

// Copies: {"$local": n} is the n-th node of the copy, {"$ext": n} the n-th
// outside object.
class CopyReadContext final : public ReadContext {
public:
    // Indexed by the numbers IndexTree gave the originals. A slot stays null when its component
    // could not be copied, so references to it become null in the copy.
    std::vector<Object*> locals;
    std::vector<Object*> externals;
    Object* ResolveReference(const Json& reference) override {
        if (reference.is_object()) {
            if (auto it = reference.find("$local"); it != reference.end()) {
                auto i = it->get<std::size_t>();
                return i < locals.size() ? locals[i] : nullptr;
            }
            if (auto it = reference.find("$ext"); it != reference.end()) {
                auto i = it->get<std::size_t>();
                // An outside object is shared with the original, not copied. It is tested for
                // being alive only now, when the reference is read.
                return i < externals.size() && IsAlive(externals[i]) ? externals[i] : nullptr;
            }
        }
        return ReadContext::ResolveReference(reference);
    }
};

// Decides for each reference whether it stays inside the copied tree. A target found in `locals`
// is written by number and so leads to its counterpart in the copy; anything else is appended to
// `externals`, once per reference, even if the target repeats.
class CopyWriteContext final : public WriteContext {
public:
    std::unordered_map<const Object*, std::size_t> locals;
    std::vector<Object*> externals;
    Json WriteReference(const Object* target) override {
        if (auto it = locals.find(target); it != locals.end()) return Json{{"$local", it->second}};
        externals.push_back(const_cast<Object*>(target));
        return Json{{"$ext", externals.size() - 1}};
    }
};

void ReadTransform(const Json& node, Transform* t) {
    auto it = node.find("transform");
    if (it == node.end() || !it->is_object()) return;
    ReadContext ctx;
    // Starts from the current values, so a key that is missing from the node leaves that part of
    // the transform as it was.
    glm::vec3 p = t->GetLocalPosition(), s = t->GetLocalScale();
    glm::quat q = t->GetLocalRotation();
    if (it->contains("position")) FieldCodec<glm::vec3>::Read((*it)["position"], p, ctx);
    if (it->contains("rotation")) FieldCodec<glm::quat>::Read((*it)["rotation"], q, ctx);
    if (it->contains("scale")) FieldCodec<glm::vec3>::Read((*it)["scale"], s, ctx);
    t->SetLocalPosition(p);
    t->SetLocalRotation(q);
    t->SetLocalScale(s);
}

// Pass 1 of a template node: the object, its components, its children.
// `depth` counts the node's ancestors; a tree nested deeper than any screen
// or match object needs is refused before the recursion can exhaust the stack.
GameObject* BuildNode(const Json& node, Transform* parent, Scene* scene, bool isTemplate,
                      std::string_view path, TemplateReadContext& ctx, std::vector<PendingFields>& pending,
                      std::vector<GameObject*>& roots, int depth = 0) {
    if (!node.is_object())
        throw FieldError("template " + std::string(path) + ": an object node must be a JSON object");
    // The root has depth 0, so exactly kMaxDepth levels are accepted. With a limit of 3, a root,
    // its child and its grandchild pass, and the next level throws.
    if (depth >= TemplateSerializer::kMaxDepth)
        throw FieldError("template " + std::string(path) + ": objects nested deeper than " +
                         std::to_string(TemplateSerializer::kMaxDepth) + " levels");
    std::string name =
        node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "GameObject";
    GameObject* go = World::NewObject(std::move(name), parent, scene, isTemplate);
    if (!parent) roots.push_back(go);  // known before anything can throw, so a failure can clean up
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) go->SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end() && it->is_number_integer())
        go->SetLayer(it->get<int>());
    // Recorded before the components and children are built; fields are read only after the whole
    // tree exists, so the order of ids in the template does not matter.
    if (auto it = node.find("id"); it != node.end() && it->is_string()) ctx.ids[it->get<std::string>()] = go;
    if (auto it = node.find("hideFlags"); it != node.end() && it->is_number_unsigned())
        go->SetHideFlags(static_cast<HideFlags>(it->get<std::uint32_t>()));
    ReadTransform(node, go->GetTransform());
    if (auto comps = node.find("components"); comps != node.end()) {
        if (!comps->is_array())
            throw FieldError("template " + std::string(path) + ": \"components\" must be an array");
        for (const Json& cj : *comps) {
            const std::string type = cj.value("type", std::string());
            const TypeInfo* info = TypeRegistry::Find(type);
            // An unknown type fails the whole build, while an unknown id only costs one reference.
            // The message names the template so the entry can be found.
            if (!info || !info->addComponent)
                throw UnknownTypeError("Unknown component type '" + type + "' in template '" +
                                       std::string(path) + "'");
            Component* c = info->addComponent(*go);
            if (auto it = cj.find("id"); it != cj.end() && it->is_string())
                ctx.ids[it->get<std::string>()] = c;
            // Only a Behaviour has an enabled flag; on other components the key is ignored.
            if (auto it = cj.find("enabled"); it != cj.end() && it->is_boolean())
                if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(it->get<bool>());
            // Reading is put off because a field may name an id that is registered further down
            // the tree.
            if (auto it = cj.find("fields"); it != cj.end()) pending.push_back({c, &*it});
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array())
            throw FieldError("template " + std::string(path) + ": \"children\" must be an array");
        // Only the root is given the scene and the template flag; children are attached through
        // their parent transform. The shared `ctx` and `pending` collect the ids and fields of all
        // levels.
        for (const Json& child : *children)
            BuildNode(child, go->GetTransform(), nullptr, false, path, ctx, pending, roots, depth + 1);
    }
    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) go->SetActive(it->get<bool>());
    return go;
}

void ReadFields(Component* c, const Json& fields, ReadContext& ctx) {
    // A component without type operations has no field table to read through, so its "fields" are
    // skipped silently.
    const auto* ops = c->GetTypeOps();
    if (!ops) return;
    ops->fields()->ReadInto(ops->self(c), fields, ctx);
}

// ----- writing -----

void IndexTree(const GameObject* go, std::unordered_map<const Object*, std::size_t>& index) {
    // Numbers the tree depth first: the object, its components, then its children. A root with a
    // Transform and one more component gets 0, 1 and 2, and its first child gets 3. CopyNode
    // relies on the Transform coming right after its object.
    index.emplace(go, index.size());
    for (Component* c : go->GetAllComponents()) index.emplace(c, index.size());
    for (Transform* child : go->GetTransform()->GetChildren()) IndexTree(child->GetGameObject(), index);
}

// With an index, as for a copy, each object and component also carries its number as "$index"; a
// plain write passes null and leaves these out. How references inside fields are written is up to
// `ctx`.
Json WriteNode(const GameObject* go, WriteContext& ctx,
               const std::unordered_map<const Object*, std::size_t>* index) {
    Json node = Json::object();
    node["name"] = go->GetName();
    node["tag"] = go->GetTag();
    node["layer"] = go->GetLayer();
    node["active"] = go->ActiveSelf();
    if (go->GetHideFlags() != HideFlags::None)
        node["hideFlags"] = static_cast<std::uint32_t>(go->GetHideFlags());
    if (index) node["$index"] = index->at(go);
    const Transform* t = go->GetTransform();
    node["transform"] = {{"position", FieldCodec<glm::vec3>::Write(t->GetLocalPosition(), ctx)},
                         {"rotation", FieldCodec<glm::quat>::Write(t->GetLocalRotation(), ctx)},
                         {"scale", FieldCodec<glm::vec3>::Write(t->GetLocalScale(), ctx)}};
    Json comps = Json::array();
    for (Component* c : go->GetAllComponents()) {
        // The Transform is already written under "transform". This leaves the array one shorter
        // than GetAllComponents, which CopyNode allows for.
        if (c == t) continue;
        Json cj = Json::object();
        const std::string type = TypeRegistry::NameOf(*c);
        // An unregistered type is written without a "type" key. CopyNode does not need it, since
        // it takes the type from the original component.
        if (!type.empty()) cj["type"] = type;
        if (index) cj["$index"] = index->at(c);
        if (auto* b = dynamic_cast<const Behaviour*>(c)) cj["enabled"] = b->enabled();
        if (const auto* ops = c->GetTypeOps())
            cj["fields"] = ops->fields()->WriteFrom(ops->selfConst(c), ctx);
        comps.push_back(std::move(cj));
    }
    node["components"] = std::move(comps);
    Json children = Json::array();
    for (Transform* child : t->GetChildren())
        children.push_back(WriteNode(child->GetGameObject(), ctx, index));
    node["children"] = std::move(children);
    return node;
}

// Pass 1 of a copy: same shape as BuildNode, but components are made by the
// original's own type operations, so unregistered types copy too.
GameObject* CopyNode(const GameObject* original, const Json& node, Transform* parent, CopyReadContext& ctx,
                     std::vector<PendingFields>& pending) {
    // Only the root is created as a template, and with no scene, which keeps the copy dormant
    // until Place moves it.
    GameObject* go = World::NewObject(original->GetName(), parent, nullptr, parent == nullptr);
    go->SetTag(original->GetTag());
    go->SetLayer(original->GetLayer());
    go->SetHideFlags(original->GetHideFlags());
    ctx.locals[node["$index"].get<std::size_t>()] = go;
    const Transform* ot = original->GetTransform();
    Transform* t = go->GetTransform();
    t->SetLocalPosition(ot->GetLocalPosition());
    t->SetLocalRotation(ot->GetLocalRotation());
    t->SetLocalScale(ot->GetLocalScale());
    // The Transform is numbered directly after its object, so an object with number 4 has its
    // Transform at 5. It needs this step because the JSON component list leaves it out.
    ctx.locals[node["$index"].get<std::size_t>() + 1] = t;
    auto originals = original->GetAllComponents();
    const Json& comps = node["components"];
    // Walks the original and its JSON in step: `i` starts past the Transform, `k` at the first
    // written component. For Transform, A, B the pairs are (1, 0) for A and (2, 0 + 1) for B. This
    // holds only while the original's components keep the order they had in WriteNode.
    for (std::size_t i = 1, k = 0; i < originals.size(); ++i, ++k) {
        const Component* oc = originals[i];
        const Json& cj = comps[k];
        Component* c = nullptr;
        if (oc->GetTypeOps()) c = oc->GetTypeOps()->make(*go);
        if (!c) {
            // Falls back to the registry by the component's dynamic type when its own operations
            // are absent or could not make one.
            const TypeInfo* info = TypeRegistry::Find(std::type_index(typeid(*oc)));
            if (info && info->addComponent) c = info->addComponent(*go);
        }
        if (!c) {
            Log::Error("Instantiate: cannot copy a component of " + original->GetName() +
                       " (no default constructor and not registered)");
            // The loop header still advances both counters, so the components that follow stay
            // matched with their JSON.
            continue;
        }
        ctx.locals[cj["$index"].get<std::size_t>()] = c;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && cj.contains("enabled"))
            b->SetEnabled(cj["enabled"].get<bool>());
        if (cj.contains("fields")) pending.push_back({c, &cj["fields"]});
    }
    const auto& children = ot->GetChildren();
    // Children are matched by position as well, so the original's child list must not change
    // between WriteNode and this loop.
    for (std::size_t i = 0; i < children.size(); ++i)
        CopyNode(children[i]->GetGameObject(), node["children"][i], t, ctx, pending);
    go->SetActive(original->ActiveSelf());
    return go;
}

}  // namespace

GameObject* TemplateSerializer::Build(const Json& node, Scene* scene, std::string_view path) {
    TemplateReadContext ctx;
    std::vector<PendingFields> pending;
    std::vector<GameObject*> roots;
    try {
        // "roots" is honoured only when a scene is given. Without one, the node is read as a
        // single object tree and its root is made as a template.
        if (scene && node.contains("roots")) {
            if (!node["roots"].is_array())
                throw FieldError("template " + std::string(path) + ": \"roots\" must be an array");
            for (const Json& r : node["roots"])
                BuildNode(r, nullptr, scene, false, path, ctx, pending, roots);
        } else {
            BuildNode(node, nullptr, scene, scene == nullptr, path, ctx, pending, roots);
        }
        // Runs after all roots are built, and they share one context, so a field in one root can
        // refer to an id in another. The pushed object name becomes part of the path shown in
        // warnings.
        for (auto& p : pending) {
            ctx.PushPath(p.component->GetGameObject()->GetName());
            ReadFields(p.component, *p.fields, ctx);
            ctx.PopPath();
        }
    } catch (...) {
        // Destroys every root made so far and passes the exception on, so a failed build leaves no
        // half-made tree behind.
        for (GameObject* r : roots) DestroyImmediate(r);
        throw;
    }
    // An empty "roots" array gives null; with several roots only the first is returned.
    return roots.empty() ? nullptr : roots.front();
}

Json TemplateSerializer::Write(const GameObject* root, WriteContext& ctx) {
    return WriteNode(root, ctx, nullptr);
}

GameObject* TemplateSerializer::Copy(const GameObject* original) {
    CopyWriteContext wctx;
    // The index has to be complete before writing starts. Otherwise a reference to a later sibling
    // would be taken for an outside object.
    IndexTree(original, wctx.locals);
    Json tree = WriteNode(original, wctx, &wctx.locals);

    CopyReadContext rctx;
    // Filled with nulls up front because CopyNode stores by number and may leave gaps.
    rctx.locals.resize(wctx.locals.size(), nullptr);
    rctx.externals = wctx.externals;
    std::vector<PendingFields> pending;
    GameObject* copy = CopyNode(original, tree, nullptr, rctx, pending);
    // A field that fails to read is logged and ends the second pass. The copy is still returned,
    // with the remaining pending fields unread, whereas Build would destroy its tree.
    try {
        for (auto& p : pending) ReadFields(p.component, *p.fields, rctx);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
    // Only the root is renamed: "Door" becomes "Door(Clone)" while its children keep their names.
    // The root's components are given the new name as well.
    copy->SetName(original->GetName() + "(Clone)");
    for (Component* c : copy->GetAllComponents()) c->SetName(copy->GetName());
    return copy;
}

namespace {
// Moves a dormant copy to where it belongs; it wakes there unless that is a
// template or a scene that is still loading.
void Place(GameObject* copy, Transform* parent, bool worldPositionStays) {
    // Without a parent the copy goes to the active scene. During a scene's build function that is
    // the loading scene, so objects instantiated there belong to it.
    if (parent)
        copy->GetTransform()->SetParent(parent, worldPositionStays);
    else
        World::SetRootScene(copy, SceneManager::GetActiveScene());
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!IsAlive(original)) {
        Log::Error("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    // A destroyed parent is treated as no parent, so the copy becomes a root instead of the call
    // failing.
    if (parent && !parent->IsAlive()) parent = nullptr;
    GameObject* copy = TemplateSerializer::Copy(original);
    Place(copy, parent, worldPositionStays);
    return copy;
}

GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    if (!IsAlive(original)) {
        Log::Error("Instantiate: the object to copy is null or destroyed");
        return nullptr;
    }
    if (parent && !parent->IsAlive()) parent = nullptr;
    GameObject* copy = TemplateSerializer::Copy(original);
    // While the copy is a detached root its local values are its world values.
    copy->GetTransform()->SetLocalPosition(position);
    copy->GetTransform()->SetLocalRotation(rotation);
    // Passing true keeps the world values set above when a parent is given. Under an unrotated,
    // unscaled parent at (10, 0, 0), a requested position of (12, 0, 0) becomes the local position
    // (2, 0, 0).
    Place(copy, parent, true);
    return copy;
}

}  // namespace Engine
