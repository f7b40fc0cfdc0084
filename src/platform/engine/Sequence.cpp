/*
 * Runs coroutines as timed sequences, each held in a slot of m_entries. start runs the first step
 * at once; each co_await on a Wait then reaches suspend, which records the wait and queues the
 * slot in m_timed or m_frameEnd. The two resume passes take those lists, continue what is due and
 * free stopped entries. A slot is reused only after finish, and its generation tells an old handle
 * from a new sequence. The waits are measured from the values last given to setClocks.
 */
#include "platform/engine/Sequence.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace fw::platform {

// Negative times become 0, and even a zero wait lasts until a later frame because of the check in
// isDue.
Wait Wait::scaled(double seconds) {
    return {Kind::ScaledSeconds, std::max<int64_t>(toMicros(seconds), 0)};
}
Wait Wait::real(double seconds) {
    return {Kind::RealSeconds, std::max<int64_t>(toMicros(seconds), 0)};
}

void Sequence::promise_type::suspendOn(const Wait& wait) {
    runner->suspend(slot, wait);
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (m_handle) {
            m_handle.destroy();
        }
        m_handle = std::exchange(o.m_handle, {});
    }
    return *this;
}

// Destroys a coroutine that was never started; release() empties the handle, so a started one
// belongs to the runner.
Sequence::~Sequence() {
    if (m_handle) {
        m_handle.destroy();
    }
}

SequenceRunner::~SequenceRunner() {
    for (auto& e : m_entries) {
        if (e.handle) {
            e.handle.destroy();
        }
    }
}

SequenceHandle SequenceRunner::start(Behaviour& owner, std::string name, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) {
        return {};
    }
    uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_entries.size());
        m_entries.emplace_back();
    }
    Entry& e = m_entries[slot];
    // Clears what the previous sequence left in a reused slot.
    e = Entry{};
    e.handle = h;
    e.owner = &owner;
    e.name = std::move(name);
    e.generation = m_nextGeneration++;
    h.promise().runner = this;
    h.promise().slot = slot;
    ++owner.m_sequenceCount;
    ++m_liveCount;
    // Built before the first step, which may grow m_entries and leave e dangling, or may finish
    // the sequence and reset the entry. In the latter case the returned handle is valid() but no
    // longer running().
    SequenceHandle handle{slot, e.generation};
    resume(slot);
    return handle;
}

void SequenceRunner::suspend(uint32_t slot, const Wait& wait) {
    Entry& e = m_entries[slot];
    // Happens when a step stops its own sequence, for example by deactivating its owner, and then
    // waits. Queuing the slot here would leave it in a list after finish has released it for
    // reuse.
    if (e.stopped) {
        return; // resume() frees it as soon as it returns
    }
    e.wait = wait;
    e.waiting = true;
    e.sinceFrame = m_frame;
    switch (wait.kind) {
    case Wait::Kind::ScaledSeconds:
        // A wait of 0.05 s begun at 1000000 is due at 1050000.
        e.dueUs = m_scaledNow + wait.micros;
        m_timed.push_back(slot);
        break;
    case Wait::Kind::RealSeconds:
        e.dueUs = m_realNow + wait.micros;
        m_timed.push_back(slot);
        break;
    case Wait::Kind::NextFrame:
        m_timed.push_back(slot);
        break;
    case Wait::Kind::EndOfFrame:
        m_frameEnd.push_back(slot);
        break;
    }
}

void SequenceRunner::resume(uint32_t slot) {
    Entry* e = &m_entries[slot];
    e->waiting = false;
    e->running = true;
    Sequence::Handle h = e->handle;
    h.resume();
    e = &m_entries[slot]; // the step may have started sequences and grown the table
    e->running = false;
    // final_suspend keeps a completed coroutine suspended, so done() may be asked here and the
    // frame still has to be destroyed by finish.
    if (e->stopped || h.done()) {
        finish(slot);
    }
}

void SequenceRunner::finish(uint32_t slot) {
    Entry& e = m_entries[slot];
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    // stopEntry has already lowered the count and cleared the owner of a sequence stopped while
    // waiting, so it is not counted down twice.
    if (e.owner) {
        --e.owner->m_sequenceCount;
    }
    e.owner = nullptr;
    e.name.clear();
    // Turns every handle to this run stale, as running() compares generations.
    e.generation = 0;
    e.waiting = false;
    e.stopped = false;
    --m_liveCount;
    m_free.push_back(slot);
}

// A coroutine cannot be destroyed while it executes, so a running one is only marked and resume()
// finishes it. A waiting one loses its frame now, but its slot stays reserved until the list that
// holds it is next walked.
void SequenceRunner::stopEntry(uint32_t slot) {
    Entry& e = m_entries[slot];
    if (e.generation == 0 || e.stopped) {
        return;
    }
    e.stopped = true;
    if (!e.running) {
        // Waiting lists skip stopped entries and drop them; free the frame now.
        Sequence::Handle h = std::exchange(e.handle, {});
        e.waiting = false;
        if (h) {
            h.destroy();
        }
        if (e.owner) {
            --e.owner->m_sequenceCount;
            e.owner = nullptr;
        }
    }
}

void SequenceRunner::stop(SequenceHandle handle) {
    if (running(handle)) {
        stopEntry(handle.slot);
    }
}

bool SequenceRunner::running(SequenceHandle handle) const {
    return handle.valid() && handle.slot < m_entries.size() &&
           m_entries[handle.slot].generation == handle.generation && !m_entries[handle.slot].stopped;
}

void SequenceRunner::stopNamed(const Behaviour& owner, std::string_view name) {
    // Spares the scan over all entries for behaviours without sequences.
    if (owner.m_sequenceCount == 0) {
        return;
    }
    for (uint32_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].owner == &owner && m_entries[i].name == name) {
            stopEntry(i);
        }
    }
}

void SequenceRunner::stopOwner(const Behaviour& owner) {
    if (owner.m_sequenceCount == 0) {
        return;
    }
    for (uint32_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].owner == &owner) {
            stopEntry(i);
        }
    }
}

bool SequenceRunner::isDue(const Entry& e, int64_t scaledNow, int64_t realNow) const {
    // A wait begun in frame 10 can end in frame 11 at the earliest, however short it is.
    if (e.sinceFrame >= m_frame) {
        return false; // began waiting earlier in this frame (a physics step, an update)
    }
    switch (e.wait.kind) {
    case Wait::Kind::ScaledSeconds:
        return scaledNow >= e.dueUs;
    case Wait::Kind::RealSeconds:
        return realNow >= e.dueUs;
    default:
        return true;
    }
}

void SequenceRunner::resumeTimed(detail::EngineKey) {
    // Read once, so the whole pass is judged against the same time.
    int64_t scaledNow = m_scaledNow, realNow = m_realNow;
    // Sequences that start waiting during this pass land in m_timed and wait for a later frame.
    std::vector<uint32_t> current;
    current.swap(m_timed);
    m_scratch.clear();
    for (uint32_t slot : current) {
        Entry& e = m_entries[slot];
        if (e.stopped && !e.running) {
            finish(slot);
            continue;
        }
        if (!e.waiting) {
            continue;
        }
        if (isDue(e, scaledNow, realNow)) {
            resume(slot);
        } else {
            m_scratch.push_back(slot);
        }
    }
    // Entries not yet due go ahead of those that began waiting during this pass, which keeps the
    // order of waiting.
    m_scratch.insert(m_scratch.end(), m_timed.begin(), m_timed.end());
    m_timed.swap(m_scratch);
    current.clear();
    m_scratch.swap(current); // keep the capacity for the next frame
}

// There is no isDue check here, so a wait for the frame end begun earlier in the same frame ends
// now. One begun during this pass goes into the emptied m_frameEnd and waits for the next call.
void SequenceRunner::resumeEndOfFrame(detail::EngineKey) {
    std::vector<uint32_t> current;
    current.swap(m_frameEnd);
    for (uint32_t slot : current) {
        Entry& e = m_entries[slot];
        if (e.stopped && !e.running) {
            finish(slot);
        } else if (e.waiting) {
            resume(slot);
        }
    }
}

} // namespace fw::platform
