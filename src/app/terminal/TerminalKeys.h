#pragma once

namespace fw::terminal {

// A key as the front end understands it, decoded from the terminal.
struct Key {
    enum class Kind { Up, Down, Left, Right, Brake, Tab, BackTab, Enter, Escape, Digit, Char };
    Kind kind = Kind::Char;
    int digit = 0; // Digit: 0..9
    char ch = 0;   // Char: the (lower-case) letter or sign
};

// What a key asks for. A digit, and a letter the choices on screen use (see
// ChoiceTags), press a choice instead.
enum class KeyCommand {
    None,
    Gas,
    Reverse,
    SteerLeft,  // or moves the focused slider down
    SteerRight, // or moves the focused slider up
    Brake,
    FocusNext,
    FocusPrevious,
    PressFocused,
    Back,
    PauseOrResume,
    Horn,
    ToggleMap,
    CloseAd,
    AskToQuit,
    ToggleHelp,
    ZoomIn,  // or moves the focused slider up
    ZoomOut, // or moves the focused slider down
    Yes,
    No,
};

// The terminal's keys, from one table: the arrows and WASD drive alike.
KeyCommand commandOf(const Key& key);

} // namespace fw::terminal
