#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Affine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Position, rotation (degrees about z; x and y are kept but do not turn the plane) and scale relative to
// the parent, and the ordered list of children.
class Transform final : public Component {
public:
    Transform* parent() const { return parent_; }
    // With worldPositionStays the world position, rotation and scale are kept, else the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr when out of range.
    Transform* GetChild(int index) const;
    // "a/b/c" through children by name, inactive ones included; the first match at each level.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e);
    // World rotation about z in degrees.
    float eulerZ() const;
    // World Euler angles: the local angles of this node and its ancestors added up.
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 e);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;

    // Local point to world and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    const std::vector<Transform*>& children() const { return children_; }

private:
    friend class GameObject;
    friend class Engine;
    void Detach();
    // Local to world, worked out again only after this node or one above it moved.
    const Affine& World() const;
    const Affine& Local() const;
    // The local values changed: forgets the local matrix and the worlds at and below this node.
    void Moved();
    void ForgetWorld();
    // A new parent (or none): the world and the object path are forgotten.
    void ParentChanged();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Vector3 localEuler_{0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable Affine local_;
    mutable Affine world_;
    mutable bool localKnown_ = false;
    mutable bool worldKnown_ = false;
};

}  // namespace engine
