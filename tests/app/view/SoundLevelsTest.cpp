/*
 * Checks the volumes read from a scene's audio sources and the tunes made for the music clips. The
 * first test places one source for each kind of sound, reads the levels, then mutes the music and
 * reads again. The second needs no engine: it builds a score from each clip name and compares the
 * notes.
 */
#include "app/view/SoundLevels.h"

#include "platform/engine/Engine.h"
#include "platform/render/Render.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace fw::view {
namespace {

// Each sound at its own source's volume: the volume the scene put there from the settings.
TEST(SoundLevels, EachSoundPlaysAtItsSourcesVolume) {
    platform::Engine engine;
    platform::Scene& scene = engine.scenes().activeScene();
    // Returns the source so that a test can change it after the first reading.
    auto source = [&](const char* name, const char* clip, float volume, bool loop, bool playing) {
        auto& s = scene.createObject(name).addComponent<platform::AudioSource>();
        s.clip = clip;
        s.volume = volume;
        s.loop = loop;
        if (playing) {
            s.play();
        }
        return &s;
    };
    // Tap and horn are never started, yet their volumes must be read; only the horn's playing flag
    // tells that it is silent.
    source("Tap", "button_tap", 0.3f, false, false);
    source("Horn", "horn", 0.4f, true, false);
    source("Train", "train", 0.2f, true, true);
    platform::AudioSource* music = source("Music", "level_theme_dusk", 0.5f, true, true);
    SoundLevels levels = readSoundLevels(engine);
    EXPECT_FLOAT_EQ(levels.tapVolume, 0.3f);
    EXPECT_FLOAT_EQ(levels.hornVolume, 0.4f) << "known before it sounds, for a horn held on screen";
    EXPECT_FALSE(levels.hornPlaying);
    EXPECT_FLOAT_EQ(levels.trainVolume, 0.2f);
    EXPECT_FLOAT_EQ(levels.musicVolume, 0.5f);
    EXPECT_EQ(levels.musicClip, "level_theme_dusk");
    EXPECT_FLOAT_EQ(levels.engineVolume, 0.0f) << "no vehicle driven, no engine";
    // The source's volume stays 0.5, so the zero comes from the mute alone. The levels are a
    // snapshot and have to be read anew to show it.
    music->mute = true;
    EXPECT_FLOAT_EQ(readSoundLevels(engine).musicVolume, 0.0f);
}

// The menu's three tunes differ, and so do a level's; each is more than a short loop.
TEST(MusicScore, TheGamesClipsPlayDifferentTunesOfSeveralBars) {
    for (const std::vector<std::string>& clips :
         {std::vector<std::string>{"menu_theme_fields", "menu_theme_harvest", "menu_theme_evening"},
          std::vector<std::string>{"level_theme_morning", "level_theme_furrows", "level_theme_dusk"}}) {
        // Holds whole melodies, note by note. Two clips with the same melody would fall into one
        // entry and leave the set smaller than the list of clips.
        std::set<std::vector<double>> tunes;
        for (const std::string& clip : clips) {
            MusicScore score(clip);
            // The length counts notes, so times the seconds of a note it gives the playing time
            // before the repeat.
            EXPECT_GE(score.length() * MusicScore::kNoteSeconds, 8.0) << clip;
            std::vector<double> notes;
            std::set<double> bass;
            for (int n = 0; n < score.length(); ++n) {
                notes.push_back(score.melodyHz(n));
                bass.insert(score.bassHz(n));
            }
            EXPECT_GE(bass.size(), 3u) << clip << ": a bass line that moves";
            // One past the last note wraps round to the first.
            EXPECT_EQ(score.melodyHz(score.length()), score.melodyHz(0)) << "it repeats";
            tunes.insert(notes);
        }
        EXPECT_EQ(tunes.size(), clips.size());
    }
}

} // namespace
} // namespace fw::view
