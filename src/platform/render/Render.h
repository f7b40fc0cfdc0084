#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fw::platform {

class Engine;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// Render state the game switches; front ends read it to draw.
class Camera : public Behaviour {
public:
    Camera() : Behaviour("Camera") {}

    float farClipPlane = 1000.0f;
    float fieldOfView = 60.0f;

    // The camera the player looks through: the first live camera tagged
    // "MainCamera", else the first live camera.
    static Camera* main(const Engine& engine);
};

class Light : public Behaviour {
public:
    Light() : Behaviour("Light") {}

    Color color;
    float intensity = 1.0f;
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() : Behaviour("ParticleSystem") {}

    void play() { m_playing = true; }
    void stop() { m_playing = false; }
    bool isPlaying() const { return m_playing && isActiveAndEnabled(); }
    bool playOnAwake = false;

    void onEnable() override {
        if (playOnAwake) {
            m_playing = true;
        }
    }

private:
    bool m_playing = false;
};

// Plays designer animations; only its enabled flag matters to the game.
class Animator : public Behaviour {
public:
    Animator() : Behaviour("Animator") {}
    std::string controller;
};

class AudioSource : public Behaviour {
public:
    AudioSource() : Behaviour("AudioSource") {}

    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void play();
    void stop() { m_playing = false; }
    bool isPlaying() const { return m_playing && isActiveAndEnabled(); }
    int playCount() const { return m_plays; }

    void onEnable() override {
        if (playOnAwake) {
            play();
        }
    }

private:
    bool m_playing = false;
    int m_plays = 0;
};

class Texture2D {
public:
    Texture2D(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, const Color& c);
    // Whole image, row by row from the bottom; a list of the wrong size is refused.
    bool setPixels(const std::vector<Color>& pixels);
    // Upload to the screen: front ends redraw what changed since the last upload.
    void apply() { ++m_uploads; }
    int uploads() const { return m_uploads; }

private:
    int m_width, m_height;
    std::vector<Color> m_pixels;
    int m_uploads = 0;
};

struct Material {
    std::string name;
    Color color;
    Vec2 mainTextureOffset; // the offset of its "_MainTex" texture
    Vec2 mainTextureScale{1, 1};

    // The offset of a texture by its property name, as scripts address it; the
    // materials here have one texture, "_MainTex", and no other property.
    Vec2* textureOffset(std::string_view property) {
        return property == "_MainTex" ? &mainTextureOffset : nullptr;
    }
};

// Draws its object with a material. Each renderer has its own material copy.
class Renderer : public Behaviour {
public:
    Renderer() : Behaviour("Renderer") {}
    Material material;
    std::string mesh; // what front ends draw: "tractor", "wheat", "box" ...
};

} // namespace fw::platform
