#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace fw::platform::detail {

// A small number for each class asked about, given on first use and the same
// for the life of the process: a key for "is this exact class one of those"
// answers, so hot lookups by type need no dynamic_cast (which compares type
// names) once a class has been seen.
inline std::atomic<uint32_t> g_nextTypeKind{1};

template <class T>
uint32_t typeKind() {
    static const uint32_t kind = g_nextTypeKind.fetch_add(1, std::memory_order_relaxed);
    return kind;
}

// Whether objects of the exact class `kind` convert to Target, learnt from
// the first one met: the answer depends on the class alone.
template <class Target, class Base>
Target* castByKind(Base& object, uint32_t kind) {
    if constexpr (std::is_convertible_v<Base*, Target*>) {
        return &object; // every one is (a component asked for as a component)
    } else {
        if (kind == 0) {
            return dynamic_cast<Target*>(&object);
        }
        enum : uint8_t { Unknown, Yes, No };
        thread_local std::vector<uint8_t> known;
        if (known.size() <= kind) {
            known.resize(kind + 1, Unknown);
        }
        uint8_t& answer = known[kind];
        if (answer == Unknown) {
            answer = dynamic_cast<Target*>(&object) ? Yes : No;
        }
        if (answer == No) {
            return nullptr;
        }
        if constexpr (requires { static_cast<Target*>(&object); }) {
            return static_cast<Target*>(&object);
        } else {
            return dynamic_cast<Target*>(&object);
        }
    }
}

} // namespace fw::platform::detail
