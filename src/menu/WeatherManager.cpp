/*
 * Turns a weather name into render settings and scene object states. A recognised stored name goes
 * from start to SetWeather, which is also registered as a named operation. Each call first
 * switches the four lights off, then one branch picks the skybox, light, rain objects and a row of
 * constants. The shared tail sets the headlights, writes the constants and updates the environment
 * last, once every field holds its new value.
 */
#include "menu/WeatherManager.h"

#include "common/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/RenderSettings.h"

namespace fw {

namespace {

// Ambient light is (A, A, A, 1), fog colour (R, R, B, 1).
struct WeatherLook {
    float ambient;
    float reflectionIntensity;
    bool fog;
    float fogRed;
    float fogBlue;
    float fogDensity;
};

constexpr WeatherLook kDay{1.0f, 1.0f, false, 0.5f, 0.5f, 0.01f};
constexpr WeatherLook kNight{0.5882f, 0.2f, true, 0.05f, 0.1f, 0.02f};
constexpr WeatherLook kRain{0.902f, 0.4f, true, 0.235f, 0.235f, 0.015f};
constexpr WeatherLook kThunder{0.51f, 0.5f, true, 0.118f, 0.118f, 0.017f};

bool isWeather(const std::string& name) {
    return name == "Day" || name == "Night" || name == "Rain" || name == "Thunder";
}

void showLight(platform::Light* light, bool active) {
    if (light) {
        light->object().setActive(active);
    }
}

void play(platform::ParticleSystem* particles) {
    if (particles) {
        particles->play();
    }
}

} // namespace

WeatherManager::WeatherManager() : platform::Behaviour("WeatherManager") {
    operation("SetWeather", &WeatherManager::SetWeather);
}

void WeatherManager::start() {
    std::string weather = read(prefs(), keys::Weather);
    // An unrecognised stored name leaves the scene as authored, without the warning SetWeather
    // would log.
    if (isWeather(weather)) {
        SetWeather(weather);
    }
}

void WeatherManager::SetWeather(std::string weatherType) {
    auto& render = engine().system<platform::RenderSettings>();
    for (platform::Light* light : {dayLight, nightLight, rainLight, thunderLight}) {
        showLight(light, false);
    }

    // Day's row is the starting value, so the Day branch assigns none and an unknown name still
    // gets defined light and fog, while its skybox and rain objects stay as they were.
    WeatherLook look = kDay;
    if (weatherType == "Day") {
        render.skybox = daySkybox;
        showLight(dayLight, true);
        setActive(rainPartical, false);
        setActive(ThunderRainPartical, false);
    } else if (weatherType == "Night") {
        render.skybox = nightSkybox;
        showLight(nightLight, true);
        setActive(rainPartical, false);
        setActive(ThunderRainPartical, false);
        look = kNight;
    } else if (weatherType == "Rain") {
        render.skybox = rainSkybox;
        showLight(rainLight, true);
        setActive(ThunderRainPartical, false);
        setActive(rainPartical, true);
        play(rain);
        look = kRain;
    } else if (weatherType == "Thunder") {
        render.skybox = thunderSkybox;
        showLight(thunderLight, true);
        setActive(rainPartical, false);
        setActive(ThunderRainPartical, true);
        play(thunder);
        look = kThunder;
    } else {
        log().warning("Unknown weather '" + weatherType + "': the day's light settings are used");
    }

    // Chosen by name, not by fog: Rain has fog too, yet keeps the headlights off.
    const bool dark = weatherType == "Night" || weatherType == "Thunder";
    for (platform::SceneObject* lights : headLights) {
        setActive(lights, dark);
    }

    render.ambientLight = {look.ambient, look.ambient, look.ambient, 1.0f};
    render.reflectionIntensity = look.reflectionIntensity;
    render.fog = look.fog;
    // Red also fills green, so Night gives (0.05, 0.05, 0.1, 1), a bluish fog, while Rain's equal
    // values give grey.
    render.fogColor = {look.fogRed, look.fogRed, look.fogBlue, 1.0f};
    render.fogDensity = look.fogDensity;
    render.updateEnvironment();
}

} // namespace fw
