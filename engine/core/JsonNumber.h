#pragma once

#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Reads a JSON value as V, refusing fractional numbers that do not fit an integer V (or the integer
// elements of a vector V): converting those is undefined, so they throw std::out_of_range instead.
class JsonNumber {
public:
    template <class V>
    static V Get(const nlohmann::json& j) {
        CheckFits<V>(j);
        return j.get<V>();
    }

    template <class V>
    static void CheckFits(const nlohmann::json& j) {
        if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
            if (!j.is_number_float()) return;
            const double d = j.get<double>();
            // Conversion truncates, so anything strictly between min - 1 and max + 1 fits; NaN does not.
            const bool fits = d > static_cast<double>(std::numeric_limits<V>::min()) - 1.0 &&
                              d < static_cast<double>(std::numeric_limits<V>::max()) + 1.0;
            if (!fits) throw std::out_of_range("number " + j.dump() + " does not fit an integer");
        } else if constexpr (IsVector<V>::value) {
            if (!j.is_array()) return;
            for (const auto& e : j) CheckFits<typename V::value_type>(e);
        }
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
};

}  // namespace engine
