#pragma once

#include "platform/core/Runtime.h"
#include "vantor/Prelude.h"

#include <string_view>
#include <utility>
#include <vector>

namespace vantor {

/// What a shuffle gives back: the array that it shuffled in place, or a new one.
template <class T>
class ShuffledArray {
public:
    explicit ShuffledArray(std::vector<T>& same) : _same(&same) {}
    explicit ShuffledArray(std::vector<T>&& made) : _made(std::move(made)) {}

    std::vector<T>& get() { return _same ? *_same : _made; }
    operator std::vector<T>&() & { return get(); }

private:
    std::vector<T>* _same = nullptr;
    std::vector<T> _made;
};

/// Fisher-Yates shuffles over the platform's random numbers.
class Shuffle {
public:
    static constexpr std::string_view MODERN_APPROACH = "Modern Algorithm (Fisher and Yates Shuffle)";
    static constexpr std::string_view INSIDE_OUT_APPROACH = "Inside-Out Algorithm (Fisher and Yates Shuffle)";

    /// The elements in random order: the modern approach shuffles `target` itself and gives it back, the inside-out
    /// approach gives a new array and does not touch `target`.
    template <class T>
    static ShuffledArray<T> toArray(std::string_view type, std::vector<T>& target) {
        if (type == MODERN_APPROACH) {
            return ShuffledArray<T>(useModernApproach(target));
        }
        if (type == INSIDE_OUT_APPROACH) {
            return ShuffledArray<T>(useInsideOutApproach(target));
        }
        throw Error();
    }

    /// An index below `count`, each as likely as any other.
    static size_t randomIndex(size_t count) {
        return static_cast<size_t>(Runtime::current().random() * static_cast<double>(count));
    }

private:
    template <class T>
    static std::vector<T>& useModernApproach(std::vector<T>& target) {
        for (size_t remaining = target.size(); remaining > 0; --remaining) {
            std::swap(target[remaining - 1], target[randomIndex(remaining)]);
        }
        return target;
    }

    template <class T>
    static std::vector<T> useInsideOutApproach(const std::vector<T>& target) {
        std::vector<T> result;
        for (const T& element : target) {
            result.push_back(element);
            std::swap(result.back(), result[randomIndex(result.size())]);
        }
        return result;
    }
};

} // namespace vantor
