#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <variant>

namespace fw::platform {

class Behaviour;

// The argument a button, scene event or test passes to a named operation:
// nothing, or one int, float, bool or string (menu buttons pass string commands).
using OpArg = std::variant<std::monostate, int, float, bool, std::string>;

std::string describeArg(const OpArg& arg);

// One named operation of a behaviour: the entry the scene binds buttons and
// events to, and what delayed calls run. It holds the member function it
// calls with its class erased, and the function that calls it as a member of
// that class again.
struct Operation {
    // A member function of a behaviour's class, held as its bytes.
    struct Member {
        alignas(void (Behaviour::*)()) std::array<unsigned char, sizeof(void (Behaviour::*)())> bytes{};

        template <class Fn>
        static Member of(Fn fn) {
            static_assert(std::is_member_function_pointer_v<Fn> && sizeof(Fn) == sizeof(Member::bytes));
            Member member;
            std::memcpy(member.bytes.data(), &fn, sizeof fn);
            return member;
        }
        template <class Fn>
        Fn as() const {
            Fn fn;
            std::memcpy(&fn, bytes.data(), sizeof fn);
            return fn;
        }
        bool operator==(const Member&) const = default;
    };
    using Invoker = void (*)(Behaviour&, const Member&, const OpArg&);

    std::string name;
    size_t argIndex = 0; // which OpArg alternative it takes (0 = none)
    Invoker invoke = nullptr;
    Member member;

    void call(Behaviour& behaviour, const OpArg& arg) const { invoke(behaviour, member, arg); }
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
