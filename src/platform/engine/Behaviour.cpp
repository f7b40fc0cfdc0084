/*
 * Runs a behaviour's life cycle and its named operations, with the engine keeping the lists,
 * delayed calls and sequences. refreshLive() weighs the enabled flag, the destroyed flag and the
 * object's activity against m_live, and on a change registers or unregisters the behaviour and
 * runs its hooks. Operations are found by name in the table m_operations points to; from there on,
 * direct and delayed calls use the index. A CurrentEngine is put on the stack before hooks,
 * operations and the first step of a sequence run.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/CurrentEngine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace fw::platform {

// Goes through the owning object, so m_object must be set before anything that needs the engine,
// the log or the time.
Engine& Component::engine() const {
    return m_object->engine();
}

std::string describeArg(const OpArg& arg) {
    // The cases follow the order of the variant's alternatives, so reordering OpArg means changing
    // them too: a std::get for the wrong one throws. No argument gives empty text.
    switch (arg.index()) {
    case 1:
        return std::to_string(std::get<int>(arg));
    case 2:
        return std::to_string(std::get<float>(arg));
    case 3:
        return std::get<bool>(arg) ? "true" : "false";
    case 4:
        return std::get<std::string>(arg);
    default:
        return {};
    }
}

Behaviour::Behaviour(std::string_view typeName) : m_typeName(typeName) {}

// A copy keeps what the designer set (type, operations, enabled flag) and starts
// its own life: not awake, not live, no pending work.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), m_typeName(other.m_typeName), m_operations(other.m_operations),
      m_enabled(other.m_enabled) {}

Behaviour::~Behaviour() = default;

// Runs when a subclass does not override update(), and asks the engine to take the behaviour off
// that list, so the empty call is not repeated. An override that calls this one drops itself as
// well.
void Behaviour::update() {
    engine().dropHook(*this, detail::HookList::Update, {});
}
void Behaviour::lateUpdate() {
    engine().dropHook(*this, detail::HookList::LateUpdate, {});
}
void Behaviour::fixedUpdate() {
    engine().dropHook(*this, detail::HookList::FixedUpdate, {});
}
// The trigger hooks are bits in m_hooks rather than engine lists, so clearing the bit is enough.
void Behaviour::onTriggerEnter(Collider&) {
    m_hooks &= ~kHookTriggerEnter;
}
void Behaviour::onTriggerExit(Collider&) {
    m_hooks &= ~kHookTriggerExit;
}

void Behaviour::setEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    // Stored before refreshLive(), which reads it.
    m_enabled = enabled;
    engine().activityChanged({});
    refreshLive();
}

void Behaviour::shapeChanged() {
    engine().structureChanged({});
}

void Behaviour::refreshLive() {
    bool shouldBeLive = m_enabled && !m_destroyed && object().activeInHierarchy();
    if (!shouldBeLive && !m_live) {
        return; // nothing to run: most behaviours of a scene being built
    }
    CurrentEngine current(engine());
    if (shouldBeLive && !m_awoken) {
        // Awake comes once, the first time the behaviour could run, before its first onEnable.
        m_awoken = true;
        // m_awoken is already set, so an awake() that changes the enabled flag and re-enters
        // refreshLive() does not run twice.
        awake();
        // Asked again because awake() may have changed the answer. If it calls setEnabled(false),
        // the result now equals m_live, both false, and onEnable() is never called.
        shouldBeLive = m_enabled && !m_destroyed && object().activeInHierarchy();
    }
    if (shouldBeLive == m_live) {
        return;
    }
    // Set before the hooks, so that an onEnable() which disables the behaviour again gets its
    // onDisable() from the nested call.
    m_live = shouldBeLive;
    if (m_live) {
        engine().behaviourLive(*this, {});
        onEnable();
    } else {
        engine().behaviourNotLive(*this, {});
        onDisable();
    }
}

void Behaviour::addOperation(std::string_view name, size_t argIndex, Operation::Invoker invoke,
                             const Operation::Member& member) {
    // Only this behaviour's pointer moves to the extended table; copies that share the old one
    // keep their operations.
    m_operations = &m_operations->with(name, argIndex, invoke, member);
}

int Behaviour::findOperation(std::string_view name) const {
    const std::vector<Operation>& entries = m_operations->entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool Behaviour::runOperation(int index, const OpArg& arg) {
    // Tables never change, so the entry outlives anything the call does.
    const Operation& op = m_operations->entries()[static_cast<size_t>(index)];
    // Kinds are compared by variant position and never converted: an operation taking an int (1)
    // refuses a float (2). The index itself is not checked and must come from findOperation().
    if (arg.index() != op.argIndex) {
        log().error(std::string(m_typeName) + "." + op.name + " called with the wrong kind of argument ('" +
                    describeArg(arg) + "')");
        return false;
    }
    CurrentEngine current(engine());
    op.call(*this, arg);
    return true;
}

bool Behaviour::call(std::string_view name, const OpArg& arg) {
    int index = findOperation(name);
    if (index < 0) {
        log().error(std::string(m_typeName) + " on '" + object().name() + "' has no operation '" +
                    std::string(name) + "'");
        return false;
    }
    return runOperation(index, arg);
}

void Behaviour::invoke(std::string_view name, double seconds) {
    // The negative period marks a call that runs once.
    invokeRepeating(name, seconds, -1.0);
}

void Behaviour::invokeRepeating(std::string_view name, double firstSeconds, double periodSeconds) {
    int index = findOperation(name);
    if (index < 0) {
        log().error("Trying to invoke '" + std::string(name) + "' on " + std::string(m_typeName) +
                    ", which has no such operation");
        return;
    }
    // A delayed call carries no argument, so only operations with argument index 0 can be
    // scheduled; others are refused now rather than when due.
    if (m_operations->entries()[static_cast<size_t>(index)].argIndex != 0) {
        log().error("Trying to invoke '" + std::string(name) + "' on " + std::string(m_typeName) +
                    ", which takes an argument");
        return;
    }
    if (m_destroyed) {
        return;
    }
    Engine& eng = engine();
    int64_t period = periodSeconds < 0 ? -1 : toMicros(periodSeconds);
    // Due times count on the scaled clock. At 2000000, a delay of 0.5 seconds is due at 2500000,
    // and a negative delay is raised to 0.
    eng.delayedCalls().schedule(*this, index,
                                eng.time().scaledUs() + std::max<int64_t>(toMicros(firstSeconds), 0), period);
}

// An unknown name is ignored without a log entry, unlike in invokeRepeating().
void Behaviour::cancelInvoke(std::string_view name) {
    int index = findOperation(name);
    if (index >= 0) {
        engine().delayedCalls().cancel(*this, index);
    }
}

void Behaviour::cancelInvoke() {
    engine().delayedCalls().cancelOwner(*this);
}

bool Behaviour::isInvoking(std::string_view name) const {
    int index = findOperation(name);
    return index >= 0 && engine().delayedCalls().pending(*this, index);
}

bool Behaviour::isInvoking() const {
    // Relies on m_invokeCount matching the calls still pending for this behaviour.
    return m_invokeCount > 0;
}

SequenceHandle Behaviour::startSequence(std::string name, Sequence sequence) {
    // The enabled flag is not asked: a disabled behaviour on an active object can still start a
    // sequence. A refused start returns an empty handle.
    if (!object().activeInHierarchy() || m_destroyed) {
        log().error("Sequence '" + name + "' of " + std::string(m_typeName) + " not started: object '" +
                    object().name() + "' is inactive");
        return {};
    }
    // Its first step runs here.
    CurrentEngine current(engine());
    return engine().sequences().start(*this, std::move(name), std::move(sequence));
}

void Behaviour::stopSequence(SequenceHandle handle) {
    engine().sequences().stop(handle);
}
void Behaviour::stopSequence(std::string_view name) {
    // A name is looked up among this behaviour's own sequences, while a handle is passed on
    // without an owner.
    engine().sequences().stopNamed(*this, name);
}
bool Behaviour::isRunning(SequenceHandle handle) const {
    return engine().sequences().running(handle);
}

Log& Behaviour::log() const {
    return engine().log();
}
Time& Behaviour::time() const {
    return engine().time();
}
SceneManager& Behaviour::scenes() const {
    return engine().scenes();
}
PreferenceStore& Behaviour::prefs() const {
    return engine().prefs();
}

} // namespace fw::platform
