#pragma once

#include <functional>
#include <utility>

#include "common/control_flow.h"
#include "common/steps.h"
#include "platform/failure.h"

// Failures are not handled where they happen. A step that can fail runs through the recovery
// routine in force, which turns the failure into one outcome: run the step again, carry on
// after it, continue at a named place, or return to the main loop.
namespace kv {

struct Outcome {
    enum class Kind { Repeat, Next, ContinueAt, MainLoop };
    Kind kind = Kind::MainLoop;
    Place place = Place::MainMenu;

    static Outcome repeat() { return {Kind::Repeat, Place::MainMenu}; }
    static Outcome next() { return {Kind::Next, Place::MainMenu}; }
    static Outcome continueAt(Place p) { return {Kind::ContinueAt, p}; }
    static Outcome mainLoop() { return {Kind::MainLoop, Place::MainMenu}; }
};

// Thrown for Outcome::continueAt; caught by the flow that owns the place.
struct ContinueAt {
    Place place;
};

using RecoveryRoutine = std::function<Outcome(const Failure&, Step)>;

class Recovery {
  public:
    // closeAllFiles runs before every return to the main loop.
    explicit Recovery(std::function<void()> closeAllFiles) : closeAll_(std::move(closeAllFiles)) {}

    // The routine stays in force until another is put in force.
    void putInForce(RecoveryRoutine routine) { routine_ = std::move(routine); }
    const RecoveryRoutine& inForce() const { return routine_; }

    // Runs body as step, handing every Failure it throws to the routine in force.
    template <class Body>
    void run(Step step, Body&& body) {
        for (;;) {
            try {
                body();
                return;
            } catch (const Failure& failure) {
                const RecoveryRoutine routine = routine_;
                const Outcome outcome = routine ? routine(failure, step) : Outcome::mainLoop();
                switch (outcome.kind) {
                    case Outcome::Kind::Repeat:
                        continue;
                    case Outcome::Kind::Next:
                        return;
                    case Outcome::Kind::ContinueAt:
                        throw ContinueAt{outcome.place};
                    case Outcome::Kind::MainLoop:
                        closeAll_();
                        throw ReturnToMainLoop{};
                }
            }
        }
    }

  private:
    std::function<void()> closeAll_;
    RecoveryRoutine routine_;
};

// Puts a module's routine in force while the module's screens run and puts back the one that
// was in force when it was entered.
class RecoveryScope {
  public:
    RecoveryScope(Recovery& recovery, RecoveryRoutine routine)
        : recovery_(recovery), previous_(recovery.inForce()) {
        recovery_.putInForce(std::move(routine));
    }
    ~RecoveryScope() { recovery_.putInForce(std::move(previous_)); }
    RecoveryScope(const RecoveryScope&) = delete;
    RecoveryScope& operator=(const RecoveryScope&) = delete;

  private:
    Recovery& recovery_;
    RecoveryRoutine previous_;
};

}  // namespace kv
