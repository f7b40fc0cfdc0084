#include "app/Autopilot.h"

#include "app/Detour.h"
#include "app/view/SceneQueries.h"

#include "platform/ads_sdk/AdsNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace fw {

namespace {

// How often the scenes are looked at; in between the autopilot keeps steering
// toward what it saw last.
constexpr int64_t kFramesBetweenLooks = 4;
constexpr float kCruiseSpeed = 7.0f;
constexpr float kArrivalSpeed = 4.0f;
constexpr float kSlowDownMetres = 12.0f;
constexpr float kWorkSpeed = 4.0f;
// A goal that comes no nearer for this long is backed away from and tried again.
constexpr double kStuckSeconds = 8.0;
constexpr double kReverseSeconds = 1.5;

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// What a player presses to move on, best first.
constexpr std::array<std::string_view, 10> kForward = {
    "next", "ok", "save", "play", "select", "city mode", "day", "resume", "continue", "start",
};

// Buttons a player who only wants to play on leaves alone: leaving, going back,
// spending coins or watching optional ads, settings and the HUD's own controls.
constexpr std::array<std::string_view, 14> kLeaveAloneExact = {
    "<",     ">",       "no",    "yes",  "back", "exit",     "home",
    "retry", "restart", "pause", "horn", "buy",  "settings", "steering",
};
constexpr std::array<std::string_view, 10> kLeaveAloneWords = {
    "watch ad", "skip", "rate us", "more games", "privacy", "install", "music", "track", "parking", "coins",
};

bool leaveAlone(const std::string& label) {
    if (std::find(kLeaveAloneExact.begin(), kLeaveAloneExact.end(), label) != kLeaveAloneExact.end()) {
        return true;
    }
    return std::any_of(kLeaveAloneWords.begin(), kLeaveAloneWords.end(),
                       [&](std::string_view word) { return label.find(word) != std::string::npos; });
}

// An unlock for a rewarded ad (a weather, a tractor). The autopilot takes one
// such offer a game, as a player would; coin gifts it leaves alone, so a
// game's coins count the levels it was paid for.
bool rewardedUnlock(const std::string& label) {
    return label.rfind("unlock", 0) == 0 && label.find("watch ad") != std::string::npos;
}

// "Unlock Night: Watch Ad" -> "Unlock Night".
std::string offerName(const std::string& label) {
    return label.substr(0, label.find(':'));
}

// The number a list entry carries ("Level 7" -> 7), or -1.
int entryNumber(const std::string& label) {
    size_t end = label.size();
    size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(label[start - 1]))) {
        --start;
    }
    if (start == end || end - start > 4) {
        return -1;
    }
    return std::stoi(label.substr(start));
}

bool rewarded(platform::ads::AdKind kind) {
    return kind == platform::ads::AdKind::Rewarded || kind == platform::ads::AdKind::RewardedInterstitial;
}

} // namespace

std::vector<std::string> Autopilot::takeEvents() {
    std::vector<std::string> out;
    out.swap(m_events);
    return out;
}

void Autopilot::takeView() {
    m_panelsTaken = false;
    m_buttonsTaken = false;
}

void Autopilot::enterScene(platform::Scene& scene) {
    m_scene = &scene;
    m_buttons.clear();
    m_panels.clear();
    m_panelsTaken = false;
    m_buttonsTaken = false;
    m_hudButtons.clear();
    m_handedOver = false;
    m_driving = nullptr;
    m_visited.clear();
    m_lastTargets.clear();
    m_goal = nullptr;
    m_sweep.reset();
    m_sweptField = nullptr;
    m_workSlider = nullptr;
    m_framesSinceLook = kFramesBetweenLooks;
}

void Autopilot::act(platform::Engine& engine, platform::ads::AdsNetwork* network) {
    const double now = engine.time().unscaledTime();
    if (!m_scene || m_scene != &engine.scenes().activeScene()) {
        enterScene(engine.scenes().activeScene());
    }
    if (++m_framesSinceLook >= kFramesBetweenLooks) {
        // Zones vanish with the step they start: keep the last look's for a while.
        // (The view's lists are swapped and looked into again, not made anew.)
        m_lastTargets.swap(m_view.targets);
        m_view.lookAgain(engine, m_viewIndex);
        takeView();
        m_framesSinceLook = 0;
    }
    if (network && handleAds(*network, now)) {
        if (m_driving) {
            Driver::apply(*m_driving, Driver::halt(*m_driving));
        }
    } else {
        drive(now);
        pressButtons(engine, now);
    }
    // A load requested in the last frame replaces the scene in the next one:
    // nothing seen here may be touched afterwards.
    if (engine.scenes().loadPending()) {
        m_scene = nullptr;
        m_view.clear();
        takeView();
        m_lastTargets.clear();
    }
}

// The consent form and full-screen ads cover everything: answer, watch, close.
bool Autopilot::handleAds(platform::ads::AdsNetwork& network, double now) {
    if (network.consent().formShowing()) {
        network.consent().answerForm(platform::ads::ConsentChoice::Consent);
        event("consent form answered: consent");
        return true;
    }
    std::optional<platform::ads::ShowingAd> ad = network.showingAd();
    if (!ad) {
        return false;
    }
    if (ad->rewardEarned && !m_offerPending.empty()) {
        event("rewarded: " + offerName(m_offerPending));
        m_offerPending.clear();
    }
    const bool watched = !rewarded(ad->kind) || ad->rewardEarned || ad->onScreenUs >= ad->watchLengthUs;
    if (ad->closable && watched && network.closeShowingAd()) {
        m_lastPress = now;
    }
    return true;
}

// Panels in the order they came up: the newest lies on top of the others.
void Autopilot::stackPanels() {
    std::erase_if(m_panels, [&](const platform::SceneObject* panel) {
        return std::find(m_view.panels.begin(), m_view.panels.end(), panel) == m_view.panels.end();
    });
    for (const platform::SceneObject* panel : m_view.panels) {
        if (std::find(m_panels.begin(), m_panels.end(), panel) == m_panels.end()) {
            m_panels.push_back(panel);
        }
    }
}

const platform::SceneObject* Autopilot::panelOf(const platform::Button& button) const {
    for (const platform::SceneObject* o = &button.object(); o; o = o->parent()) {
        if (std::find(m_panels.begin(), m_panels.end(), o) != m_panels.end()) {
            return o;
        }
    }
    return nullptr;
}

Autopilot::SceneStamps Autopilot::stampsOf(const platform::Engine& engine) {
    return {engine.serial(), engine.structureStamp(), engine.activityStamp()};
}

// Remember when each button of the look came on screen, and whether it was
// pressed since; forget those that left. What was read of a button's label
// stays with it while it stays on screen.
void Autopilot::takeButtons(double now) {
    m_panelsOfButtons = {};
    if (std::equal(m_view.buttons.begin(), m_view.buttons.end(), m_buttons.begin(), m_buttons.end(),
                   [](const platform::Button* button, const SeenButton& kept) { return kept.button == button; })) {
        return; // the same buttons as at the last look
    }
    std::vector<SeenButton> seen;
    seen.reserve(m_view.buttons.size());
    size_t hint = 0; // the buttons of two looks mostly come in the same order
    for (platform::Button* button : m_view.buttons) {
        auto found = hint < m_buttons.size() && m_buttons[hint].button == button
                         ? m_buttons.begin() + static_cast<std::ptrdiff_t>(hint)
                         : std::find_if(m_buttons.begin(), m_buttons.end(),
                                        [&](const SeenButton& kept) { return kept.button == button; });
        if (found != m_buttons.end()) {
            seen.push_back(std::move(*found));
            hint = static_cast<size_t>(found - m_buttons.begin()) + 1;
        } else {
            SeenButton fresh;
            fresh.button = button;
            fresh.firstSeen = now;
            seen.push_back(std::move(fresh));
        }
    }
    m_buttons.swap(seen);
}

// What a label says is read again only when the text it comes from, or what
// that text shows, has changed.
const Autopilot::LabelReading& Autopilot::readLabel(SeenButton& seen, const SceneStamps& stamps) {
    if (seen.textStamps != stamps) {
        seen.text = buttonText(*seen.button);
        seen.textStamps = stamps;
    }
    const std::string_view shown = seen.text ? std::string_view(seen.text->text) : std::string_view();
    LabelReading& label = seen.label;
    if (label.read && label.shown == shown) {
        return label;
    }
    label.read = true;
    label.shown = shown;
    label.text = lower(shown);
    label.unlock = rewardedUnlock(label.text);
    label.leaveAlone = leaveAlone(label.text);
    label.forwardRank =
        static_cast<size_t>(std::find(kForward.begin(), kForward.end(), label.text) - kForward.begin());
    label.number = label.forwardRank == kForward.size() ? entryNumber(label.text) : -1;
    return label;
}

// What a look saw is taken in once: until the next look the panels' order and
// when each button came on screen stay as they are.
void Autopilot::pressButtons(const platform::Engine& engine, double now) {
    if (!m_panelsTaken) {
        stackPanels();
        m_panelsTaken = true;
    }
    if (!m_pressing) {
        return;
    }
    if (!m_buttonsTaken) {
        takeButtons(now);
        m_buttonsTaken = true;
    }
    if (now - m_lastPress < kBetweenPresses) {
        return;
    }
    // The panels stand as stacked at the look; a button's place below them
    // changes only with the scenes' structure.
    const SceneStamps stamps = stampsOf(engine);
    if (m_panelsOfButtons.engine != stamps.engine || m_panelsOfButtons.structure != stamps.structure) {
        for (SeenButton& seen : m_buttons) {
            seen.panel = panelOf(*seen.button);
        }
        m_panelsOfButtons = stamps;
    }

    // A player presses what lies on top: the buttons of the newest panel, or
    // when that panel has none (a cover while something loads) only those
    // outside every panel.
    const platform::SceneObject* top = m_panels.empty() ? nullptr : m_panels.back();
    const bool topHasButtons = top && std::any_of(m_buttons.begin(), m_buttons.end(),
                                                  [&](const SeenButton& seen) { return seen.panel == top; });
    const platform::SceneObject* reachable = topHasButtons ? top : nullptr;

    SeenButton* best = nullptr;
    size_t bestRank = std::numeric_limits<size_t>::max();
    int bestNumber = -1;
    for (SeenButton& seen : m_buttons) {
        if (!seen.button->pressable() || seen.pressed || now - seen.firstSeen < kReactionSeconds ||
            seen.panel != reachable) {
            continue;
        }
        const LabelReading& label = readLabel(seen, stamps);
        if (!m_offerTaken && label.unlock) {
            best = &seen;
            break;
        }
        if (label.leaveAlone) {
            continue;
        }
        size_t rank = label.forwardRank;
        int number = -1;
        if (rank == kForward.size()) {
            // The newest entry of a numbered list (the last level open), then
            // a prompt that appeared after the player got control.
            number = label.number;
            if (number >= 0) {
                rank = kForward.size();
            } else if (m_handedOver && !m_hudButtons.count(seen.button)) {
                rank = kForward.size() + 1;
            } else {
                continue;
            }
        }
        if (rank < bestRank || (rank == bestRank && number > bestNumber)) {
            best = &seen;
            bestRank = rank;
            bestNumber = number;
        }
    }
    if (best) {
        const std::string label = buttonLabel(*best->button);
        if (!m_offerTaken && rewardedUnlock(lower(label))) {
            m_offerTaken = true;
            m_offerPending = label;
        }
        if (best->button->press()) {
            event("pressed \"" + label + "\"");
        }
        m_lastPress = now;
        best->pressed = true;
    }
}

platform::VehicleController* Autopilot::playerVehicle() const {
    // The vehicle the camera follows, if it takes input; else any that does.
    for (platform::VehicleCamera* camera : m_view.cameras) {
        for (platform::VehicleController* vehicle : m_view.vehicles) {
            if (camera->target == &vehicle->object()) {
                return vehicle;
            }
        }
    }
    return m_view.vehicles.empty() ? nullptr : m_view.vehicles.front();
}

void Autopilot::arrived(const platform::Collider& zone) {
    if (m_visited.insert(&zone).second) {
        const std::string& tag = zone.object().tag();
        event("reached " + (isTaskZoneTag(tag) ? tag + " zone" : zone.object().name()));
    }
}

// The zone (or else the marker) the vehicle was at when it was stopped or
// its marker went away; zones vanish with their step, so the last look counts.
void Autopilot::arrivedNear(const platform::VehicleController& vehicle) {
    const platform::Collider* marker = nullptr;
    std::vector<const platform::Collider*> seen(m_view.targets.begin(), m_view.targets.end());
    seen.insert(seen.end(), m_lastTargets.begin(), m_lastTargets.end());
    for (const platform::Collider* target : seen) {
        if (m_visited.count(target) || !touchesNearly(vehicle, *target)) {
            continue;
        }
        if (isTaskZoneTag(target->object().tag())) {
            arrived(*target);
            return;
        }
        marker = marker ? marker : target;
    }
    if (marker) {
        arrived(*marker);
    }
}

namespace {

// How far the vehicle's colliders (its own and its parts') reach from its centre.
float reachOf(const platform::SceneObject& vehicle) {
    float reach = 0.0f;
    auto consider = [&](const platform::SceneObject& part) {
        forEachOfKind<const platform::BoxCollider>(
            part, "BoxCollider", [&](const platform::BoxCollider& box) {
                const platform::Bounds b = box.worldBounds();
                const platform::Vec3 at = vehicle.position();
                const float dx = std::max(std::fabs(b.min.x - at.x), std::fabs(b.max.x - at.x));
                const float dz = std::max(std::fabs(b.min.z - at.z), std::fabs(b.max.z - at.z));
                reach = std::max(reach, std::sqrt(dx * dx + dz * dz));
                return true;
            });
    };
    consider(vehicle);
    for (const platform::SceneObject* part : vehicle.children()) {
        consider(*part);
    }
    return reach;
}

} // namespace

bool Autopilot::touchesNearly(const platform::VehicleController& vehicle,
                              const platform::Collider& zone) const {
    // Within the vehicle's reach (its body and what it carries in front): the
    // step may have turned or moved the vehicle since.
    const float reach = 1.0f + reachOf(vehicle.object());
    platform::Bounds area = zone.worldBounds();
    const platform::Vec3 slack{reach, 0, reach};
    area.min = area.min - slack;
    area.max = area.max + slack;
    // The step may already have moved the vehicle to its next pose.
    return area.containsXZ(vehicle.object().position()) ||
           (m_driving == &vehicle && area.containsXZ(m_lastAt)) || touches(vehicle, zone);
}

bool Autopilot::touches(const platform::VehicleController& vehicle, const platform::Collider& zone) const {
    const platform::Bounds area = zone.worldBounds();
    if (const auto* body = firstOfKind<const platform::BoxCollider>(vehicle.object(), "BoxCollider");
        body && body->isActiveAndEnabled()) {
        platform::Bounds own = body->worldBounds();
        return own.min.x <= area.max.x && own.max.x >= area.min.x && own.min.z <= area.max.z &&
               own.max.z >= area.min.z;
    }
    return area.containsXZ(vehicle.object().position());
}

const platform::Collider* Autopilot::nearestTarget(const platform::VehicleController& vehicle) const {
    const platform::Vec3 at = vehicle.object().position();
    const platform::Collider* best = nullptr;
    bool bestIsMarker = false;
    float bestDistance = std::numeric_limits<float>::max();
    for (const platform::Collider* target : m_view.targets) {
        const platform::SceneObject& object = target->object();
        if (m_visited.count(target) || object.isChildOf(vehicle.object()) || &object == &vehicle.object() ||
            !object.activeInHierarchy()) {
            continue;
        }
        // A visible marker shows the way; a bare task zone is driven to when no marker is up.
        const bool marker = !isTaskZoneTag(object.tag());
        const float d = groundDistance(target->worldBounds().center(), at);
        if ((marker && !bestIsMarker) || (marker == bestIsMarker && d < bestDistance)) {
            best = target;
            bestIsMarker = marker;
            bestDistance = d;
        }
    }
    return best;
}

platform::Slider* Autopilot::unfinishedSlider() const {
    for (platform::Slider* slider : m_view.sliders) {
        if (slider->isActiveAndEnabled() && slider->value() < slider->maxValue()) {
            return slider;
        }
    }
    return nullptr;
}

platform::BoxCollider* Autopilot::fieldNear(const platform::VehicleController& vehicle) const {
    const platform::Vec3 at = vehicle.object().position();
    platform::BoxCollider* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (platform::BoxCollider* field : m_view.fields) {
        const platform::Bounds b = field->worldBounds();
        const float dx = std::max({b.min.x - at.x, 0.0f, at.x - b.max.x});
        const float dz = std::max({b.min.z - at.z, 0.0f, at.z - b.max.z});
        const float d = std::sqrt(dx * dx + dz * dz);
        if (d < bestDistance) {
            best = field;
            bestDistance = d;
        }
    }
    return best;
}

void Autopilot::drive(double now) {
    platform::VehicleController* vehicle = playerVehicle();
    if (vehicle && !vehicle->isActiveAndEnabled()) {
        vehicle = nullptr;
    }
    if (vehicle) {
        const auto* body = firstOfKind<const platform::Rigidbody>(vehicle->object(), "Rigidbody");
        if (!body || body->isKinematic) {
            vehicle = nullptr;
        }
    }
    if (m_driving && m_driving != vehicle) {
        // Control taken away: a zone the vehicle drove into has stopped it.
        arrivedNear(*m_driving);
        m_goal = nullptr;
        Driver::apply(*m_driving, {});
    }
    m_driving = vehicle;
    if (!vehicle) {
        return;
    }
    if (!m_handedOver) {
        m_handedOver = true;
        m_hudButtons.insert(m_view.buttons.begin(), m_view.buttons.end());
        event("took the wheel of " + vehicle->object().name());
    }

    // A marker that vanished as the vehicle drove into it was reached.
    if (m_goal && !m_goal->object().activeInHierarchy()) {
        arrivedNear(*vehicle);
        m_goal = nullptr;
    }

    // Zones already driven into stay visited while they remain on screen.
    for (auto it = m_visited.begin(); it != m_visited.end();) {
        bool shown = std::find(m_view.targets.begin(), m_view.targets.end(), *it) != m_view.targets.end();
        it = shown ? std::next(it) : m_visited.erase(it);
    }
    for (const platform::Collider* target : m_view.targets) {
        if (!m_visited.count(target) && target->object().activeInHierarchy() && touches(*vehicle, *target)) {
            arrived(*target);
        }
    }

    const platform::Vec3 at = vehicle->object().position();
    m_lastAt = at;
    platform::Vec3 goal;
    float speed = kCruiseSpeed;
    const platform::Collider* target = nearestTarget(*vehicle);
    platform::Slider* work = target ? nullptr : unfinishedSlider();
    platform::BoxCollider* field = work ? fieldNear(*vehicle) : nullptr;
    if (target) {
        m_sweep.reset();
        goal = target->worldBounds().center();
        if (groundDistance(goal, at) < kSlowDownMetres) {
            speed = kArrivalSpeed;
        }
        if (target != m_goal) {
            m_goal = target;
            m_bestDistance = groundDistance(goal, at);
            m_lastProgress = now;
        }
    } else if (field) {
        if (!m_sweep || m_sweptField != field || m_workSlider != work) {
            float width = view::workingWidth(vehicle->object());
            m_sweep.emplace(field->worldBounds(), width, Driver::turningRadius(*vehicle), at);
            m_sweptField = field;
            m_workSlider = work;
            event("working " + field->object().name() + " until " + work->object().name() + " is full");
        }
        goal = m_sweep->target(at);
        speed = kWorkSpeed;
        m_goal = nullptr;
        // A turn that ends against a fence is backed out of like any goal.
        if (goal.x != m_sweepGoal.x || goal.z != m_sweepGoal.z) {
            m_sweepGoal = goal;
            m_bestDistance = groundDistance(goal, at);
            m_lastProgress = now;
        }
    } else {
        m_sweep.reset();
        m_goal = nullptr;
        Driver::apply(*vehicle, Driver::halt(*vehicle));
        return;
    }

    // A goal that comes no nearer (circling it, say) is backed away from.
    if (m_goal || m_sweep) {
        const float d = groundDistance(goal, at);
        if (d < m_bestDistance - 0.5f) {
            m_bestDistance = d;
            m_lastProgress = now;
        } else if (now - m_lastProgress > kStuckSeconds) {
            m_reverseUntil = now + kReverseSeconds;
            m_lastProgress = now + kReverseSeconds;
            m_bestDistance = d;
        }
    }
    if (now < m_reverseUntil) {
        // Backing with the wheel turned away from the goal swings the nose toward it.
        const float away = Driver::bearing(*vehicle, goal) >= 0 ? -1.0f : 1.0f;
        Driver::apply(*vehicle, {-1.0f, away, 0.0f});
        return;
    }
    // Round a building or a tree on the way to a marker or a zone.
    if (m_goal) {
        if (auto* world = vehicle->engine().findSystem<platform::PhysicsWorld>()) {
            goal = Detour::around(*world, *vehicle, goal).value_or(goal);
        }
    }
    Driver::apply(*vehicle, Driver::toward(*vehicle, goal, speed));
}

} // namespace fw
