/*
 * Pins down the order in which a Scene calls its components' hooks, and what lookups and refs see
 * while objects come, go or change state. Recorder components append each hook call to the shared
 * list gEvents; a test steps the runtime, takes the list and compares it whole, so an extra,
 * missing or misplaced call fails. Most tests share the SceneTest fixture, which owns a fresh
 * Runtime and keeps FixedUpdate out of the way. The last ones build their own Runtime or bare
 * Scenes to check empty refs and the per-scene live lists.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/EventHook.h"

using namespace engine;

namespace {

// Shared by all the recorders, so that calls on different objects land in one sequence. SetUp
// empties it, since a test may leave events behind.
std::vector<std::string> gEvents;

// Records every lifecycle call as "name:Hook".
class Recorder : public Component {
 public:
  // The id must come in through the constructor: on an active object Awake and OnEnable run inside
  // AddComponent, before the caller gets the pointer back.
  explicit Recorder(std::string name = "?") : id(std::move(name)) {}
  std::string id;
  void Awake() override { gEvents.push_back(id + ":Awake"); }
  void OnEnable() override { gEvents.push_back(id + ":OnEnable"); }
  void Start() override { gEvents.push_back(id + ":Start"); }
  void FixedUpdate() override { gEvents.push_back(id + ":FixedUpdate"); }
  void Update() override { gEvents.push_back(id + ":Update"); }
  void LateUpdate() override { gEvents.push_back(id + ":LateUpdate"); }
  void OnDisable() override { gEvents.push_back(id + ":OnDisable"); }
  void OnDestroy() override { gEvents.push_back(id + ":OnDestroy"); }
  void OnApplicationQuit() override { gEvents.push_back(id + ":Quit"); }
  void OnApplicationPause(bool p) override { gEvents.push_back(id + (p ? ":Pause" : ":Resume")); }
  void OnApplicationFocus(bool f) override { gEvents.push_back(id + (f ? ":Focus" : ":Blur")); }
};

class Early : public Recorder {
 public:
  using Recorder::Recorder;
  // Runs ahead of the plain Recorder, which declares no order of its own.
  static constexpr int executionOrder = -10;
};

// Creates a new object with a Recorder from its Update, once.
class Spawner : public Component {
 public:
  bool done = false;
  void Update() override {
    // Without this guard every later frame would add another object.
    if (done) return;
    done = true;
    // Recorded before the object is made, because the new Recorder's Awake and OnEnable write
    // their events during AddComponent.
    gEvents.push_back("spawner:Update");
    scene().CreateObject("spawned")->AddComponent<Recorder>("spawned");
  }
};

// Has no hooks, so it adds nothing to the events; it serves as a second type for the lookups.
class Quiet : public Component {};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gEvents.clear();
    // Frames here are short; FixedUpdate gets its own test below.
    runtime.time().fixedDeltaTime = 1000.0f;
  }
  // Uses one id for both the object and its Recorder, so events and Find paths speak of the same
  // name.
  Recorder* Make(const std::string& id, Transform* parent = nullptr) {
    return runtime.scene().CreateObject(id, parent)->AddComponent<Recorder>(id);
  }
  // Hands over the events and leaves the list empty, so each check sees only what happened since
  // the last Take.
  std::vector<std::string> Take() { return std::exchange(gEvents, {}); }

  Runtime runtime;
};

using Events = std::vector<std::string>;

// Start waits for the first frame but comes ahead of even the fixed step. The fixed step length
// goes back to 0.02 here so that one frame of 0.02 s holds exactly one FixedUpdate.
TEST_F(SceneTest, AwakeAndOnEnableAtCreationStartBeforeFirstUpdate) {
  Make("a");
  EXPECT_EQ(Take(), (Events{"a:Awake", "a:OnEnable"}));
  runtime.time().fixedDeltaTime = 0.02f;
  runtime.Step(0.02);
  EXPECT_EQ(Take(), (Events{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

// Switching off the component or its object has the same effect: OnDisable at once, not at the
// next frame, then no hooks until it is on again. Coming back brings OnEnable but no second Start.
// All Updates of a frame run before the first LateUpdate.
TEST_F(SceneTest, DisabledComponentsAndInactiveObjectsGetNoUpdate) {
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  runtime.Step(0.01);
  Take();
  a->SetEnabled(false);
  b->gameObject().SetActive(false);
  EXPECT_EQ(Take(), (Events{"a:OnDisable", "b:OnDisable"}));
  runtime.Step(0.01);
  EXPECT_TRUE(Take().empty());
  a->SetEnabled(true);
  b->gameObject().SetActive(true);
  EXPECT_EQ(Take(), (Events{"a:OnEnable", "b:OnEnable"}));
  runtime.Step(0.01);
  EXPECT_EQ(Take(), (Events{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

// The child is active itself but sits under an inactive parent, so even its Awake is held back
// until the parent is activated. Awake and Start happen once; switching the parent off and on
// again repeats only OnDisable and OnEnable.
TEST_F(SceneTest, ComponentOnInactiveObjectWakesWhenActivatedAndStartsOnce) {
  GameObject* parent = runtime.scene().CreateObject("parent");
  parent->SetActive(false);
  Recorder* child = Make("child", &parent->transform());
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
  EXPECT_TRUE(child->gameObject().activeSelf());
  runtime.Step(0.01);
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Events{"child:Awake", "child:OnEnable"}));
  runtime.Step(0.01);
  parent->SetActive(false);
  parent->SetActive(true);
  runtime.Step(0.01);
  EXPECT_EQ(Take(), (Events{"child:Start", "child:Update", "child:LateUpdate", "child:OnDisable",
                            "child:OnEnable", "child:Update", "child:LateUpdate"}));
}

// The frame spent disabled does not use up the Start: it comes in the first frame after enabling.
TEST_F(SceneTest, DisabledBeforeStartStartsWhenEnabled) {
  Recorder* a = Make("a");
  a->SetEnabled(false);
  runtime.Step(0.01);
  Take();
  a->SetEnabled(true);
  runtime.Step(0.01);
  EXPECT_EQ(Take(), (Events{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

// The new object wakes at once, in the middle of the spawner's Update, but gets no Start, Update
// or LateUpdate in that frame, though the frame's LateUpdate phase is still to come.
TEST_F(SceneTest, ObjectsCreatedDuringUpdateStartNextFrame) {
  runtime.scene().CreateObject("spawner")->AddComponent<Spawner>();
  runtime.Step(0.01);
  EXPECT_EQ(Take(), (Events{"spawner:Update", "spawned:Awake", "spawned:OnEnable"}));
  runtime.Step(0.01);
  EXPECT_EQ(Take(), (Events{"spawned:Start", "spawned:Update", "spawned:LateUpdate"}));
}

// The later-created object goes first because of its type's order, and the order holds within each
// phase: both Starts, then both Updates, then both LateUpdates.
TEST_F(SceneTest, ExecutionOrderRunsEarlierTypesFirst) {
  Make("late");
  runtime.scene().CreateObject("early")->AddComponent<Early>("early");
  Take();
  runtime.Step(0.01);
  const Events events = Take();
  const Events expected{"early:Start", "late:Start",       "early:Update",
                        "late:Update", "early:LateUpdate", "late:LateUpdate"};
  EXPECT_EQ(events, expected);
}

TEST_F(SceneTest, ActivationBatchWakesInExecutionOrderAfterTheWholeHierarchyExists) {
  {
    // While the batch lives, added components are not woken. The closing brace ends it and wakes
    // them, so the inner block is needed. Each one gets Awake and OnEnable together before the
    // next one's turn.
    Scene::ActivationBatch batch(runtime.scene());
    Make("late");
    runtime.scene().CreateObject("early")->AddComponent<Early>("early");
    EXPECT_TRUE(Take().empty());
  }
  EXPECT_EQ(Take(), (Events{"early:Awake", "early:OnEnable", "late:Awake", "late:OnEnable"}));
}

// Destroy only marks the object; the ref still reads as set for the rest of the Update. The sweep
// then disables the whole subtree before it calls the first OnDestroy, so no component is
// destroyed while another in the subtree is still enabled. Neither a nor child gets the LateUpdate
// of that frame.
TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsThenReadEmpty) {
  Recorder* a = Make("a");
  Recorder* child = Make("child", &a->transform());
  Ref<GameObject> objectRef(&a->gameObject());
  Ref<Recorder> childRef(child);
  runtime.Step(0.01);
  Take();

  class Killer : public Component {
   public:
    Ref<GameObject> victim;
    void Update() override {
      // Asks the ref right after Destroy, in the same call, to show that the object is not freed
      // on the spot.
      Destroy(victim.get());
      gEvents.push_back(victim ? "victim still there" : "victim gone");
    }
  };
  auto* killer = runtime.scene().CreateObject("killer")->AddComponent<Killer>();
  killer->victim = objectRef;
  runtime.Step(0.01);
  const Events events = Take();
  EXPECT_EQ(events, (Events{"a:Update", "child:Update", "victim still there", "a:OnDisable",
                            "child:OnDisable", "a:OnDestroy", "child:OnDestroy"}));
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(objectRef.expired());
  EXPECT_EQ(runtime.scene().Find("a"), nullptr);
  // Only the killer is left; child went along with its parent.
  EXPECT_EQ(runtime.scene().roots().size(), 1u);
}

// What one Update disables or destroys gets no Update later in the same walk;
// the roots that stay keep their order.
TEST_F(SceneTest, AnUpdateThatDisablesOrDestroysLaterComponentsSkipsThem) {
  class Stopper : public Component {
   public:
    Ref<Recorder> disable;
    std::vector<Ref<Recorder>> destroy;
    void Update() override {
      gEvents.push_back("stopper:Update");
      if (Recorder* r = disable.get()) r->SetEnabled(false);
      for (const Ref<Recorder>& r : destroy) {
        // Skips refs that are empty, as following one would end this Update early.
        if (r) Destroy(&r->gameObject());
      }
    }
  };
  // Must be created before a to e: its Update then comes first and the others are still ahead in
  // the walk.
  auto* stopper = runtime.scene().CreateObject("stopper")->AddComponent<Stopper>();
  Recorder* a = Make("a");
  Recorder* b = Make("b");
  Make("c");
  Recorder* d = Make("d");
  Make("e");
  stopper->disable = a;
  stopper->destroy = {b, d};
  Take();
  runtime.Step(0.01);
  // Disabling takes effect inside the Update, so a:OnDisable comes right after stopper:Update. The
  // destroyed b and d lose their Update at once too, but get their OnDisable only in the sweep at
  // the end of the frame.
  EXPECT_EQ(Take(), (Events{"a:Start", "b:Start", "c:Start", "d:Start", "e:Start", "stopper:Update",
                            "a:OnDisable", "c:Update", "e:Update", "c:LateUpdate", "e:LateUpdate",
                            "b:OnDisable", "d:OnDisable", "b:OnDestroy", "d:OnDestroy"}));
  std::vector<std::string> roots;
  for (Transform* t : runtime.scene().roots()) roots.push_back(t->gameObject().name());
  // Being disabled does not take a out of the roots; only b and d are gone.
  EXPECT_EQ(roots, (std::vector<std::string>{"stopper", "a", "c", "e"}));
}

TEST_F(SceneTest, DelayedDestroyWaitsForScaledTime) {
  Recorder* a = Make("a");
  Ref<GameObject> ref(&a->gameObject());
  // Due at 0.05 s of scaled time: two frames reach 0.04 s, the frame at scale 0 adds nothing, and
  // the last one reaches 0.06 s.
  runtime.scene().Destroy(&a->gameObject(), 0.05f);
  runtime.Step(0.02);
  runtime.Step(0.02);
  EXPECT_TRUE(ref);
  runtime.time().timeScale = 0.0f;
  runtime.Step(0.02);
  EXPECT_TRUE(ref);
  runtime.time().timeScale = 1.0f;
  runtime.Step(0.02);
  EXPECT_FALSE(ref);
}

TEST_F(SceneTest, DestroyingAComponentLeavesTheObject) {
  Recorder* a = Make("a");
  GameObject& object = a->gameObject();
  object.AddComponent<Quiet>();
  Destroy(a);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);  // hidden from lookups at once
  runtime.Step(0.01);
  // Now the component is really removed, and the one left is Quiet.
  EXPECT_EQ(object.components().size(), 1u);
  EXPECT_NE(object.GetComponent<Quiet>(), nullptr);
}

// Repeating a state sends nothing: the second SetFocused(false) and the second Quit leave no
// event. The first Blur also shows that a runtime starts out focused.
TEST_F(SceneTest, AppNoticesAreDeliveredOncePerChange) {
  Make("a");
  runtime.Step(0.01);
  Take();
  runtime.SetFocused(false);
  runtime.SetFocused(false);
  runtime.SetPaused(true);
  runtime.SetPaused(false);
  runtime.SetFocused(true);
  runtime.Quit();
  runtime.Quit();
  EXPECT_EQ(Take(), (Events{"a:Blur", "a:Pause", "a:Resume", "a:Focus", "a:Quit"}));
}

// Among siblings of the same name a path means the first, and [n] counts from 0. A path finds b0
// although it is inactive, while the tag search passes over it and gives b1.
TEST_F(SceneTest, FindByPathAndTag) {
  Scene& scene = runtime.scene();
  GameObject* canvas = scene.CreateObject("Canvas");
  GameObject* b0 = scene.CreateObject("Button", &canvas->transform());
  GameObject* b1 = scene.CreateObject("Button", &canvas->transform());
  b1->SetTag("Player");
  b0->SetTag("Player");
  b0->SetActive(false);
  EXPECT_EQ(scene.Find("Canvas/Button"), b0);
  EXPECT_EQ(scene.Find("Canvas/Button[1]"), b1);
  EXPECT_EQ(scene.Find("Canvas/Button[2]"), nullptr);
  EXPECT_EQ(scene.Find("Canvas/Nope"), nullptr);
  EXPECT_EQ(scene.FindWithTag("Player"), b1);  // inactive ones are not found by tag
  EXPECT_EQ(scene.FindGameObjectsWithTag("Player").size(), 1u);
  scene.Unload();
  EXPECT_EQ(scene.objectCount(), 0u);
}

// The tree is root with mid and leafB under it, and leafA under mid. A search level by level would
// meet leafB first, so getting inA shows that a branch is followed down before the next sibling.
TEST_F(SceneTest, ComponentLookupsWalkTheHierarchy) {
  Scene& scene = runtime.scene();
  GameObject* root = scene.CreateObject("root");
  GameObject* mid = scene.CreateObject("mid", &root->transform());
  GameObject* leafA = scene.CreateObject("leafA", &mid->transform());
  GameObject* leafB = scene.CreateObject("leafB", &root->transform());
  auto* inA = leafA->AddComponent<Quiet>();
  auto* inB = leafB->AddComponent<Quiet>();
  auto* top = root->AddComponent<Recorder>();
  EXPECT_EQ(root->GetComponentInChildren<Quiet>(), inA);  // depth first
  EXPECT_EQ(leafA->GetComponentInParent<Recorder>(), top);
  EXPECT_EQ(root->GetComponentsInChildren<Quiet>(), (std::vector<Quiet*>{inA, inB}));
  // Takes leafA out of the search along with its parent; passing true includes inactive objects
  // again.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Quiet>(), inB);
  EXPECT_EQ(root->GetComponentInChildren<Quiet>(true), inA);
  // Asking for the base type matches whatever component comes first.
  EXPECT_EQ(leafA->GetComponent<Component>(), inA);
}

TEST_F(SceneTest, GetComponentFindsTheFirstOfTheTypeOrDerivedFromIt) {
  Scene& scene = runtime.scene();
  GameObject* a = scene.CreateObject("a");
  a->AddComponent<Quiet>();
  auto* earlyA = a->AddComponent<Early>();
  GameObject* b = scene.CreateObject("b");
  auto* plainB = b->AddComponent<Recorder>();
  auto* earlyB = b->AddComponent<Early>();
  GameObject* c = scene.CreateObject("c");
  c->AddComponent<Quiet>();
  // Each answer holds for its pair of types only: asked again, in any order.
  for (int round = 0; round < 2; ++round) {
    // Object a has no plain Recorder, so the derived Early answers for it.
    EXPECT_EQ(a->GetComponent<Recorder>(), earlyA);  // a derived one
    EXPECT_EQ(b->GetComponent<Recorder>(), plainB);  // the first in order
    EXPECT_EQ(b->GetComponent<Early>(), earlyB);     // a base is not its derived type
    EXPECT_EQ(c->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(b->GetComponents<Recorder>(), (std::vector<Recorder*>{plainB, earlyB}));
  }
  // Destroyed ones go from lookups at once; added ones come in.
  scene.Destroy(plainB);
  // The answer was plainB twice above, and must now move on to the next match.
  EXPECT_EQ(b->GetComponent<Recorder>(), earlyB);
  auto* later = c->AddComponent<Early>();
  // The same question gave null before; that answer must not stick once a match is added.
  EXPECT_EQ(c->GetComponent<Recorder>(), later);
}

// A refused value leaves the layer as it was. Were -1 clamped to the low end instead, the last
// check would see 0.
TEST_F(SceneTest, LayersOutsideTheRangeAreRefused) {
  GameObject* o = runtime.scene().CreateObject("o");
  o->SetLayer(31);
  o->SetLayer(32);
  o->SetLayer(-1);
  EXPECT_EQ(o->layer(), 31);
}

}  // namespace

namespace {

class FollowsEmptyRef : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  int before = 0;
  int after = 0;
  void Update() override {
    ++before;
    // The counters on either side show where the call ended: with an empty target, before goes up
    // and after does not.
    target->SetActive(false);
    ++after;
  }
};

// The broken component is created first, so the healthy one's Update runs after the failure and
// proves that the frame went on.
TEST(MissingReferenceTest, EndsTheCallNotTheFrame) {
  engine::Runtime runtime;
  engine::LogCapture log;
  auto* broken = runtime.scene().CreateObject("broken")->AddComponent<FollowsEmptyRef>();
  auto* healthy = runtime.scene().CreateObject("healthy")->AddComponent<FollowsEmptyRef>();
  healthy->target = runtime.scene().CreateObject("target");
  runtime.Step(0.01);
  EXPECT_EQ(broken->before, 1);
  EXPECT_EQ(broken->after, 0);
  EXPECT_EQ(healthy->after, 1);
  EXPECT_TRUE(log.Contains(
      "MissingReference in Update of \"broken\": a reference is not set or its target is gone"));

  engine::EventHook hook;
  int calls = 0;
  // The target is still empty, so this listener fails; the next one must be called all the same.
  hook.AddListener([&] { broken->target->SetActive(true); });
  hook.AddListener([&] { ++calls; });
  hook.Invoke();
  EXPECT_EQ(calls, 1);
}

// Keeps itself on its scene's live list, as Camera does.
class Listed : public Component {
 public:
  // OnEnable and OnDisable must stay a pair, so that a disabled component leaves the list and an
  // enabled one is there.
  void OnEnable() override { scene().live<Listed>().Add(this); }
  void OnDisable() override { scene().live<Listed>().Remove(this); }
};

// The list follows the order in which the components were made. Here old is added before young but
// enabled after it, and even its object is the newer one, yet old comes first.
TEST(LiveListTest, EachSceneListsItsOwnEnabledComponentsInCreationOrder) {
  Scene a("a"), b("b");
  GameObject* second = a.CreateObject("second");
  GameObject* first = a.CreateObject("first");
  Listed* there = b.CreateObject("there")->AddComponent<Listed>();
  // Created first but enabled later: still first.
  first->SetActive(false);
  Listed* old = first->AddComponent<Listed>();
  Listed* young = second->AddComponent<Listed>();
  first->SetActive(true);
  EXPECT_EQ(a.live<Listed>().All(), (std::vector<Listed*>{old, young}));
  EXPECT_EQ(b.live<Listed>().All(), std::vector<Listed*>{there});
  EXPECT_TRUE(a.live<Recorder>().All().empty()) << "one list per type";

  old->SetEnabled(false);
  EXPECT_EQ(a.live<Listed>().All(), std::vector<Listed*>{young});
  // Destroyed this frame: gone from the list before its OnDisable comes.
  a.Destroy(second);
  EXPECT_TRUE(a.live<Listed>().All().empty());
  b.Unload();
  EXPECT_TRUE(b.live<Listed>().All().empty());
  // One component is disabled and the other destroyed, so even a test that accepts everything
  // finds nothing.
  EXPECT_EQ(a.live<Listed>().Find([](const Listed&) { return true; }), nullptr);
}

}  // namespace
