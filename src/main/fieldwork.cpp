// fieldwork: the headless program and the terminal face. A window game goes to the
// window program beside it; without one this build plays in the terminal.

#include "main/Program.h"
#include "main/WindowHandOver.h"

#include <iostream>

int main(int argc, char** argv) {
    const fw::ParseResult parsed = fw::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.command && fw::WindowHandOver::wanted(*parsed.command)) {
        if (const std::filesystem::path window = fw::WindowHandOver::program(); !window.empty()) {
            const std::string problem = fw::WindowHandOver::run(window, argv);
            std::cerr << "fieldwork: cannot start " << window.string() << ": " << problem << "\n";
            return 2;
        }
    }
    return fw::runProgram(parsed, nullptr);
}
