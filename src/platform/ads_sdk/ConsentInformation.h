#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace fw::platform {
class Log;
}

namespace fw::platform::ads {

namespace detail {
class NetworkCore;
class ConsentStore;
} // namespace detail

enum class FormErrorCode { InternalError = 1, NetworkError = 2, InvalidOperation = 3, Timeout = 4 };

struct FormError {
    FormErrorCode code = FormErrorCode::InternalError;
    std::string message;
};

// The player's answer on the consent form.
enum class ConsentChoice { Consent, DoNotConsent };

// The consent component. The first gathering shows a form; whoever stands in for
// the player (a front end, the autopilot, a test) answers it with answerForm().
// The answer is kept in a file in the data folder, so a later start asks no more.
class ConsentInformation {
public:
    using GatherCallback = std::function<void(std::optional<FormError>)>;

    ConsentInformation(detail::NetworkCore& core, const std::filesystem::path& dataFolder, Log* log);
    ~ConsentInformation();
    ConsentInformation(const ConsentInformation&) = delete;
    ConsentInformation& operator=(const ConsentInformation&) = delete;

    // Ads may be requested once the form has been answered, whatever the answer.
    bool canRequestAds() const { return m_answer.has_value(); }

    // Brings the consent information up to date, shows the form when no answer
    // is stored, and calls back once (from a later update): with nothing on
    // success, with an error otherwise (a network error while offline).
    void gatherConsent(GatherCallback onComplete);

    bool formShowing() const { return static_cast<bool>(m_waitingForAnswer); }
    // Answers the form on screen; false when no form is showing.
    bool answerForm(ConsentChoice choice);
    std::optional<ConsentChoice> answer() const { return m_answer; }

    // Makes every later gathering fail with this error until cleared.
    void setGatherError(std::optional<FormError> error) { m_gatherError = std::move(error); }

private:
    void finishGathering(GatherCallback onComplete);

    detail::NetworkCore& m_core;
    std::unique_ptr<detail::ConsentStore> m_store;
    std::optional<ConsentChoice> m_answer;
    std::optional<FormError> m_gatherError;
    bool m_gathering = false;
    GatherCallback m_waitingForAnswer;
};

} // namespace fw::platform::ads
