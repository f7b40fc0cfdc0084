#pragma once

#include <functional>
#include <string>
#include <variant>

namespace fw::platform {

class Behaviour;

// The argument a button, scene event or test passes to a named operation:
// nothing, or one int, float, bool or string (menu buttons pass string commands).
using OpArg = std::variant<std::monostate, int, float, bool, std::string>;

std::string describeArg(const OpArg& arg);

// One named operation of a behaviour: the entry the scene binds buttons and
// events to, and what delayed calls run.
struct Operation {
    std::string name;
    size_t argIndex = 0; // which OpArg alternative it takes (0 = none)
    std::function<void(Behaviour&, const OpArg&)> call;
};

template <class A>
constexpr size_t opArgIndex() {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Plain, int>) {
        return 1;
    } else if constexpr (std::is_same_v<Plain, float>) {
        return 2;
    } else if constexpr (std::is_same_v<Plain, bool>) {
        return 3;
    } else {
        static_assert(std::is_same_v<Plain, std::string>, "operations take int, float, bool or std::string");
        return 4;
    }
}

} // namespace fw::platform
