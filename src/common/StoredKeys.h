#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fw {

namespace platform {
class PreferenceStore;
class Log;
} // namespace platform

// Every key the game keeps in the preference store, with its type and the
// default its readers pass. Keys are case-sensitive: "Control" and "control"
// are two keys.
struct IntKey {
    std::string_view name;
    int fallback;
};
struct FloatKey {
    std::string_view name;
    float fallback;
};
struct StringKey {
    std::string_view name;
    std::string_view fallback;
};

namespace keys {
inline constexpr IntKey Level{"Level", 0};                 // level to play, 0..9
inline constexpr IntKey UnlockedLevel{"UnlockedLevel", 1}; // levels open, 1..11
inline constexpr IntKey Coin{"Coin", 0};                   // balance, never below 0
inline constexpr IntKey Tractor{"Tractor", 0};             // garage tractor to drive, 0..2
inline constexpr IntKey Truck1{"Truck1", 0};               // garage tractor 2 owned
inline constexpr IntKey Truck2{"Truck2", 0};               // garage tractor 3 owned
inline constexpr std::string_view BuyCarPrefix = "BuyCar"; // + tractor number: unlocked by a rewarded ad
inline constexpr StringKey Control{"Control", "SteeringWheel"};
inline constexpr IntKey OldControl{"control", 0}; // older steering flag, written only
// The settings' two volumes, 0..1, each written as its slider moves and read
// back when a scene with sound loads.
inline constexpr FloatKey Volume{"volume", 0.0f};           // music
inline constexpr FloatKey SoundVolume{"SFXvolume", 0.0f};   // engines, horns, taps, the train
inline constexpr StringKey Weather{"Weather", ""};
inline constexpr IntKey Night{"Night", 0};
inline constexpr IntKey Rain{"Rain", 0};
inline constexpr IntKey Thunder{"Thunder", 0};
inline constexpr IntKey ProfilePanel{"ProfilePanel", 0};
inline constexpr IntKey Levels{"levels", 0};
inline constexpr IntKey LevelsTwo{"levelsTwo", 0};
inline constexpr IntKey AdsRemoved{"AdsRemoved", 0};
inline constexpr IntKey LevelNo{"LevelNo", 0};

inline constexpr int kLevelCount = 10;
} // namespace keys

int read(const platform::PreferenceStore& store, IntKey key);
float read(const platform::PreferenceStore& store, FloatKey key);
std::string read(const platform::PreferenceStore& store, StringKey key);
void write(platform::PreferenceStore& store, IntKey key, int value);
void write(platform::PreferenceStore& store, FloatKey key, float value);
void write(platform::PreferenceStore& store, StringKey key, std::string_view value);
std::string buyCarKey(int tractorNumber);

// A stored volume, if one is stored as a float from 0 to 1.
std::optional<float> storedVolume(const platform::PreferenceStore& store, FloatKey key);

// Adds to the "Coin" balance. A balance edited to near the top of the int range
// stays at the top instead of wrapping round to a negative one.
void addCoins(platform::PreferenceStore& store, int amount);

// "Level" as an index into a list of `count` entries: a stored value outside
// the list is read as 0, with a warning in the log.
int storedIndex(const platform::PreferenceStore& store, IntKey key, int count, platform::Log& log);

} // namespace fw
