#pragma once

#include "platform/prefs/PreferenceBackend.h"
#include "platform/prefs/PreferenceValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw::platform {

class Log;

// The game's persistent settings and progress: typed entries (32-bit int,
// float, string) under case-sensitive keys. Reads and writes act on memory at
// once; the backend is written on save(), and by flush() at the end of every
// frame when something changed, so a crash loses at most the current frame.
//
// Reading a key as another type than it holds gives the default; writing it
// with another type replaces it. Keys are never deleted.
//
// A failed write keeps the entries in memory and dirty. It is logged once as
// an error; later failures stay quiet until a write succeeds again, which is
// logged once too. After a failure flush() tries again only once something
// has changed, so a broken disk costs one attempt per change, not per frame;
// save() always tries.
class PreferenceStore {
public:
    static_assert(sizeof(int) == sizeof(int32_t), "int keys are stored as int32");

    // Loads the backend's entries at once. A damaged store is reported to
    // `log` (which may be null, and must outlive the store).
    explicit PreferenceStore(std::unique_ptr<PreferenceBackend> backend, Log* log = nullptr);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    // Flushes what the last frame left unwritten.
    ~PreferenceStore();

    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = "") const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;

    // Writes now if anything is unwritten, even right after a failed write.
    void save();
    // Writes if anything changed since the last write attempt. PreferenceFlush
    // calls this once at the end of every frame.
    void flush();
    // True while memory holds changes the backend has not durably stored.
    bool dirty() const { return m_dirty; }
    // Writes the backend has taken so far: a front end that keeps the files
    // somewhere else too (a browser's storage) copies them on when this moves.
    uint64_t writes() const { return m_writes; }

    // Every entry, sorted by name.
    std::vector<PreferenceEntry> entries() const;

private:
    void set(std::string_view key, PreferenceValue value);
    void write();

    std::unique_ptr<PreferenceBackend> m_backend;
    Log* m_log;
    PreferenceMap m_entries;
    bool m_dirty = false;
    bool m_changedSinceAttempt = false;
    bool m_writeFailing = false;
    uint64_t m_writes = 0;
};

} // namespace fw::platform
