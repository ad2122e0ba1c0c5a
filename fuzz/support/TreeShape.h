#pragma once

#include <string>

namespace engine {
class GameObject;
}

// A text of an object tree's shape: names, own active flags, layers, component counts and children,
// so that two trees can be compared.
class TreeShape {
public:
    static std::string Of(const engine::GameObject& root);
};
