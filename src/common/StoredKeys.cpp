/*
 * Typed access to the preference store: the key's struct type selects the overload, and its name
 * and fallback travel with it. The helpers below add the range checks that plain reads lack. None
 * of them calls save(), so that is up to the caller.
 */
#include "common/StoredKeys.h"

#include "platform/engine/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace fw {

int read(const platform::PreferenceStore& store, IntKey key) {
    return store.getInt(key.name, key.fallback);
}
float read(const platform::PreferenceStore& store, FloatKey key) {
    return store.getFloat(key.name, key.fallback);
}
std::string read(const platform::PreferenceStore& store, StringKey key) {
    return store.getString(key.name, key.fallback);
}
void write(platform::PreferenceStore& store, IntKey key, int value) {
    store.setInt(key.name, value);
}
void write(platform::PreferenceStore& store, FloatKey key, float value) {
    store.setFloat(key.name, value);
}
void write(platform::PreferenceStore& store, StringKey key, std::string_view value) {
    store.setString(key.name, value);
}

std::optional<float> storedVolume(const platform::PreferenceStore& store, FloatKey key) {
    // A key of another type reads as the NaN fallback, and NaN is in no range.
    const float value = store.getFloat(key.name, std::numeric_limits<float>::quiet_NaN());
    // Written as a negated range test because every comparison with NaN is false; value < 0 ||
    // value > 1 would let NaN through.
    if (!(value >= 0.0f && value <= 1.0f)) {
        return std::nullopt;
    }
    return value;
}

// Tractor number 2 gives "BuyCar2".
std::string buyCarKey(int tractorNumber) {
    return std::string(keys::BuyCarPrefix) + std::to_string(tractorNumber);
}

void addCoins(platform::PreferenceStore& store, int amount) {
    // Added in 64 bits so the sum cannot overflow before the clamp: 2,147,483,600 + 500 is stored
    // as 2,147,483,647.
    const int64_t sum = int64_t{read(store, keys::Coin)} + amount;
    write(store, keys::Coin, static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

int storedIndex(const platform::PreferenceStore& store, IntKey key, int count, platform::Log& log) {
    int value = read(store, key);
    if (value >= 0 && value < count) {
        return value;
    }
    // The stored value is not corrected, so a later read warns again. With a count of 10, a stored
    // 12 is reported as outside 0..9.
    log.warning("Stored \"" + std::string(key.name) + "\" " + std::to_string(value) + " is outside 0.." +
                std::to_string(count - 1) + "; using 0");
    return 0;
}

} // namespace fw
