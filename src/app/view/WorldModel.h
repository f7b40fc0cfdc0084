#pragma once

#include "app/view/MeshKinds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/render/Render.h"

#include <string>
#include <vector>

namespace fw {
class MudArea;
}

namespace fw::view {

// One thing of the world as a 3D front end draws it: a mesh kind fitted into a
// box of `size` standing on `base`, turned by `rotation`.
struct WorldThing {
    std::string mesh;                   // the Renderer's mesh, "zone" for a task zone's outline
    MeshKindId kind = MeshKinds::box(); // the mesh's kind, resolved once as the thing is read
    bool zone = false;                  // a task zone's outline, of no mesh kind
    platform::Vec3 base;
    platform::Quat rotation;
    platform::Vec3 size{1, 1, 1};
    platform::Color color;
    float speed = 0.0f;           // vehicles: m/s, turns their wheels
    float steer = 0.0f;           // vehicles: -1..1, turns their front wheels
    const MudArea* mud = nullptr; // a worked field: its coverage is drawn on it
    // A coverage texture over the object's local unit square (a mud tracker's),
    // white where worked, with the object's position, turn and scale.
    const platform::Texture2D* coverage = nullptr;
    platform::Vec3 coverageOrigin;
    platform::Vec3 coverageScale{1, 1, 1};
    const void* identity = nullptr; // the scene object, compared only
};

// Where the player's eye is: behind the driven vehicle at the scene's camera
// distance, or wherever the scene's camera stands.
struct ViewPose {
    platform::Vec3 eye{0, 10, -10};
    platform::Vec3 target;
    float fieldOfView = 60.0f;
    float farClip = 1000.0f;
    bool following = false; // behind a vehicle
};

// The light of the scene: the sun from the scene's lights, the ambient and fog
// from the render settings, and the weather the behaviours switched on.
struct WorldLight {
    platform::Color sky{0.55f, 0.75f, 0.95f, 1};
    platform::Color sun{1, 0.97f, 0.9f, 1};
    float sunIntensity = 1.0f;
    platform::Color ambient{0.35f, 0.35f, 0.4f, 1};
    bool fog = false;
    platform::Color fogColor{0.6f, 0.65f, 0.7f, 1};
    float fogDensity = 0.0f;
    bool night = false;
    bool rain = false;
    bool thunder = false;
};

// A light a vehicle carries (its headlights), on while the scene has it on.
struct Lamp {
    platform::Vec3 position;
    platform::Vec3 forward{0, 0, 1};
    platform::Color color{1, 1, 1, 1};
    float intensity = 1.0f;
};

struct WorldModel {
    std::vector<WorldThing> things;
    std::vector<Lamp> lamps; // lit vehicle lights: a face draws their glow and beam
    ViewPose pose;
    WorldLight light;
    bool hasWorld = false;  // a scene with ground or vehicles: menus show a backdrop instead
    uint64_t sceneLoad = 0; // counts scene loads: things of another load are other things
};

// Reads what the 3D view shows of the active objects: every Renderer, every task
// zone (an enabled trigger with a task tag), the camera and the light. Coverage
// is read from fields (a "field" or "mud" mesh, or a "Mud" tag).
WorldModel readWorld(const platform::Engine& engine);

} // namespace fw::view
