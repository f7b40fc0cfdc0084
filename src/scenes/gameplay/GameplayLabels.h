#pragma once

// Button texts of the gameplay scene that tests and faces look for by name.
namespace fw::gameplaylabels {

// The introduction's skip costs a rewarded ad: the button says so before it is pressed.
inline constexpr const char* SkipIntro = "Skip: Watch Ad";

} // namespace fw::gameplaylabels
