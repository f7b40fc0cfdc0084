// The game in a phone's browser. The page (index.html and fieldwork-page.js)
// takes the save's lock, mounts the save and the font and then runs main(),
// which makes a WebGL2 context on the page's canvas, starts the game and hands
// the browser's animation frames to it. main() returns at once; the runtime stays.
#include "app/web/WebSession.h"
#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Log.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr const char* kCanvas = "#game";
// A phone's 3x screen is drawn at 2x: sharp enough, and a third less work than 3x.
constexpr double kMostPixelsPerCssPixel = 2.0;
// A stall (the tab in the background) counts as one short frame, not a jump.
constexpr double kLongestFrame = 0.25;

std::unique_ptr<fw::web::WebSession> g_session;
double g_lastFrame = 0;
double g_pixelsPerCssPixel = 1;

// clang-format off
EM_JS(void, fwSaveChanged, (), { FieldworkPage.saveChanged(); });
EM_JS(void, fwNotice, (const char* text), { FieldworkPage.notice(UTF8ToString(text)); });
// The screen's turn from upright, in degrees (emscripten's orientation status gives an index, not this).
EM_JS(int, fwScreenAngle, (), {
    const angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
    return angle | 0;
});
EM_JS(void, fwFrameDrawn, (double gameMs, double frameMs), { FieldworkPage.frameDrawn(gameMs, frameMs); });
// clang-format on

// The drawing buffer follows the canvas's CSS size at the capped pixel ratio.
void fitCanvas(int& width, int& height) {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    g_pixelsPerCssPixel = std::min(emscripten_get_device_pixel_ratio(), kMostPixelsPerCssPixel);
    width = std::max(1, static_cast<int>(std::lround(cssWidth * g_pixelsPerCssPixel)));
    height = std::max(1, static_cast<int>(std::lround(cssHeight * g_pixelsPerCssPixel)));
    int drawnWidth = 0, drawnHeight = 0;
    emscripten_get_canvas_element_size(kCanvas, &drawnWidth, &drawnHeight);
    if (drawnWidth != width || drawnHeight != height) {
        emscripten_set_canvas_element_size(kCanvas, width, height);
    }
}

EM_BOOL frame(double now, void*) {
    const double dt = g_lastFrame == 0 ? 1.0 / 60.0 : std::clamp((now - g_lastFrame) / 1000.0, 0.0, kLongestFrame);
    g_lastFrame = now;
    int width = 0, height = 0;
    fitCanvas(width, height);
    const double started = emscripten_get_now();
    g_session->frame(dt, width, height);
    if (g_session->takeSaveChanged()) {
        fwSaveChanged();
    }
    fwFrameDrawn(g_session->lastGameMilliseconds(), emscripten_get_now() - started);
    return EM_TRUE;
}

EM_BOOL touch(int type, const EmscriptenTouchEvent* event, void*) {
    fw::web::TouchRouter& router = g_session->touches();
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& t = event->touches[i];
        if (!t.isChanged) {
            continue;
        }
        const float x = static_cast<float>(static_cast<double>(t.targetX) * g_pixelsPerCssPixel);
        const float y = static_cast<float>(static_cast<double>(t.targetY) * g_pixelsPerCssPixel);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            router.down(t.identifier, x, y);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            router.moved(t.identifier, x, y);
        } else {
            router.up(t.identifier, x, y);
        }
    }
    return EM_TRUE; // no scrolling, zooming or mouse events made up from the touch
}

// A mouse (a desktop browser) is one more finger.
constexpr long kMouse = -1;

EM_BOOL mouse(int type, const EmscriptenMouseEvent* event, void*) {
    if (event->button != 0) {
        return EM_FALSE;
    }
    fw::web::TouchRouter& router = g_session->touches();
    const float x = static_cast<float>(static_cast<double>(event->targetX) * g_pixelsPerCssPixel);
    const float y = static_cast<float>(static_cast<double>(event->targetY) * g_pixelsPerCssPixel);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        router.down(kMouse, x, y);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        router.moved(kMouse, x, y);
    } else {
        router.up(kMouse, x, y);
    }
    return EM_TRUE;
}

// The page going to the background is the app going to the background on a phone.
EM_BOOL visibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    using fw::platform::ads::AppState;
    if (event->hidden) {
        g_session->touches().cancelAll();
    }
    g_session->game().adsNetwork().appState().raise(event->hidden ? AppState::Background : AppState::Foreground);
    return EM_FALSE;
}

EM_BOOL tilt(int, const EmscriptenDeviceOrientationEvent* event, void*) {
    g_session->sensed(event->beta, event->gamma, fwScreenAngle());
    return EM_FALSE;
}

// Taking the loss (preventing its default) is what lets the browser give the context back.
EM_BOOL contextLost(int, const void*, void*) {
    g_session->drawingLost();
    return EM_TRUE;
}

EM_BOOL contextRestored(int, const void*, void*) {
    g_session->drawingRestored();
    return EM_TRUE;
}

} // namespace

// Test and page hooks: what is drawn, and what is in play (JSON, valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* fw_web_buttons() {
    static std::string json;
    json = g_session ? g_session->buttonsJson() : "[]";
    return json.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* fw_web_state() {
    static std::string json;
    json = g_session ? g_session->stateJson() : "{}";
    return json.c_str();
}

// The page's audio callback: the next samples of the game's sounds (mono floats).
extern "C" EMSCRIPTEN_KEEPALIVE const float* fw_web_sound(int frames, int sampleRate) {
    return g_session ? g_session->sound(frames, sampleRate).data() : nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE double fw_web_pixel_ratio() {
    return g_pixelsPerCssPixel;
}

int main(int argc, char** argv) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.preserveDrawingBuffer = EM_TRUE; // screenshots of the page read what was drawn
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        fwNotice("This browser cannot draw the game: it has no WebGL2.");
        return 1;
    }
    fw::GameOptions options;
    // The page names the save folder: the browser's storage, or memory when that failed.
    options.dataDir = argc > 1 ? argv[1] : "";
    options.onLog = [](const fw::platform::LogEntry& entry) {
        if (entry.storage != fw::platform::StorageProblem::None) {
            fwNotice(entry.text.c_str());
        }
    };
    try {
        g_session = std::make_unique<fw::web::WebSession>(options);
    } catch (const std::exception& e) {
        fwNotice(e.what());
        return 1;
    }
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, touch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, touch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, touch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_TRUE, mouse);
    emscripten_set_mouseup_callback(kCanvas, nullptr, EM_TRUE, mouse);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, visibility);
    emscripten_set_deviceorientation_callback(nullptr, EM_TRUE, tilt);
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_TRUE, contextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_TRUE, contextRestored);
    emscripten_request_animation_frame_loop(frame, nullptr);
    return 0;
}
