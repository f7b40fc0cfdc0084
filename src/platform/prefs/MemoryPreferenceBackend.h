#pragma once

#include "platform/prefs/PreferenceBackend.h"

namespace fw::platform {

// Keeps the stored state in memory, for tests: it counts writes and can be
// told to fail them, as a full disk would.
class MemoryPreferenceBackend : public PreferenceBackend {
public:
    MemoryPreferenceBackend() = default;
    explicit MemoryPreferenceBackend(PreferenceMap stored) : m_stored(std::move(stored)) {}

    PreferenceLoad load() override { return {m_stored, {}}; }
    PreferenceWriteResult write(const PreferenceMap& entries) override;
    std::string location() const override { return "memory"; }

    // While set, every write fails with this reason and leaves the stored state as it was.
    void failWrites(std::string reason) { m_failure = std::move(reason); }
    void succeedWrites() { m_failure.clear(); }

    const PreferenceMap& stored() const { return m_stored; }
    int writeAttempts() const { return m_writeAttempts; }

private:
    PreferenceMap m_stored;
    std::string m_failure;
    int m_writeAttempts = 0;
};

} // namespace fw::platform
