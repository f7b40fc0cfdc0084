#pragma once

// The harvest level as a player meets it, brought to the moment the harvester
// cuts: the game plays itself there (the autopilot), then the harvester drives
// round a circle inside the wheat field, cutting as it goes. The wheat can be
// made denser (each seed spot copied within its square) to see how a cost
// grows with the scene, and the cut ears grow again when asked, so a lap
// finds wheat standing and a benchmark of any length harvests all through
// its run. Benchmarks share it; it is no test.
#include "app/Autopilot.h"
#include "app/Driver.h"
#include "app/Game.h"
#include "common/StoredKeys.h"
#include "farming/HarCheck.h"
#include "farming/har.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Render.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/Scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fw::bench {

// A new empty folder under the temporary one, for a game's data.
inline std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fieldwork-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::abort();
    }
    return pattern;
}

// A game on that folder, started with the profile made and levels up to `level` open.
inline std::unique_ptr<Game> gameAtLevel(const std::filesystem::path& folder, int level) {
    GameOptions options;
    options.dataDir = folder;
    auto game = std::make_unique<Game>(options, registerScenes);
    write(game->prefs(), keys::ProfilePanel, 1);
    write(game->prefs(), keys::UnlockedLevel, level);
    game->start();
    return game;
}

class HarvestUnderWay {
public:
    static constexpr int kHarvestLevel = 9;
    static constexpr float kWorkSpeed = 4.0f;   // m/s, the autopilot's over a field
    // How far round the circle it steers for: far enough that the point never
    // falls inside the harvester's own turn, which it would drive straight past.
    static constexpr float kLeadRadians = 1.0f;

    explicit HarvestUnderWay(int wheatFactor) : m_folder(freshFolder()) {
        m_game = gameAtLevel(m_folder, kHarvestLevel);
        bool multiplied = false;
        // Checked twice a second: the check walks every object.
        for (int i = 0; i < 60 * 240 && (i % 30 != 0 || !cutting()); ++i) {
            if (!multiplied && m_game->activeScene() == 2) {
                multiplyWheat(wheatFactor);
                multiplied = true;
            }
            m_autopilot.act(engine(), &m_game->adsNetwork());
            m_game->step();
        }
        if (!cutting()) {
            return;
        }
        // The harvest lasts as long as the benchmark: its completion check is off.
        if (auto* check = engine().findObjectOfType<HarCheck>()) {
            check->setEnabled(false);
        }
        // Measuring starts once the harvester is on its circle, a second of
        // driving cutting a row's worth of ears.
        const platform::Bounds field = m_field->worldBounds();
        m_centre = field.center();
        m_radius = 0.35f * std::min(field.max.x - field.min.x, field.max.z - field.min.z);
        regrow();
        constexpr int kEarsInASecondOfCutting = 5;
        for (int second = 0; second < 120 && !m_ready; ++second) {
            for (int i = 0; i < 60; ++i) {
                frame();
            }
            m_ready = regrow() >= kEarsInASecondOfCutting;
        }

    }
    ~HarvestUnderWay() {
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }
    HarvestUnderWay(const HarvestUnderWay&) = delete;
    HarvestUnderWay& operator=(const HarvestUnderWay&) = delete;

    // Whether the harvester is cutting the field, driven here from now on.
    bool ready() const { return m_ready; }
    Game& game() { return *m_game; }
    platform::Engine& engine() { return m_game->engine(); }
    size_t spots() const { return m_spots.size(); }


    // One frame of play: the harvester steered along its circle (toward a
    // point on it a little ahead of its own bearing from the centre), then
    // the game's frame.
    void frame() {
        const platform::Vec3 at = m_harvester->object().position();
        const float bearing = std::atan2(at.z - m_centre.z, at.x - m_centre.x) + kLeadRadians;
        const platform::Vec3 ahead =
            m_centre + platform::Vec3{std::cos(bearing) * m_radius, 0, std::sin(bearing) * m_radius};
        Driver::apply(*m_harvester, Driver::toward(*m_harvester, ahead, kWorkSpeed));
        m_game->step();
    }
    // Ears cut since the last call; those cut stand again afterwards, and every
    // spot is to be met again (a spot is counted, and untagged, once met).
    int regrow() {
        int cut = 0;
        for (platform::SceneObject* spot : m_spots) {
            platform::SceneObject* ear = spot->child(0);
            if (ear && !ear->activeSelf()) {
                ++cut;
                ear->setActive(true);
            }
            if (!spot->compareTag("SunFlowerSeed")) {
                spot->setTag("SunFlowerSeed");
            }
        }
        return cut;
    }

private:
    static bool isEar(const platform::SceneObject& spot) {
        const platform::SceneObject* ear = spot.child(0);
        const auto* renderer = ear ? ear->getComponent<platform::Renderer>() : nullptr;
        return renderer && renderer->mesh == "wheat";
    }

    // The wheat's seed spots, each copied factor - 1 times within its square
    // (1 m apart: copies on a finer grid of the same square).
    void multiplyWheat(int factor) {
        platform::Scene& scene = engine().scenes().activeScene();
        std::vector<platform::SceneObject*> wheat;
        if (const auto* tagged = scene.taggedWith("SunFlowerSeed")) {
            for (platform::SceneObject* spot : *tagged) {
                if (spot->compareTag("SunFlowerSeed") && isEar(*spot)) {
                    wheat.push_back(spot);
                }
            }
        }
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(factor))));
        m_spots = wheat;
        for (platform::SceneObject* spot : wheat) {
            for (int copy = 1; copy < factor; ++copy) {
                platform::SceneObject& twin = scene.instantiate(*spot, spot->parent());
                const float step = 1.0f / static_cast<float>(side);
                twin.setPosition(spot->position() + platform::Vec3{static_cast<float>(copy % side) * step, 0,
                                                                    static_cast<float>(copy / side) * step});
                m_spots.push_back(&twin);
            }
        }
    }

    bool cutting() {
        if (m_game->activeScene() != 2) {
            return false;
        }
        const har* cutter = engine().findObjectOfType<har>();
        if (!cutter) {
            return false;
        }
        for (const auto& o : engine().scenes().activeScene().objects()) {
            if (!o->isAlive() || !o->activeInHierarchy()) {
                continue;
            }
            auto* controller = o->getComponent<platform::VehicleController>();
            if (controller && controller->isActiveAndEnabled() && o->compareTag("Harvester")) {
                m_harvester = controller;
            }
            auto* renderer = o->getComponent<platform::Renderer>();
            if (renderer && renderer->mesh == "field") {
                m_field = o->getComponent<platform::BoxCollider>();
            }
        }
        return m_harvester && m_field && cutter->object().activeInHierarchy();
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Game> m_game;
    Autopilot m_autopilot;
    std::vector<platform::SceneObject*> m_spots;
    platform::VehicleController* m_harvester = nullptr;
    platform::BoxCollider* m_field = nullptr;
    platform::Vec3 m_centre;
    float m_radius = 0;
    bool m_ready = false;
};

} // namespace fw::bench
