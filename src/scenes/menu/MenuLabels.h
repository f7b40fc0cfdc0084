#pragma once

// The texts a player reads on the splash and main menu scenes: button labels
// and the names of the pages. Front ends and the autopilot find buttons by
// these labels, just as a player does.
namespace fw::menulabels {

// Main page.
inline constexpr const char* Play = "Play";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* Exit = "Exit";
inline constexpr const char* RateUs = "Rate Us";
inline constexpr const char* MoreGames = "More Games";
inline constexpr const char* PrivacyPolicy = "Privacy Policy";
inline constexpr const char* InstallNow = "Install Now";

// Shared.
inline constexpr const char* Back = "Back";

// Exit page.
inline constexpr const char* Yes = "Yes";
inline constexpr const char* No = "No";

// Garage.
inline constexpr const char* PreviousTractor = "<";
inline constexpr const char* NextTractor = ">";
inline constexpr const char* Select = "Select";
inline constexpr const char* Buy = "Buy";
inline constexpr const char* UnlockTractor = "Unlock: Watch Ad";
inline constexpr const char* FreeCoins = "+1000 Coins: Watch Ad";

// Mode page.
inline constexpr const char* CityMode = "City Mode";
// Parking mode sends the player back to the garage: the label says so.
inline constexpr const char* ParkingMode = "Parking Mode (back to the garage)";

// Level list: "Level 1" .. "Level 10".
inline constexpr const char* LevelPrefix = "Level ";

// Weather page: the weather buttons carry the weather's name.
inline constexpr const char* Day = "Day";
inline constexpr const char* Night = "Night";
inline constexpr const char* Rain = "Rain";
inline constexpr const char* Thunder = "Thunder";
inline constexpr const char* UnlockNight = "Unlock Night: Watch Ad";
inline constexpr const char* UnlockRain = "Unlock Rain: Watch Ad";
inline constexpr const char* UnlockThunder = "Unlock Thunder: Watch Ad";

// Settings page.
inline constexpr const char* SteeringWheel = "Steering Wheel";
inline constexpr const char* TouchButtons = "Buttons";
inline constexpr const char* Tilt = "Tilt";
inline constexpr const char* MusicOn = "Music: On";
inline constexpr const char* MusicOff = "Music: Off";
inline constexpr const char* NextTrack = "Next Track";

// Profile page.
inline constexpr const char* Save = "Save";

// Alert panel.
inline constexpr const char* Ok = "OK";

} // namespace fw::menulabels
