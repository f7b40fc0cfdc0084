#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/render/Render.h"

#include <string>
#include <vector>

namespace fw {

namespace platform {
class SceneObject;
} // namespace platform

// The gameplay scene's weather: applies the stored "Weather" once, on the
// scene's first frame, to the sky, lights, effects and fog, and switches the
// vehicles' headlights on in the dark.
class WeatherManager : public platform::Behaviour {
public:
    WeatherManager();

    platform::Material daySkybox;
    platform::Material nightSkybox;
    platform::Material rainSkybox;
    platform::Material thunderSkybox;
    platform::Light* dayLight = nullptr;
    platform::Light* nightLight = nullptr;
    platform::Light* rainLight = nullptr;
    platform::Light* thunderLight = nullptr;
    platform::SceneObject* rainPartical = nullptr;
    platform::ParticleSystem* rain = nullptr;
    platform::SceneObject* ThunderRainPartical = nullptr;
    platform::ParticleSystem* thunder = nullptr;
    // The vehicles' headlights: on in the dark weathers (night, thunder), off otherwise.
    std::vector<platform::SceneObject*> headLights;

    void start() override;

    void SetWeather(std::string weatherType);
};

} // namespace fw
