/*
 * Checks how StoredVolumes applies saved volumes to a scene's audio sources at load. Each load
 * builds the sources afresh at their authored 0.8 and 0.5, so no volume carries over between
 * cases, while the preference store does persist.
 */
#include "menu/StoredVolumes.h"
#include "platform/render/Render.h"
#include "support/EngineTest.h"

#include <limits>
#include <optional>

namespace fw {
namespace {

// The volumes stored by the settings page, put back on a scene's sources as it loads.
class StoredVolumesTest : public test::EngineTest {
protected:
    platform::AudioSource* music = nullptr;
    platform::AudioSource* horn = nullptr;

    void load() {
        engine.scenes().registerScene(5, "Sounds", [this](platform::Scene& scene) {
            platform::SceneObject& sounds = scene.createObject("Sounds");
            music = &scene.createObject("Music", &sounds).addComponent<platform::AudioSource>();
            music->volume = 0.8f;
            horn = &scene.createObject("Horn", &sounds).addComponent<platform::AudioSource>();
            horn->volume = 0.5f;
            auto& stored = sounds.addComponent<StoredVolumes>();
            stored.musicSources = {music};
            // The null entry checks that an empty slot in the list is passed over and the horn is
            // still set.
            stored.effectSources = {horn, nullptr};
        });
        engine.scenes().loadScene(5);
        engine.frame(test::kFrame);
    }
};

TEST_F(StoredVolumesTest, StoredVolumesComeBackAndBadOnesLeaveTheAuthoredOnes) {
    struct Case {
        std::optional<float> stored; // under both keys; nothing stored (the first case) without one
        float music;
        float horn;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The case without a value must run first, since nothing clears the store. A stored 0.3 sets
    // the music to 0.3 and the horn to 0.5 x 0.3 = 0.15. The limits 0 and 1 are accepted; 1.5,
    // -0.2 and NaN leave both authored volumes.
    for (auto [stored, wantMusic, wantHorn] :
         {Case{std::nullopt, 0.8f, 0.5f}, Case{0.3f, 0.3f, 0.15f}, Case{0.0f, 0.0f, 0.0f}, Case{1.0f, 1.0f, 0.5f},
          Case{1.5f, 0.8f, 0.5f}, Case{-0.2f, 0.8f, 0.5f}, Case{nan, 0.8f, 0.5f}}) {
        // -99 only labels the case with nothing stored.
        SCOPED_TRACE(stored ? *stored : -99.0f);
        if (stored) {
            store.setFloat("volume", *stored);
            store.setFloat("SFXvolume", *stored);
        }
        load();
        EXPECT_FLOAT_EQ(music->volume, wantMusic) << "music: the stored volume itself";
        EXPECT_FLOAT_EQ(horn->volume, wantHorn) << "effects: their own level scaled by it";
    }
    store.setString("volume", "loud");
    load();
    EXPECT_FLOAT_EQ(music->volume, 0.8f) << "a key of another type is no volume";
}

} // namespace
} // namespace fw
