/*
 * Rotates the object every frame by its three speeds. When start() finds the spin conditions met,
 * it also schedules three timed calls that lower yspeed.
 */
#include "levels/AutoRotater.h"

#include "common/StoredKeys.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace fw {

AutoRotater::AutoRotater() : platform::Behaviour("AutoRotater") {
    operation("InvokeSpeed1", &AutoRotater::InvokeSpeed1);
    operation("InvokeSpeed2", &AutoRotater::InvokeSpeed2);
    operation("InvokeSpeed3", &AutoRotater::InvokeSpeed3);
}

void AutoRotater::start() {
    if (!krnahai || read(prefs(), keys::LevelNo) != 1) {
        return;
    }
    yspeed = 1500.0f;
    // All three delays count from here: 1500 degrees per second for 10 s, 800 for 2 s, 400 for 2
    // s, then 0.
    invoke("InvokeSpeed1", 10.0);
    invoke("InvokeSpeed2", 12.0);
    invoke("InvokeSpeed3", 14.0);
}

void AutoRotater::update() {
    float dt = static_cast<float>(time().deltaTime());
    object().rotate({xspeed * dt, yspeed * dt, zspeed * dt});
}

void AutoRotater::InvokeSpeed1() {
    yspeed = 800.0f;
}
void AutoRotater::InvokeSpeed2() {
    yspeed = 400.0f;
}
void AutoRotater::InvokeSpeed3() {
    yspeed = 0.0f;
}

} // namespace fw
