/*
 * Turns a decoded key into the command the front end runs, by one lookup in a constant table.
 * Several keys may share a command, as Up and 'w' both give Gas, and a key without a row gives
 * None.
 */
#include "app/terminal/TerminalKeys.h"

#include <array>

namespace fw::terminal {

namespace {

struct KeyBinding {
    Key::Kind kind;
    char ch; // Char keys only
    KeyCommand command;
};

using K = Key::Kind;
using C = KeyCommand;

constexpr std::array kKeyTable{
    KeyBinding{K::Up, 0, C::Gas},
    KeyBinding{K::Char, 'w', C::Gas},
    KeyBinding{K::Down, 0, C::Reverse},
    KeyBinding{K::Char, 's', C::Reverse},
    KeyBinding{K::Left, 0, C::SteerLeft},
    KeyBinding{K::Char, 'a', C::SteerLeft},
    KeyBinding{K::Right, 0, C::SteerRight},
    KeyBinding{K::Char, 'd', C::SteerRight},
    KeyBinding{K::Brake, 0, C::Brake},
    KeyBinding{K::Tab, 0, C::FocusNext},
    KeyBinding{K::BackTab, 0, C::FocusPrevious},
    KeyBinding{K::Enter, 0, C::PressFocused},
    KeyBinding{K::Escape, 0, C::Back},
    KeyBinding{K::Char, 'p', C::PauseOrResume},
    KeyBinding{K::Char, 'h', C::Horn},
    KeyBinding{K::Char, 'm', C::ToggleMap},
    KeyBinding{K::Char, 'x', C::CloseAd},
    KeyBinding{K::Char, 'q', C::AskToQuit},
    KeyBinding{K::Char, '?', C::ToggleHelp},
    KeyBinding{K::Char, '+', C::ZoomIn},
    KeyBinding{K::Char, '-', C::ZoomOut},
    KeyBinding{K::Char, 'y', C::Yes},
    KeyBinding{K::Char, 'n', C::No},
};

} // namespace

KeyCommand commandOf(const Key& key) {
    for (const KeyBinding& binding : kKeyTable) {
        // The character counts only for Char keys, so the 0 in the other rows is a filler. The
        // match is exact: 'w' gives Gas, but 'W' finds no row.
        if (binding.kind == key.kind && (key.kind != K::Char || binding.ch == key.ch)) {
            return binding.command;
        }
    }
    return KeyCommand::None;
}

} // namespace fw::terminal
