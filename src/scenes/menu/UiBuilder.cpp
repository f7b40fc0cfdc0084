/*
 * Each builder here goes through object(), which creates the scene object and sets its active
 * flag, and then adds the component it is named for and returns that component rather than the
 * object. The caller gets a reference it can keep configuring, or pass on as the parent by way of
 * its object. The bound buttons build on the unbound one, so a label is made the same way in every
 * overload.
 */
#include "scenes/menu/UiBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace fw {

// A null parent gives a root object. The active flag is set before the caller adds components, so
// those of a panel are added while it is already hidden.
platform::SceneObject& UiBuilder::object(std::string name, platform::SceneObject* parent, bool active) {
    platform::SceneObject& o = m_scene.createObject(std::move(name), parent);
    o.setActive(active);
    return o;
}

platform::Text& UiBuilder::text(std::string name, platform::SceneObject* parent, std::string content,
                                int fontSize) {
    platform::Text& t = object(std::move(name), parent).addComponent<platform::Text>(std::move(content));
    t.fontSize = fontSize;
    return t;
}

platform::Image& UiBuilder::image(std::string name, platform::SceneObject* parent, std::string sprite,
                                  bool active) {
    platform::Image& i = object(std::move(name), parent, active).addComponent<platform::Image>();
    i.sprite = std::move(sprite);
    return i;
}

platform::Slider& UiBuilder::slider(std::string name, platform::SceneObject* parent, float min, float max,
                                    float value) {
    platform::Slider& s = object(std::move(name), parent).addComponent<platform::Slider>();
    s.setRange(min, max);
    // The range is set before the value, and the value is set without notifying, so building the
    // scene does not report a change.
    s.setValueWithoutNotify(value);
    return s;
}

platform::Button& UiBuilder::button(std::string name, platform::SceneObject* parent, std::string label) {
    platform::SceneObject& o = object(std::move(name), parent);
    o.addComponent<platform::Text>(std::move(label));
    return o.addComponent<platform::Button>();
}

platform::Button& UiBuilder::button(std::string name, platform::SceneObject* parent, std::string label,
                                    platform::Behaviour& target, std::string operation) {
    platform::Button& b = button(std::move(name), parent, std::move(label));
    // The operation is bound by its name as a string, so a misspelt name still compiles.
    b.onClick.bind(target, std::move(operation));
    return b;
}

platform::Button& UiBuilder::button(std::string name, platform::SceneObject* parent, std::string label,
                                    platform::Behaviour& target, std::string operation,
                                    platform::OpArg argument) {
    platform::Button& b = button(std::move(name), parent, std::move(label));
    b.onClick.bind(target, std::move(operation), std::move(argument));
    return b;
}

platform::Renderer& UiBuilder::model(std::string name, platform::SceneObject* parent, std::string mesh,
                                     platform::Vec3 position, platform::Vec3 scale) {
    platform::SceneObject& o = object(std::move(name), parent);
    // Position and scale are local: under a moved or scaled parent, the same numbers give a
    // different place and size in the world.
    o.setLocalPosition(position);
    o.setLocalScale(scale);
    platform::Renderer& r = o.addComponent<platform::Renderer>();
    r.mesh = std::move(mesh);
    return r;
}

} // namespace fw
