#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Operation.h"
#include "platform/engine/OperationTable.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/detail/HookList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw::platform {

class Collider;
class Log;
class Time;
class SceneManager;
class PreferenceStore;

// A scripted component. Hooks are called by the engine as the lifecycle table
// of the design says; a behaviour that does not override update, lateUpdate or
// fixedUpdate is dropped from that phase after its first call, so it costs
// nothing per frame.
class Behaviour : public Component {
public:
    explicit Behaviour(std::string_view typeName);
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    std::string_view typeName() const { return m_typeName; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return m_live; }

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update();
    virtual void lateUpdate();
    virtual void fixedUpdate();
    virtual void onTriggerEnter(Collider& other);
    virtual void onTriggerExit(Collider& other);
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Named operations: the same table serves buttons, scene events, delayed calls.
    bool hasOperation(std::string_view name) const { return findOperation(name) >= 0; }
    bool call(std::string_view name, const OpArg& arg = {});
    const std::vector<Operation>& operations() const { return m_operations->entries(); }

    // Delayed calls, in scaled time. They run even while the object is inactive.
    void invoke(std::string_view name, double seconds);
    void invokeRepeating(std::string_view name, double firstSeconds, double periodSeconds);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // Timed sequences. The first step runs inside this call.
    SequenceHandle startSequence(Sequence sequence) { return startSequence({}, std::move(sequence)); }
    SequenceHandle startSequence(std::string name, Sequence sequence);
    void stopSequence(SequenceHandle handle);
    void stopSequence(std::string_view name);
    bool isRunning(SequenceHandle handle) const;

    static Wait seconds(double s) { return Wait::scaled(s); }
    static Wait realSeconds(double s) { return Wait::real(s); }
    static Wait nextFrame() { return Wait::frame(); }
    static Wait endOfFrame() { return Wait::frameEnd(); }

    // Services of the engine this behaviour runs in.
    Log& log() const;
    Time& time() const;
    SceneManager& scenes() const;
    PreferenceStore& prefs() const;

    // Whether the physics step should deliver trigger contacts to this behaviour.
    bool wantsTriggerEnter() const { return (m_hooks & kHookTriggerEnter) != 0; }
    bool wantsTriggerExit() const { return (m_hooks & kHookTriggerExit) != 0; }

protected:
    // What the behaviour is changed in a way readers of the scenes' shape go
    // by (a collider made a trigger or solid): the structure stamp moves.
    void shapeChanged();

    template <class T>
    void operation(std::string_view name, void (T::*fn)()) {
        addOperation(name, 0, &invokeMember<T>, Operation::Member::of(fn));
    }
    template <class T, class A>
    void operation(std::string_view name, void (T::*fn)(A)) {
        addOperation(name, opArgIndex<A>(), &invokeMemberWith<T, A>, Operation::Member::of(fn));
    }

private:
    friend class Engine;
    friend class SceneObject;
    friend class DelayedCalls;
    friend class SequenceRunner;
    friend class SceneManager;

    static constexpr unsigned kHookUpdate = 1, kHookLateUpdate = 2, kHookFixedUpdate = 4,
                              kHookTriggerEnter = 8, kHookTriggerExit = 16;
    // The hook whose engine list it is: a behaviour that does not override it leaves the list.
    static constexpr unsigned hookOf(detail::HookList list) {
        switch (list) {
        case detail::HookList::Update:
            return kHookUpdate;
        case detail::HookList::LateUpdate:
            return kHookLateUpdate;
        case detail::HookList::FixedUpdate:
            return kHookFixedUpdate;
        }
        return 0;
    }

    // The member function an operation stores, called as what it was registered as.
    template <class T>
    static void invokeMember(Behaviour& b, const Operation::Member& member, const OpArg&) {
        (static_cast<T&>(b).*member.as<void (T::*)()>())();
    }
    template <class T, class A>
    static void invokeMemberWith(Behaviour& b, const Operation::Member& member, const OpArg& arg) {
        (static_cast<T&>(b).*member.as<void (T::*)(A)>())(std::get<std::remove_cvref_t<A>>(arg));
    }

    void addOperation(std::string_view name, size_t argIndex, Operation::Invoker invoke,
                      const Operation::Member& member);
    int findOperation(std::string_view name) const;
    bool runOperation(int index, const OpArg& arg);
    // Bring the live state (enabled and active in the hierarchy) up to date,
    // firing onEnable/onDisable on a change.
    void refreshLive();

    std::string_view m_typeName;
    const OperationTable* m_operations = &OperationTable::empty();
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_live = false;
    bool m_destroyed = false;
    bool m_destroyNotified = false; // onDestroy has run
    unsigned m_hooks =
        kHookUpdate | kHookLateUpdate | kHookFixedUpdate | kHookTriggerEnter | kHookTriggerExit;
    detail::PerHookList<int32_t> m_slot{{-1, -1, -1}}; // positions in the engine's hook lists
    int32_t m_pendingStart = -1;
    int32_t m_sequenceCount = 0;
    int32_t m_invokeCount = 0;
};

} // namespace fw::platform
