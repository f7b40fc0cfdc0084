#pragma once

#include "platform/engine/Behaviour.h"

#include <functional>
#include <memory>

namespace fw {

// Actions handed to the ads controller may come back after the behaviour that
// made them is gone: the controller outlives scenes. A guarded action does
// nothing once its behaviour is destroyed or freed.
class LifeGuard {
public:
    LifeGuard() = default;
    // A copied behaviour lives a life of its own.
    LifeGuard(const LifeGuard&) : LifeGuard() {}
    LifeGuard& operator=(const LifeGuard&) { return *this; }

    std::function<void()> guard(const platform::Behaviour& owner, std::function<void()> action) const {
        std::weak_ptr<const char> life = m_life;
        const platform::Behaviour* self = &owner;
        return [life, self, action = std::move(action)] {
            if (!life.expired() && self->isAlive() && action) {
                action();
            }
        };
    }

private:
    std::shared_ptr<const char> m_life = std::make_shared<const char>('\0');
};

} // namespace fw
