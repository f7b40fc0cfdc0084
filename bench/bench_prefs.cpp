/*
 * Times the preference store at several depths: a flush through to a file, the same flush into
 * memory, a flush with nothing to save, the text format alone, and single set and get pairs. Each
 * benchmark first fills a store with the same 30 entries, outside the timed loop, so the figures
 * can be compared. The file flush minus the memory flush is roughly the price of the disk.
 */
#include "platform/prefs/FilePreferenceBackend.h"
#include "platform/prefs/MemoryPreferenceBackend.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/PreferenceTextFormat.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The game's keys and a few more: about what a player's file holds.
void fillLikeTheGame(fw::platform::PreferenceStore& store) {
    // "control" here and "Control" below differ only in case and hold an int and a string, so the
    // 30 entries rely on case-sensitive names.
    const char* ints[] = {"Level",        "UnlockedLevel", "Coin",      "Tractor",    "Truck1", "Truck2",
                          "BuyCar2",      "BuyCar3",       "control",   "Night",      "Rain",   "Thunder",
                          "ProfilePanel", "levels",        "levelsTwo", "AdsRemoved", "LevelNo"};
    for (const char* key : ints) {
        store.setInt(key, 1);
    }
    store.setString("Control", "SteeringWheel");
    store.setString("Weather", "Rain");
    store.setFloat("volume", 0.75f);
    for (int i = 0; i < 10; ++i) {
        store.setString("setting" + std::to_string(i), "value " + std::to_string(i));
    }
}

// Owns a temporary folder for the length of one benchmark. Cleanup deletes prefs.txt and then the
// folder without recursion, so a folder that still holds anything else is left in place.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "fieldwork-bench-XXXXXX").string();
        // mkdtemp replaces the X's inside pattern itself, so the string must be writable and is
        // read only after the call succeeds. On failure the shared temporary folder serves
        // instead.
        m_path = ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::temp_directory_path();
    }
    ~ScratchFolder() {
        // The error_code overloads report failure without throwing, which matters in a destructor.
        std::error_code ignored;
        fs::remove_all(m_path / "prefs.txt", ignored);
        fs::remove(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// One frame's flush after a change: encode, write, fsync, rename, fsync the folder.
void BM_FlushToFile(benchmark::State& state) {
    // Declared before the store so that it is destroyed after it: the folder outlives the backend
    // that writes there.
    ScratchFolder folder;
    fw::platform::PreferenceStore store(
        std::make_unique<fw::platform::FilePreferenceBackend>(folder.path() / "prefs.txt"));
    fillLikeTheGame(store);
    int coin = 0;
    for (auto _ : state) {
        // A new value gives every flush something to save. The first pass sets 1, which Coin
        // already holds, but the fill itself is still unsaved then.
        store.setInt("Coin", ++coin);
        store.flush();
    }
    // A successful flush leaves the store clean, so a dirty store here means the last one failed
    // and its timing must not count.
    if (store.dirty()) {
        state.SkipWithError("the flush failed");
    }
}
BENCHMARK(BM_FlushToFile)->Unit(benchmark::kMicrosecond);

// The same without the disk: what the store itself costs per flush.
void BM_FlushToMemory(benchmark::State& state) {
    fw::platform::PreferenceStore store(std::make_unique<fw::platform::MemoryPreferenceBackend>());
    fillLikeTheGame(store);
    int coin = 0;
    for (auto _ : state) {
        store.setInt("Coin", ++coin);
        store.flush();
    }
}
BENCHMARK(BM_FlushToMemory);

// A frame with no change: what every frame pays.
void BM_FlushClean(benchmark::State& state) {
    fw::platform::PreferenceStore store(std::make_unique<fw::platform::MemoryPreferenceBackend>());
    fillLikeTheGame(store);
    // Saves the fill first; otherwise the first timed flush would have 30 entries to write.
    store.flush();
    for (auto _ : state) {
        store.flush();
        benchmark::DoNotOptimize(store.dirty());
    }
}
BENCHMARK(BM_FlushClean);

void BM_EncodeAndDecode(benchmark::State& state) {
    fw::platform::PreferenceStore store(std::make_unique<fw::platform::MemoryPreferenceBackend>());
    fillLikeTheGame(store);
    // The map the encoder takes is built once, outside the loop, so copying the entries is not
    // timed.
    fw::platform::PreferenceMap entries;
    for (const fw::platform::PreferenceEntry& e : store.entries()) {
        entries.emplace(e.name, e.value);
    }
    for (auto _ : state) {
        const std::string text = fw::platform::encodePreferences(entries);
        benchmark::DoNotOptimize(fw::platform::decodePreferences(text).entries.size());
    }
}
BENCHMARK(BM_EncodeAndDecode);

void BM_SetAndGetInt(benchmark::State& state) {
    fw::platform::PreferenceStore store(std::make_unique<fw::platform::MemoryPreferenceBackend>());
    fillLikeTheGame(store);
    int coin = 0;
    for (auto _ : state) {
        store.setInt("Coin", ++coin);
        benchmark::DoNotOptimize(store.getInt("Coin"));
    }
}
BENCHMARK(BM_SetAndGetInt);

void BM_SetAndGetString(benchmark::State& state) {
    fw::platform::PreferenceStore store(std::make_unique<fw::platform::MemoryPreferenceBackend>());
    fillLikeTheGame(store);
    const std::string modes[] = {"SteeringWheel", "TouchScreen"};
    size_t i = 0;
    for (auto _ : state) {
        // The index alternates 1, 0, 1, so the first pass writes "TouchScreen" over the filled-in
        // "SteeringWheel" and every later set changes the value too.
        store.setString("Control", modes[++i & 1]);
        benchmark::DoNotOptimize(store.getString("Control"));
    }
}
BENCHMARK(BM_SetAndGetString);

} // namespace

BENCHMARK_MAIN();
