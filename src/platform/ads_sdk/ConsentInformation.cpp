/*
 * Runs the consent flow as steps queued on the network core, so callbacks come from an update and
 * not from inside the call. gatherConsent queues a check that fails, finishes with the stored
 * answer or parks the callback while the form is up. answerForm stores the choice and queues the
 * finish. The parked callback doubles as the sign that a form is showing.
 */
#include "platform/ads_sdk/ConsentInformation.h"

#include "platform/ads_sdk/detail/ConsentStore.h"
#include "platform/ads_sdk/detail/NetworkCore.h"

namespace fw::platform::ads {

// m_answer is loaded through m_store, so m_store must stay declared before it in the class.
ConsentInformation::ConsentInformation(detail::NetworkCore& core, const std::filesystem::path& dataFolder,
                                       Log* log)
    : m_core(core), m_store(std::make_unique<detail::ConsentStore>(dataFolder, log)),
      m_answer(m_store->load()) {}

// Defined here because the header only forward declares ConsentStore, and unique_ptr needs the
// full type to delete it.
ConsentInformation::~ConsentInformation() = default;

void ConsentInformation::gatherConsent(GatherCallback onComplete) {
    m_core.record("gather consent");
    if (m_gathering) {
        // The refused call leaves m_gathering alone, so the gathering already running goes on
        // undisturbed.
        m_core.deliverSoon([this, onComplete = std::move(onComplete)] {
            m_core.record("consent gathering refused: already in progress");
            if (onComplete) {
                onComplete(
                    FormError{FormErrorCode::InvalidOperation, "Consent gathering is already in progress."});
            }
        });
        return;
    }
    m_gathering = true;
    // The consent information comes back on the next update; then either the
    // stored answer settles it or the form goes up and waits for the player.
    m_core.deliverSoon([this, onComplete = std::move(onComplete)]() mutable {
        // The update needs the consent server, stored answer or not.
        std::optional<FormError> failure = m_gatherError;
        // A set error wins over being offline. Both are read when this step runs, so a change made
        // after gatherConsent still counts.
        if (!failure && m_core.offline()) {
            failure = FormError{FormErrorCode::NetworkError,
                                "Network error: the consent server could not be reached."};
        }
        if (failure) {
            // Cleared before the callback, so that the callback may start a new gathering.
            m_gathering = false;
            FormError error = *failure;
            m_core.record("consent gathering failed code " + std::to_string(static_cast<int>(error.code)));
            if (onComplete) {
                onComplete(error);
            }
            return;
        }
        if (m_answer) {
            finishGathering(std::move(onComplete));
            return;
        }
        m_core.record("consent form shown");
        // An empty callback is replaced by one that does nothing. Left empty, formShowing() would
        // be false and answerForm would refuse the answer.
        m_waitingForAnswer = onComplete ? std::move(onComplete) : [](std::optional<FormError>) {};
    });
}

bool ConsentInformation::answerForm(ConsentChoice choice) {
    if (!m_waitingForAnswer) {
        m_core.record("consent answer refused: no form showing");
        return false;
    }
    m_answer = choice;
    m_core.record(choice == ConsentChoice::Consent ? "consent form answered: consent"
                                                   : "consent form answered: do not consent");
    m_store->save(choice);
    GatherCallback onComplete = std::move(m_waitingForAnswer);
    // A moved-from std::function may still hold something, so it is emptied explicitly to take the
    // form down.
    m_waitingForAnswer = nullptr;
    m_core.deliverSoon(
        [this, onComplete = std::move(onComplete)]() mutable { finishGathering(std::move(onComplete)); });
    return true;
}

void ConsentInformation::finishGathering(GatherCallback onComplete) {
    m_gathering = false;
    m_core.record("consent gathered");
    if (onComplete) {
        onComplete(std::nullopt);
    }
}

} // namespace fw::platform::ads
