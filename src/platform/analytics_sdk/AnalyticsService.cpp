/*
 * Turns logged events into JSON lines and hands them to an EventFile, which holds them in memory
 * until a flush. The two short logEvent() forms build a parameter span and end in the third, which
 * checks the switch and the name and picks the time stamp. update() moves the clock on, flushes,
 * and then answers the dependency checks that were waiting. Without a data folder m_file stays
 * null: names are still checked, but nothing is stored.
 */
#include "platform/analytics_sdk/AnalyticsService.h"

#include "platform/analytics_sdk/detail/EventFile.h"
#include "platform/analytics_sdk/detail/JsonLine.h"
#include "platform/engine/Log.h"
#include "platform/engine/QuotedString.h"

#include <algorithm>
#include <cmath>

namespace fw::platform::analytics {

namespace {

// The rule a real analytics service applies to event names.
bool acceptableEventName(std::string_view name) {
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The empty test has to come first, because front() of an empty view is undefined. A name of
    // 40 characters passes, one of 41 does not.
    if (name.empty() || name.size() > 40 || !letter(name.front())) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c) || c == '_'; });
}

} // namespace

AnalyticsService::AnalyticsService(const std::filesystem::path& dataFolder, Log* log) : m_log(log) {
    if (!dataFolder.empty()) {
        m_file = std::make_unique<detail::EventFile>(dataFolder / EventsFileName, log);
    }
}

// Defined here because unique_ptr needs the complete EventFile to destroy it; that destruction
// also flushes the lines still pending.
AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::update(int64_t realNowUs) {
    // The clock never runs back: after 5000000, an update with 4000000 still stamps events at 5.0
    // seconds.
    m_nowUs = std::max(m_nowUs, realNowUs);
    flush();
    // Checks asked for while answering wait for the next update.
    std::vector<DependencyCallback> checks = std::move(m_pendingChecks);
    // A moved-from vector may still hold something, so it is emptied explicitly before callbacks
    // add new checks to it.
    m_pendingChecks.clear();
    for (DependencyCallback& onChecked : checks) {
        // Calling an empty std::function would throw.
        if (onChecked) {
            onChecked(m_dependencyStatus);
        }
    }
}

void AnalyticsService::flush() {
    if (m_file) {
        m_file->flush();
    }
}

void AnalyticsService::checkAndFixDependencies(DependencyCallback onChecked) {
    m_pendingChecks.push_back(std::move(onChecked));
}

void AnalyticsService::setUserProperty(const std::string& name, std::string value) {
    m_userProperties[name] = std::move(value);
}

std::optional<std::string> AnalyticsService::userProperty(const std::string& name) const {
    auto found = m_userProperties.find(name);
    if (found == m_userProperties.end()) {
        return std::nullopt;
    }
    return found->second;
}

void AnalyticsService::logEvent(std::string_view name, std::optional<double> gameTimeSeconds) {
    logEvent(name, std::span<const AnalyticsParameter>(), gameTimeSeconds);
}

void AnalyticsService::logEvent(std::string_view name, std::string_view parameterName,
                                std::string_view parameterValue, std::optional<double> gameTimeSeconds) {
    AnalyticsParameter parameter{std::string(parameterName), std::string(parameterValue)};
    logEvent(name, std::span<const AnalyticsParameter>(&parameter, 1), gameTimeSeconds);
}

void AnalyticsService::logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters,
                                std::optional<double> gameTimeSeconds) {
    if (!m_collectionEnabled) {
        return;
    }
    // Comes before the file test, so a bad name is reported even when no event can be stored.
    warnAboutName(name);
    if (!m_file || m_file->failed()) {
        return;
    }
    double time = gameTimeSeconds && std::isfinite(*gameTimeSeconds) ? *gameTimeSeconds
                                                                     : static_cast<double>(m_nowUs) / 1e6;
    AnalyticsEvent event{std::string(name), {parameters.begin(), parameters.end()}, time};
    m_file->append(detail::eventToJsonLine(event));
}

void AnalyticsService::warnAboutName(std::string_view name) {
    // The name is inserted last, so only refused names are remembered, and a repeated one finds
    // itself in the set and stays quiet.
    if (acceptableEventName(name) || !m_log || !m_warnedNames.emplace(name).second) {
        return;
    }
    std::string quoted;
    appendQuotedString(quoted, name, QuotedStringForm::Json);
    m_log->warning(
        "Analytics event name " + quoted +
        " would be refused by a real analytics service (letters, digits and underscores, at most 40 "
        "characters, starting with a letter); it is recorded as sent.");
}

std::filesystem::path AnalyticsService::eventsFile() const {
    return m_file ? m_file->path() : std::filesystem::path();
}

} // namespace fw::platform::analytics
