/*
 * Keeps the tree of nodes and works out world placement from local values on demand. Setters that
 * change a local value drop the node's matrices and the world matrices below it, and World()
 * rebuilds them at the next query. Changes of parent or sibling order edit either the parent's
 * child list or the engine's root list, and report each change through SceneChanged.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/EngineImpl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Gives 0 for a zero divisor, so a parent scaled to 0 on an axis puts no infinity or NaN in the
// local scale.
float Div(float a, float b) {
    return b != 0 ? a / b : 0;
}
}  // namespace

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    std::size_t start = 0;
    // start may equal the path's length: after a trailing slash the last part is empty and is
    // skipped. So "a//b/" finds the same node as "a/b", and an empty path gives this node.
    while (at != nullptr && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        const std::string_view part = path.substr(start, end - start);
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (Transform* c : at->children_)
                if (c->alive() && c->gameObject()->name() == part) {
                    next = c;
                    break;
                }
            // The search does not go back: if the first "a" has no child "b", "a/b" gives nullptr
            // even when a second "a" has one.
            at = next;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

const Affine& Transform::Local() const {
    if (!localKnown_) {
        local_ = Affine::Local(localPosition_, localEuler_, localScale_);
        localKnown_ = true;
    }
    return local_;
}

const Affine& Transform::World() const {
    if (!worldKnown_) {
        // The parent's is known first, so that a node known always has its ancestors known.
        if (parent_ != nullptr) parent_->World();
        // Multiplied from this node upwards, as the placement has always been worked out: the
        // same order of roundings gives the same pixels.
        Affine m = Local();
        // For parent P and grandparent G this gives G * (P * L), with L the local matrix.
        for (const Transform* p = parent_; p != nullptr; p = p->parent_) m = p->Local() * m;
        world_ = m;
        worldKnown_ = true;
    }
    return world_;
}

void Transform::Moved() {
    localKnown_ = false;
    ForgetWorld();
}

void Transform::ForgetWorld() {
    // A node whose world is unknown has none known below it either.
    if (!worldKnown_) return;
    worldKnown_ = false;
    for (Transform* c : children_) c->ForgetWorld();
}

// The local matrix stays known, as it depends on local values alone. Whether the objects below are
// active depends on their ancestors, so that is forgotten too.
void Transform::ParentChanged() {
    ForgetWorld();
    gameObject()->ForgetPath();
    gameObject()->ForgetBelow(&GameObject::activeKnown_);
}

namespace {
// Bit for bit: the same bits give the same matrices, so what was worked out from them still holds.
bool Same(Vector3 a, Vector3 b) {
    // Unlike ==, this tells 0 from -0 and finds a NaN equal to the same NaN.
    return std::memcmp(&a, &b, sizeof(Vector3)) == 0;
}
}  // namespace

// Animators and followers set the same values frame after frame; those keep what is worked out.
void Transform::SetLocalPosition(Vector3 p) {
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    Moved();
}
void Transform::SetLocalEulerAngles(Vector3 e) {
    if (Same(e, localEuler_)) return;
    localEuler_ = e;
    Moved();
}
void Transform::SetLocalScale(Vector3 s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    Moved();
}

Vector3 Transform::position() const {
    return World().Apply({0, 0, 0});
}

void Transform::SetPosition(Vector3 p) {
    // A root has no parent space to convert into, so its local position is the world position.
    SetLocalPosition(parent_ != nullptr ? parent_->World().ApplyInverse(p) : p);
}

float Transform::eulerZ() const {
    float z = 0;
    // The sum is not wrapped: 350 under a parent at 20 reads 370.
    for (const Transform* t = this; t != nullptr; t = t->parent_) z += t->localEuler_.z;
    return z;
}

Vector3 Transform::eulerAngles() const {
    Vector3 e{0, 0, 0};
    for (const Transform* t = this; t != nullptr; t = t->parent_) e = e + t->localEuler_;
    return e;
}

void Transform::SetEulerAngles(Vector3 e) {
    SetLocalEulerAngles(parent_ != nullptr ? e - parent_->eulerAngles() : e);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplied axis by axis, with rotations between the levels left out.
    for (const Transform* p = parent_; p != nullptr; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return World().Apply(local);
}
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return World().ApplyInverse(world);
}

// Leaves the node without a parent and in neither list, so the caller has to put it in one again
// if it is to stay in the scene.
void Transform::Detach() {
    Engine::Impl& im = Engine::Instance().impl();
    im.SceneChanged();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
        ParentChanged();
    } else {
        auto& roots = im.roots;
        roots.erase(std::remove(roots.begin(), roots.end(), gameObject()), roots.end());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject* go = gameObject();
    // IsChildOf counts the node itself, so this refuses the node as its own parent as well as its
    // descendants. Either would close a loop, and the walks up parent_ would never end.
    if (parent != nullptr && (!parent->alive() || parent->IsChildOf(this))) {
        Log::Error("SetParent refused for " + go->name() + ": the new parent is gone or inside it");
        return;
    }
    const bool dormant = go->isTemplate();
    if (parent != nullptr && parent->gameObject()->isTemplate() != dormant) {
        Log::Error("SetParent refused for " + go->name() + ": templates and scene objects do not mix");
        return;
    }
    // Read before Detach, because these values depend on the old ancestors.
    const Vector3 worldPos = position();
    const float worldRot = eulerZ();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = go->activeInHierarchy();

    Detach();
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(this);
        ParentChanged();
    } else if (!dormant) {
        // Templates are kept out of the root list, so a template without a parent is in no list.
        Engine::Instance().impl().roots.push_back(go);
    }
    Engine::Instance().impl().SceneChanged();
    if (worldPositionStays) {
        const Vector3 ps = parent != nullptr ? parent->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 becomes a local 0.5.
        localScale_ = {Div(worldScale.x, ps.x), Div(worldScale.y, ps.y), Div(worldScale.z, ps.z)};
        // Only z is adjusted; x and y keep their local angles.
        localEuler_.z = worldRot - (parent != nullptr ? parent->eulerZ() : 0);
        // Scale and angle were written past their setters, so the matrices are dropped here.
        // SetPosition cannot be relied on for that, since it returns early when the local position
        // comes out the same.
        Moved();
        SetPosition(worldPos);
    }
    const bool nowActive = go->activeInHierarchy();
    if (!dormant && go->alive() && wasActive != nowActive)
        Engine::Instance().impl().PropagateActive(go, nowActive);
}

int Transform::GetSiblingIndex() const {
    if (parent_ != nullptr) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    const auto& roots = Engine::Instance().impl().roots;
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    // A template without a parent is not among the roots and reads as 0.
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto move = [&](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        const int n = static_cast<int>(list.size());
        // Counted after the item is taken out: in A B C, moving A to 1 gives B A C, and 2 or more
        // gives B C A.
        const int at = std::clamp(index, 0, n);
        list.insert(list.begin() + at, item);
    };
    Engine::Instance().impl().SceneChanged();
    if (parent_ != nullptr)
        move(parent_->children_, this);
    else if (!gameObject()->isTemplate())
        move(Engine::Instance().impl().roots, gameObject());
}

void Transform::SetAsLastSibling() {
    // Larger than any real list; the clamp turns it into the end.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

}  // namespace engine
