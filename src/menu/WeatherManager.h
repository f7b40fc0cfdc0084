#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/render/Render.h"

#include <string>

namespace fw {

class SceneObject;

// The gameplay scene's weather: applies the stored "Weather" once, on the
// scene's first frame, to the sky, lights, effects and fog.
class WeatherManager : public Behaviour {
public:
    WeatherManager();

    Material daySkybox;
    Material nightSkybox;
    Material rainSkybox;
    Material thunderSkybox;
    Light* dayLight = nullptr;
    Light* nightLight = nullptr;
    Light* rainLight = nullptr;
    Light* thunderLight = nullptr;
    SceneObject* rainPartical = nullptr;
    ParticleSystem* rain = nullptr;
    SceneObject* ThunderRainPartical = nullptr;
    ParticleSystem* thunder = nullptr;

    void start() override;

    void SetWeather(std::string weatherType);
};

} // namespace fw
