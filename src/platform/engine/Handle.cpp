#include "platform/engine/Handle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace fw::platform::detail {

IssuedHandle issueHandle(Component& target) {
    // A component not yet on an object has no engine to answer for it.
    if (!target.isAlive() || !target.m_object) {
        return {};
    }
    HandleTable& table = target.engine().handles({});
    return {&table, table.issue(target.m_handle)};
}

IssuedHandle issueHandle(SceneObject& target) {
    if (!target.isAlive()) {
        return {};
    }
    HandleTable& table = target.engine().handles({});
    return {&table, table.issue(target.m_handle)};
}

} // namespace fw::platform::detail
