// The window's sound as it leaves the mixer, through SDL's disk audio driver:
// the engine and the horn follow the settings' sound volume.
#include "WindowFixture.h"

#ifdef FIELDWORK_WINDOW

#include "app/view/UiModel.h"
#include "common/StoredKeys.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/ads_sdk/ConsentInformation.h"
#include "scenes/Scenes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

namespace fw::test {
namespace {

class SoundVolume : public WindowFixture {
protected:
    std::filesystem::path audioFile;

    // The loudest sample written from `from` bytes on.
    float peakSince(std::uintmax_t from) {
        std::ifstream in(audioFile, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        float peak = 0;
        // The file is read as bare float samples with no header. The bound drops an incomplete
        // sample at the end, which the still running driver may leave.
        for (size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
            float sample = 0;
            std::memcpy(&sample, &bytes[i], sizeof sample);
            peak = std::max(peak, std::fabs(sample));
        }
        return peak;
    }

    // Frames at real time, so the audio device plays what they set.
    float listen(double seconds) {
        step(3);
        SDL_Delay(200); // what was queued before goes by
        // The driver appends as the game plays, so the size at this moment is the offset where the
        // sound to be measured begins.
        const std::uintmax_t from = std::filesystem::file_size(audioFile);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            step();
            SDL_Delay(16);
        }
        return peakSince(from);
    }

    // Into level 1 with a sound volume stored and the music silent, driving.
    struct Heard {
        float engine = 0, engineAndHorn = 0;
    };
    // Runs a whole game from window to driving and takes it down again, so one test can call it
    // twice and compare the peaks.
    Heard play(float soundVolume) {
        audioDriver = "disk";
        audioFile = std::filesystem::temp_directory_path() / ("fieldwork-sound-" + std::to_string(getpid()));
        setenv("SDL_DISKAUDIOFILE", audioFile.c_str(), 1);
        open(registerScenes);
        Heard heard;
        // A skip inside open() returns from open() alone, so the missing session has to end this
        // method too. The test then asks IsSkipped().
        if (!session) {
            return heard;
        }
        write(game->prefs(), keys::ProfilePanel, 1);
        write(game->prefs(), keys::Volume, 0.0f);
        write(game->prefs(), keys::SoundVolume, soundVolume);
        EXPECT_TRUE(stepUntil([&] { return game->adsNetwork().consent().formShowing(); }, 5));
        game->adsNetwork().consent().answerForm(platform::ads::ConsentChoice::Consent);
        EXPECT_TRUE(stepUntil([&] { return game->activeScene() == 1; }, 20));
        game->engine().scenes().loadScene(2);
        // Asking has a side effect: a Start choice is pressed on the way. The Pause choice is the
        // sign that driving has begun.
        auto driving = [&] {
            for (const view::Choice& c : view::readUi(game->engine(), readings).choices) {
                if (c.label == "Start" && c.press) {
                    c.press();
                }
                if (c.label == "Pause") {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(stepUntil(driving, 60));
        heard.engine = listen(0.5);
        key(SDLK_h, true);
        heard.engineAndHorn = listen(0.5);
        key(SDLK_h, false);
        step();
        // The session was built on the game, so it goes first. Both are gone before the audio file
        // and data folder are removed, and the cleared dataDir leaves TearDown nothing to delete.
        session.reset();
        game.reset();
        std::filesystem::remove(audioFile);
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
        dataDir.clear();
        return heard;
    }
};

TEST_F(SoundVolume, TheEngineAndTheHornFollowTheSoundVolume) {
    const Heard full = play(1.0f);
    if (IsSkipped()) {
        return;
    }
    const Heard low = play(0.3f);
    ASSERT_GT(full.engine, 0.05f) << "the engine is heard while driving";
    EXPECT_GT(full.engineAndHorn, full.engine * 2) << "and the horn over it";
    // The ratio is compared, not the loudness: with a full peak of 0.2 the low one must lie
    // between 0.05 and 0.07.
    EXPECT_NEAR(low.engine / full.engine, 0.3f, 0.05f) << "the engine at 30%";
    EXPECT_NEAR(low.engineAndHorn / full.engineAndHorn, 0.3f, 0.05f) << "the horn too";
}

} // namespace
} // namespace fw::test

#endif
