#pragma once

#include "platform/prefs/PreferenceValue.h"

#include <string>

namespace fw::platform {

struct PreferenceLoad {
    PreferenceMap entries;
    // Empty when the stored state was read or there was none; otherwise one
    // sentence for the log saying what was wrong and what was done about it.
    // The entries are then empty: the store starts from defaults.
    std::string error;
};

struct PreferenceWriteResult {
    // Empty on success; otherwise what went wrong, for the log.
    std::string error;
    // Something done along the way that the log should show, whether or not the write succeeded.
    std::string notice;

    bool ok() const { return error.empty(); }
};

// Where a PreferenceStore keeps its entries between runs. A backend reports
// problems in its results and never logs: the store decides what is worth a
// log line, so a failure that repeats every frame is reported once.
class PreferenceBackend {
public:
    virtual ~PreferenceBackend() = default;

    virtual PreferenceLoad load() = 0;
    // Makes `entries` the stored state. Succeeds only once that state is
    // durable; on failure the previous stored state is still intact.
    virtual PreferenceWriteResult write(const PreferenceMap& entries) = 0;
    // Where the entries live, for log messages.
    virtual std::string location() const = 0;
};

} // namespace fw::platform
