#include "app/StopSignals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace fw {

namespace {

std::atomic<int> g_caught{0};

void onStop(int signal) {
    int none = 0;
    g_caught.compare_exchange_strong(none, signal); // the first signal is the one reported
}

} // namespace

void StopSignals::install() {
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

int StopSignals::caught() {
    return g_caught.load();
}

} // namespace fw
