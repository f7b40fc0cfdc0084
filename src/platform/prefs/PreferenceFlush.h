#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/prefs/PreferenceStore.h"

namespace fw::platform {

// Writes what a frame stored at the end of that frame. Registered after every
// other system, so their frame ends have stored what they will first.
class PreferenceFlush : public EngineSystem {
public:
    explicit PreferenceFlush(PreferenceStore& store) : m_store(store) {}
    void frameEnd(Engine&) override { m_store.flush(); }

private:
    PreferenceStore& m_store;
};

} // namespace fw::platform
