#pragma once

#include <array>
#include <cstddef>

namespace fw::platform::detail {

// The engine's per-frame call lists a behaviour can be on, one per hook.
enum class HookList { Update, LateUpdate, FixedUpdate };
inline constexpr std::array<HookList, 3> kHookLists = {HookList::Update, HookList::LateUpdate,
                                                       HookList::FixedUpdate};

// One value for each hook list.
template <class T>
struct PerHookList {
    std::array<T, kHookLists.size()> values{};

    T& operator[](HookList list) { return values[static_cast<size_t>(list)]; }
    const T& operator[](HookList list) const { return values[static_cast<size_t>(list)]; }
};

} // namespace fw::platform::detail
