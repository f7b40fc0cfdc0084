#pragma once

#include "platform/engine/Coroutine.h"
#include "platform/engine/detail/EngineKey.h"

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace fw::platform {

class Behaviour;
class SequenceRunner;

// What a sequence waits for between two steps. Every wait names its clock.
struct Wait {
    enum class Kind : uint8_t { ScaledSeconds, RealSeconds, NextFrame, EndOfFrame };
    Kind kind;
    int64_t micros;

    static Wait scaled(double seconds);
    static Wait real(double seconds);
    static Wait frame() { return {Kind::NextFrame, 0}; }
    static Wait frameEnd() { return {Kind::EndOfFrame, 0}; }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(coro::coroutine_handle<Promise> h) const {
        h.promise().suspendOn(*this);
    }
    void await_resume() const noexcept {}
};

// A timed sequence: a coroutine owned by the behaviour that starts it.
// Calling a sequence function only creates it; Behaviour::startSequence runs it.
class Sequence {
public:
    struct promise_type {
        SequenceRunner* runner = nullptr;
        uint32_t slot = 0;

        Sequence get_return_object() {
            return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
        void suspendOn(const Wait& wait);
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : m_handle(h) {}
    Sequence(Sequence&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    Handle release() { return std::exchange(m_handle, {}); }

private:
    Handle m_handle;
};

// Refers to a running sequence; the generation makes a stale handle harmless.
struct SequenceHandle {
    uint32_t slot = 0;
    uint32_t generation = 0; // 0: no sequence
    bool valid() const { return generation != 0; }
    friend bool operator==(const SequenceHandle&, const SequenceHandle&) = default;
};

// Runs every timed sequence of an engine. Resumes happen in a stable order: the
// order in which the sequences started waiting.
class SequenceRunner {
public:
    SequenceRunner() = default;
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;
    ~SequenceRunner();

    SequenceHandle start(Behaviour& owner, std::string name, Sequence sequence);
    void stop(SequenceHandle handle);
    void stopNamed(const Behaviour& owner, std::string_view name);
    void stopOwner(const Behaviour& owner);
    bool running(SequenceHandle handle) const;
    size_t runningCount() const { return m_liveCount; }

    // The engine's frame phases: sequences waiting for the next frame or for time
    // (either clock), then, at the end of the frame, those waiting for the frame end.
    void resumeTimed(detail::EngineKey);
    void resumeEndOfFrame(detail::EngineKey);

    // The engine's frame: the clocks a wait measures from, and the frame it is in.
    void setClocks(int64_t scaledNowUs, int64_t realNowUs, int64_t frame, detail::EngineKey) {
        m_scaledNow = scaledNowUs;
        m_realNow = realNowUs;
        m_frame = frame;
    }

private:
    friend struct Sequence::promise_type;

    struct Entry {
        Sequence::Handle handle;
        Behaviour* owner = nullptr;
        std::string name;
        uint32_t generation = 0;
        Wait wait{Wait::Kind::NextFrame, 0};
        int64_t dueUs = 0;
        int64_t sinceFrame = 0; // a frame or time wait never ends in the frame it began
        bool waiting = false;
        bool running = false;
        bool stopped = false;
    };

    void suspend(uint32_t slot, const Wait& wait);
    void resume(uint32_t slot);
    void finish(uint32_t slot);
    void stopEntry(uint32_t slot);
    bool isDue(const Entry& e, int64_t scaledNow, int64_t realNow) const;

    std::vector<Entry> m_entries;
    std::vector<uint32_t> m_free;
    std::vector<uint32_t> m_timed;    // waiting for next frame or time, in order of waiting
    std::vector<uint32_t> m_frameEnd; // waiting for the end of the frame
    std::vector<uint32_t> m_scratch;
    uint32_t m_nextGeneration = 1;
    size_t m_liveCount = 0;
    int64_t m_scaledNow = 0;
    int64_t m_realNow = 0;
    int64_t m_frame = 0;
};

} // namespace fw::platform
