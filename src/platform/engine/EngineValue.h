#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace fw::platform {

namespace detail {

// The storage of every EngineValue for one engine: one slot per declared value,
// made on first use from the value's initial state and freed with the engine.
class EngineValueStore {
public:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <class T>
    struct TypedSlot : Slot {
        explicit TypedSlot(T initial) : value(std::move(initial)) {}
        T value;
    };

    template <class T>
    T& get(int index, const T& initial) {
        if (static_cast<size_t>(index) >= m_slots.size()) {
            m_slots.resize(static_cast<size_t>(index) + 1);
        }
        std::unique_ptr<Slot>& slot = m_slots[static_cast<size_t>(index)];
        if (!slot) {
            slot = std::make_unique<TypedSlot<T>>(initial);
        }
        return static_cast<TypedSlot<T>*>(slot.get())->value;
    }

    // The store of the current engine: the one running a frame or a hook
    // (CurrentEngine), else the one made last that is still alive; null when
    // no engine exists.
    static EngineValueStore* current();

    // Each EngineValue takes a slot number once, at static initialisation.
    static int nextIndex();
    [[noreturn]] static void noEngine();

    // The engine makes its store current when it is made, and a CurrentEngine while it lives.
    static void push(EngineValueStore& store);
    static void pop(EngineValueStore& store);

private:
    std::vector<std::unique_ptr<Slot>> m_slots;
};

} // namespace detail

// A process-wide name the game reads (a static `Instance` pointer, a menu
// choice) whose value belongs to the current engine: every engine starts with
// the initial value and its changes die with it, so two games made one after
// the other in one process start alike. Pointer values read as the pointer
// (`Instance->x`, `if (Instance)`); other values through `->` and `*`.
// Without an engine a value reads as its initial state; changing it then is a
// programming error, reported on stderr before the program aborts.
template <class T>
class EngineValue {
public:
    EngineValue() : EngineValue(T{}) {}
    explicit EngineValue(T initial)
        : m_initial(std::move(initial)), m_index(detail::EngineValueStore::nextIndex()) {}
    EngineValue(const EngineValue&) = delete;
    EngineValue& operator=(const EngineValue&) = delete;

    EngineValue& operator=(T value) {
        writable() = std::move(value);
        return *this;
    }

    const T& get() const {
        detail::EngineValueStore* store = detail::EngineValueStore::current();
        return store ? store->get(m_index, m_initial) : m_initial;
    }
    operator const T&() const { return get(); }

    auto operator->() const {
        if constexpr (std::is_pointer_v<T>) {
            return get();
        } else {
            return &writable();
        }
    }
    T& operator*() const requires(!std::is_pointer_v<T>) { return writable(); }

private:
    T& writable() const {
        detail::EngineValueStore* store = detail::EngineValueStore::current();
        if (!store) {
            detail::EngineValueStore::noEngine();
        }
        return store->get(m_index, m_initial);
    }

    T m_initial;
    int m_index;
};

} // namespace fw::platform
