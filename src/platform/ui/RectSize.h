#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace fw::platform {

// The size of a user-interface rectangle, in canvas units. Sizes are never
// negative; a size that is not a number counts as 0.
class RectSize : public Component {
public:
    RectSize() = default;
    RectSize(float width, float height) { setSize(width, height); }

    float width() const { return m_size.x; }
    float height() const { return m_size.y; }
    Vec2 size() const { return m_size; }
    void setSize(float width, float height);

private:
    Vec2 m_size;
};

} // namespace fw::platform
