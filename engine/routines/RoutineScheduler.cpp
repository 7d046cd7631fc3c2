/*
 * Drives coroutines from one wait to the next. Start links a routine into the list of live ones
 * and runs it at once; when it suspends, its state is queued in one of three vectors, and the
 * matching Run call later resumes or frees it. Stop only marks a routine, because its frame may be
 * executing or its pointer still queued; Resume or the next scan then frees it. States live inside
 * the coroutine frames, so a queued pointer is valid only until Free.
 */
#include "engine/routines/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MissingReference.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Frame deltas are floats summed into a double: a wait of t seconds counts as
// over this much early, so whole multiples of the delta never lose a frame.
double Tolerance(double seconds) {
  // A wait of 2 s may end 0.000003 s early.
  return 1e-6 + 1e-6 * seconds;
}
}  // namespace

RoutineScheduler* RoutineScheduler::current_ = nullptr;

// Free unlinks the head, so the loop ends once every remaining frame is destroyed.
RoutineScheduler::~RoutineScheduler() {
  while (head_) Free(*head_);
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) {
    Debug::Log("StartRoutine was given an empty routine (already started or moved from)");
    return {};
  }
  // From here the Routine no longer owns the frame, so each path must destroy it or hand it to the
  // list.
  auto coroutine = routine.Release();
  if (owner.destroying() || !owner.gameObject().activeInHierarchy()) {
    Debug::Log("A routine cannot start on \"" + owner.gameObject().name() +
               "\": the object is inactive or being destroyed");
    coroutine.destroy();
    return {};
  }
  RoutineState& state = coroutine.promise().state;
  state.scheduler = this;
  state.coroutine = coroutine;
  state.owner = &owner;
  state.ownerAnchor = owner.anchor();
  // Comparing this count later, rather than an active flag, also catches an owner that was
  // switched off and on again between two scans.
  state.deactivations = owner.deactivations();
  state.control = std::make_shared<RoutineState::Control>();
  state.control->state = &state;
  state.next = head_;
  if (head_) head_->prev = &state;
  head_ = &state;
  ++count_;

  // Made before Resume, which may run the routine to its end and free the frame that holds
  // `state`. The handle then simply reads as not running.
  RoutineHandle handle(state.control);
  Resume(state);
  return handle;
}

void RoutineScheduler::StopAll(const Component& owner) {
  // Stop does not unlink anything, so following s->next stays valid during the walk.
  for (RoutineState* s = head_; s; s = s->next) {
    if (s->owner == &owner) Stop(*s);
  }
}

void RoutineScheduler::Stop(RoutineState& state) {
  if (state.stopped) return;
  state.stopped = true;
  // Handles read as not running from this moment, and routines waiting for this one become ready,
  // even though the frame still exists.
  state.control->state = nullptr;
  // Freed by Resume when it is running now, otherwise by the scan of its list.
}

void RoutineScheduler::Suspend(RoutineState& state, const Wait& wait) {
  if (state.stopped) return;  // Resume frees it as soon as it has suspended
  state.waiting = RoutineState::Waiting::Wait;
  state.kind = wait.kind();
  state.startFrame = Time::frameCount();
  switch (wait.kind()) {
    case Wait::Kind::Seconds:
      // At time 10, a wait of 2 s is due at 11.999997.
      state.due = Time::time() + wait.amount() - Tolerance(wait.amount());
      break;
    case Wait::Kind::SecondsRealtime:
      state.due = Time::unscaledTime() + wait.amount() - Tolerance(wait.amount());
      break;
    case Wait::Kind::Frames:
      state.due = static_cast<double>(Time::frameCount()) + wait.amount();
      break;
    case Wait::Kind::Until:
    case Wait::Kind::While:
      // Only the address is kept, so the Wait must outlive the suspension, as a temporary in a
      // co_await expression does.
      state.condition = &wait.condition();
      break;
    case Wait::Kind::FixedStep:
      fixed_.push_back(&state);
      return;
    case Wait::Kind::EndOfFrame:
      endOfFrame_.push_back(&state);
      return;
  }
  waiting_.push_back(&state);
}

void RoutineScheduler::SuspendOn(RoutineState& state,
                                 std::shared_ptr<RoutineState::Control> awaited) {
  if (state.stopped) return;
  state.waiting = RoutineState::Waiting::Routine;
  state.awaited = std::move(awaited);
  waiting_.push_back(&state);
}

bool RoutineScheduler::Ended(const RoutineState& state) const {
  // The anchor is checked before `owner` is read, because that pointer may dangle once the
  // component is gone.
  if (state.stopped || !state.ownerAnchor->alive) return true;
  const Component& owner = *state.owner;
  return owner.destroying() || owner.deactivations() != state.deactivations;
}

bool RoutineScheduler::Ready(const RoutineState& state) const {
  // No frame check here: a waiter that comes later in the scan can go on in the same pass in which
  // the awaited routine ended.
  if (state.waiting == RoutineState::Waiting::Routine) return state.awaited->state == nullptr;
  const int frame = Time::frameCount();
  // Timed, frame and condition waits take at least one frame, even for zero seconds or a condition
  // that already holds.
  if (frame <= state.startFrame) return false;
  switch (state.kind) {
    case Wait::Kind::Seconds:
      return Time::time() >= state.due;
    case Wait::Kind::SecondsRealtime:
      return Time::unscaledTime() >= state.due;
    case Wait::Kind::Frames:
      return static_cast<double>(frame) >= state.due;
    case Wait::Kind::Until:
      return (*state.condition)();
    case Wait::Kind::While:
      return !(*state.condition)();
    case Wait::Kind::FixedStep:
    case Wait::Kind::EndOfFrame:
      return true;
  }
  return true;
}

void RoutineScheduler::Resume(RoutineState& state) {
  // The old wait is cleared before resuming, since the coroutine may record a new one before
  // resume() returns.
  state.waiting = RoutineState::Waiting::None;
  state.condition = nullptr;
  state.awaited.reset();
  state.running = true;
  state.coroutine.resume();
  state.running = false;
  // Reporting the exception here lets the rest of the pass go on. The coroutine is already at its
  // final suspend point, so done() below is true and it gets freed.
  if (state.exception) {
    try {
      std::rethrow_exception(state.exception);
    } catch (const MissingReference&) {
      ReportMissingReference("a routine of \"" + state.owner->gameObject().name() + "\"");
    } catch (const std::exception& e) {
      Debug::Log(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
      Debug::Log("A routine ended with an exception");
    }
    state.exception = nullptr;
  }
  // A routine that stopped itself is freed here because Suspend did not queue it. One that waits
  // again is already queued and must be left alone.
  if (state.coroutine.done() || state.stopped) Free(state);
}

void RoutineScheduler::Free(RoutineState& state) {
  // Covers a routine that returned normally, for which Stop never cleared the pointer.
  if (state.control) state.control->state = nullptr;
  if (state.prev)
    state.prev->next = state.next;
  else
    head_ = state.next;
  if (state.next) state.next->prev = state.prev;
  --count_;
  // The state lives in the frame: nothing of it is touched after this.
  state.coroutine.destroy();
}

// Not to be nested: RunFrame uses the same scratch_, and running a phase from inside a routine
// would change the vector being walked.
void RoutineScheduler::ResumeAll(std::vector<RoutineState*>& list) {
  // Routines that wait again here join the next pass, never this one.
  scratch_.clear();
  scratch_.swap(list);
  for (RoutineState* s : scratch_) {
    if (Ended(*s))
      Free(*s);
    else
      Resume(*s);
  }
  scratch_.clear();
}

void RoutineScheduler::RunFixedStep() {
  if (!fixed_.empty()) ResumeAll(fixed_);
}

void RoutineScheduler::RunEndOfFrame() {
  if (!endOfFrame_.empty()) ResumeAll(endOfFrame_);
}

void RoutineScheduler::RunFrame() {
  if (waiting_.empty()) return;
  // In the order the waits began; those begun during this pass wait for the next.
  scratch_.clear();
  scratch_.swap(waiting_);
  kept_.clear();
  for (RoutineState* s : scratch_) {
    // Checked just before each resume, so a routine stopped by an earlier one in this pass does
    // not run again.
    if (Ended(*s)) {
      Free(*s);
      continue;
    }
    bool ready = false;
    try {
      ready = Ready(*s);
    } catch (const MissingReference&) {
      // A wait condition is game code too: following an empty reference there
      // ends the routine, as it would in the routine's body.
      ReportMissingReference("the wait condition of a routine of \"" +
                             s->owner->gameObject().name() + "\"");
      Free(*s);
      continue;
    }
    if (ready)
      Resume(*s);
    else
      kept_.push_back(s);
  }
  // Older waits stay ahead of those begun in this pass: if A was kept and B has just started
  // waiting, the next pass looks at A, then B.
  kept_.insert(kept_.end(), waiting_.begin(), waiting_.end());
  waiting_.swap(kept_);
  kept_.clear();
  scratch_.clear();
}

}  // namespace engine
