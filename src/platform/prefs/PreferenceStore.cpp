/*
 * Answers reads from an in-memory map that the constructor fills once from the backend, and passes
 * that whole map back when it has to be stored. The setters meet in set(), which raises two flags
 * on a real change; save() looks at the first, flush() at both, and write() lowers them. The
 * backend only returns texts about problems, and the decision to log them is made here.
 */
#include "platform/prefs/PreferenceStore.h"

#include "platform/engine/Log.h"

namespace fw::platform {

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceBackend> backend, Log* log)
    : m_backend(std::move(backend)), m_log(log) {
    PreferenceLoad loaded = m_backend->load();
    m_entries = std::move(loaded.entries);
    if (!loaded.error.empty() && m_log != nullptr) {
        m_log->storageProblem(LogLevel::Error, StorageProblem::PreferencesSetAside, std::move(loaded.error));
    }
}

PreferenceStore::~PreferenceStore() {
    // flush() skips a state whose last write failed and that has not changed since, so such a
    // state gets no further attempt here.
    flush();
}

int PreferenceStore::getInt(std::string_view key, int def) const {
    const auto it = m_entries.find(key);
    // get_if yields null when the entry holds another type, so a wrong type takes the same path to
    // def as a missing key.
    const auto* value = it == m_entries.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return value != nullptr ? *value : def;
}

float PreferenceStore::getFloat(std::string_view key, float def) const {
    const auto it = m_entries.find(key);
    const auto* value = it == m_entries.end() ? nullptr : std::get_if<float>(&it->second);
    return value != nullptr ? *value : def;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view def) const {
    const auto it = m_entries.find(key);
    const auto* value = it == m_entries.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string(def);
}

void PreferenceStore::setInt(std::string_view key, int value) {
    set(key, int32_t{value});
}

void PreferenceStore::setFloat(std::string_view key, float value) {
    set(key, value);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool PreferenceStore::hasKey(std::string_view key) const {
    return m_entries.contains(key);
}

void PreferenceStore::set(std::string_view key, PreferenceValue value) {
    const auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        m_entries.emplace(std::string(key), std::move(value));
    } else if (samePreferenceValue(it->second, value)) {
        return; // the game rewrites settings every frame; that is no reason to write the file
    } else {
        // Also reached when only the type differs: int 3 rewritten as float 3 counts as a change.
        it->second = std::move(value);
    }
    m_dirty = true;
    m_changedSinceAttempt = true;
}

void PreferenceStore::save() {
    if (m_dirty) {
        write();
    }
}

void PreferenceStore::flush() {
    if (m_dirty && m_changedSinceAttempt) {
        write();
    }
}

void PreferenceStore::write() {
    // Lowered before the attempt while m_dirty stays up until success. After a failure flush()
    // therefore rests until set() raises this flag again, but save() still tries.
    m_changedSinceAttempt = false;
    PreferenceWriteResult result = m_backend->write(m_entries);
    // Reported before the outcome is looked at, since a notice can come with a success or a
    // failure.
    if (!result.notice.empty() && m_log != nullptr) {
        m_log->storageProblem(LogLevel::Warning, StorageProblem::PreferencesSetAside,
                              std::move(result.notice));
    }
    if (result.ok()) {
        m_dirty = false;
        ++m_writes;
        // m_writeFailing still tells how the previous attempt ended, so it has to be read before
        // it is reset below.
        if (m_writeFailing && m_log != nullptr) {
            m_log->message("Preferences saved to " + m_backend->location() + " again");
        }
        m_writeFailing = false;
        return;
    }
    if (!m_writeFailing && m_log != nullptr) {
        m_log->storageProblem(LogLevel::Error, StorageProblem::PreferencesNotSaved,
                              "Could not save preferences: " + result.error +
                                  "; playing on with them in memory, will try again after the next change");
    }
    m_writeFailing = true;
}

std::vector<PreferenceEntry> PreferenceStore::entries() const {
    std::vector<PreferenceEntry> list;
    list.reserve(m_entries.size());
    for (const auto& [name, value] : m_entries) {
        list.push_back({name, value});
    }
    return list;
}

} // namespace fw::platform
