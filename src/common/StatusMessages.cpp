/*
 * Starts with no switch lent, so messages are off.
 */
#include "common/StatusMessages.h"

namespace fw {

platform::EngineValue<const bool*> StatusMessages::s_debugMode{nullptr};

} // namespace fw
