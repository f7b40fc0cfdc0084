#include "scenes/menu/UiBuilder.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Render.h"
#include "platform/ui/Widgets.h"

namespace fw {

SceneObject& UiBuilder::object(std::string name, SceneObject* parent, bool active) {
    SceneObject& o = m_scene.createObject(std::move(name), parent);
    o.setActive(active);
    return o;
}

Text& UiBuilder::text(std::string name, SceneObject* parent, std::string content, int fontSize) {
    Text& t = object(std::move(name), parent).addComponent<Text>(std::move(content));
    t.fontSize = fontSize;
    return t;
}

Image& UiBuilder::image(std::string name, SceneObject* parent, std::string sprite, bool active) {
    Image& i = object(std::move(name), parent, active).addComponent<Image>();
    i.sprite = std::move(sprite);
    return i;
}

Slider& UiBuilder::slider(std::string name, SceneObject* parent, float min, float max, float value) {
    Slider& s = object(std::move(name), parent).addComponent<Slider>();
    s.setRange(min, max);
    s.setValueWithoutNotify(value);
    return s;
}

Button& UiBuilder::button(std::string name, SceneObject* parent, std::string label) {
    SceneObject& o = object(std::move(name), parent);
    o.addComponent<Text>(std::move(label));
    return o.addComponent<Button>();
}

Button& UiBuilder::button(std::string name, SceneObject* parent, std::string label, Behaviour& target,
                          std::string operation) {
    Button& b = button(std::move(name), parent, std::move(label));
    b.onClick.bind(target, std::move(operation));
    return b;
}

Button& UiBuilder::button(std::string name, SceneObject* parent, std::string label, Behaviour& target,
                          std::string operation, OpArg argument) {
    Button& b = button(std::move(name), parent, std::move(label));
    b.onClick.bind(target, std::move(operation), std::move(argument));
    return b;
}

Renderer& UiBuilder::model(std::string name, SceneObject* parent, std::string mesh, Vec3 position,
                           Vec3 scale) {
    SceneObject& o = object(std::move(name), parent);
    o.setLocalPosition(position);
    o.setLocalScale(scale);
    Renderer& r = o.addComponent<Renderer>();
    r.mesh = std::move(mesh);
    return r;
}

} // namespace fw
