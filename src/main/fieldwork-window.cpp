// fieldwork-window: the whole program with the window face, which fieldwork hands
// window games over to. With no display that answers it plays in the terminal.

#include "app/WindowFace.h"
#include "app/window/FrameRecorder.h"
#include "app/window/WindowSession.h"
#include "main/Program.h"

int main(int argc, char** argv) {
    const fw::WindowFace window{fw::window::windowAvailable, fw::window::playGameInWindow,
                                fw::window::autoplayWithPictures};
    return fw::runProgram(fw::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc)), &window);
}
