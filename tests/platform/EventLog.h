// A component that records its lifecycle hooks into a shared log, for order tests.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace ta::testing {

// Keeps lifecycle hooks as ordered strings of the form id.hook, so tests can compare positions or
// counts. Recorder appends to a log it does not own, which must outlive the hooks that write to
// it; tests therefore declare the log before the engine.
struct EventLog {
    std::vector<std::string> events;
    void add(const std::string& e) { events.push_back(e); }
    void clear() { events.clear(); }
    bool has(const std::string& e) const {
        for (auto& x : events)
            if (x == e) return true;
        return false;
    }
    int count(const std::string& e) const {
        int n = 0;
        for (auto& x : events) n += x == e;
        return n;
    }
    int indexOf(const std::string& e) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i] == e) return static_cast<int>(i);
        return -1;
    }
};

class Recorder : public Component {
public:
    EventLog* log = nullptr;
    std::string id;
    int field = 0;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onAwake;

    void rec(const std::string& hook) {
        if (log) log->add(id + "." + hook);
    }
    void awake() override {
        rec("awake");
        if (onAwake) onAwake(*this);
    }
    void onEnable() override { rec("onEnable"); }
    // Adds the value field has when start runs: id "r" with field 5 gives "r.start:5".
    void start() override { rec("start:" + std::to_string(field)); }
    void fixedUpdate() override { rec("fixedUpdate"); }
    void update() override {
        // Logged before the callback, so events the callback causes come later in the log.
        rec("update");
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override { rec("lateUpdate"); }
    void onDisable() override { rec("onDisable"); }
    void onDestroy() override { rec("onDestroy"); }
};

inline Recorder* addRecorder(GameObject* o, EventLog& log, const std::string& id) {
    // The log and id are set after the component is added, so a hook run within this call records
    // nothing.
    auto* r = o->addComponent<Recorder>();
    r->log = &log;
    r->id = id;
    return r;
}

} // namespace ta::testing
