/*
 * Moves the player in and out of trigger volumes and onto solid pads, and checks which
 * notifications and sounds result. The recording classes turn the callbacks into strings, so a
 * test can compare their order and number, while Plays() counts what reached the mixer. Zone puts
 * a box at the origin with the component under test on it, and the fixture parks the player
 * outside it. Filters are set before the walk, and frames must pass after each move for physics to
 * report the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/resources/CollisionEvents.h"
#include "game/resources/DoorTrigger.h"
#include "game/resources/ObjectTrigger.h"
#include "game/resources/PatchUnlocker.h"
#include "game/resources/TriggerEvents.h"
#include "tests/game/resources/ResourceFixture.h"

namespace {

// Logs each callback that gets past the base class's tag or layer filter, so an empty list means
// that the filter held the object back.
class RecordingZone : public TriggerEvents {
 public:
  std::vector<std::string> calls;
  void TriggerEnter(engine::GameObject& o) override { calls.push_back("enter " + o.name()); }
  void TriggerExit(engine::GameObject& o) override { calls.push_back("exit " + o.name()); }
};

// The solid counterpart of RecordingZone. It also logs stays, because a contact plays its clip on
// those too.
class RecordingContact : public CollisionEvents {
 public:
  std::vector<std::string> calls;
  void CollisionEnter(const engine::Collision& c) override {
    calls.push_back("enter " + c.gameObject->name());
  }
  void CollisionExit(const engine::Collision& c) override {
    calls.push_back("exit " + c.gameObject->name());
  }
  void CollisionStay(const engine::Collision& c) override {
    calls.push_back("stay " + c.gameObject->name());
  }
};

class ZonesTest : public restest::ResourceFixture {
 protected:
  void SetUp() override {
    ResourceFixture::SetUp();
    player->transform().SetPosition({0.0f, 0.0f, -5.0f});
  }

  // The box reaches 1 unit from the origin on each side, so its top face is at y 1 and a player at
  // z -5 is well clear. Pass false for components that react to collisions, as a trigger box
  // wouldn't hold the player up.
  template <class T>
  T* Zone(bool trigger = true) {
    engine::GameObject* o = scene().CreateObject("Zone");
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = engine::Vec3{2.0f};
    box->isTrigger = trigger;
    return o->AddComponent<T>();
  }
  // Walks the player into the zone at the origin, stands for `stay` frames, walks out.
  void WalkThrough(int stay = 10) {
    // The move is a jump, not a walk; the three frames after leaving give the exit time to arrive
    // before the caller checks.
    player->transform().SetPosition({0.0f, 0.0f, 0.0f});
    Frames(stay);
    player->transform().SetPosition({0.0f, 0.0f, -5.0f});
    Frames(3);
  }
  int Plays() const {
    int n = 0;
    // The comparison adds 1 for a play event and 0 for other kinds.
    for (const auto& e : mixer.events()) n += e.kind == engine::RecordingMixer::Kind::Play;
    return n;
  }
  // A single zero sample is enough, since the tests count plays at the mixer and don't listen to
  // them. Zones get a raw pointer to it, so the fixture keeps it for the whole test.
  std::unique_ptr<engine::AudioClip> clip = engine::AudioClip::Create("beep", 1, 22050, {0.0f});
};

TEST_F(ZonesTest, TagFilterPassesOnlyTheTargetTagAndPlaysTheClipOncePerCrossing) {
  auto* zone = Zone<RecordingZone>();
  zone->targetTag = "Player";
  zone->sounds.clip = clip.get();
  Frames(1);
  ASSERT_TRUE(zone->sounds.source);
  EXPECT_FALSE(zone->sounds.source->playOnAwake);
  EXPECT_EQ(zone->sounds.source->transform().parent(), nullptr) << "the source lives at the root";
  WalkThrough();
  EXPECT_EQ(zone->calls, (std::vector<std::string>{"enter Player", "exit Player"}));
  EXPECT_EQ(Plays(), 2);

  // From here the player no longer matches, so the second walk must leave both the two calls and
  // the two plays unchanged.
  player->SetTag("Untagged");
  WalkThrough();
  EXPECT_EQ(zone->calls.size(), 2u);
  EXPECT_EQ(Plays(), 2);
}

TEST_F(ZonesTest, LayerFilterIgnoresTheTagAndAnEmptyMaskPassesNothing) {
  auto* zone = Zone<RecordingZone>();
  zone->useTag = false;
  player->SetLayer(8);
  player->SetTag("Untagged");
  // Counted after the zone is made but before its first frame, so a sound source created without a
  // clip would raise the number.
  const size_t objectsBefore = scene().objectCount();
  Frames(1);
  EXPECT_EQ(scene().objectCount(), objectsBefore) << "no clip, no source object";
  WalkThrough();
  EXPECT_TRUE(zone->calls.empty());

  // The same untagged player now passes on its layer alone, which shows that the tag isn't
  // consulted when useTag is false.
  zone->tagetLayer = engine::LayerMask::Layer(8);
  WalkThrough();
  EXPECT_EQ(zone->calls, (std::vector<std::string>{"enter Player", "exit Player"}));
}

TEST_F(ZonesTest, ContactRestartsTheClipAtBeginEveryStepAndEnd) {
  auto* pad = Zone<RecordingContact>(false);
  pad->targetTag = "Player";
  pad->sounds.clip = clip.get();
  Frames(1);
  // Resting on the pad's top face, pressed down each step.
  player->transform().SetPosition({0.0f, 1.45f, 0.0f});
  body->SetVelocity({0.0f, -1.0f, 0.0f});
  for (int i = 0; i < 6; ++i) {
    // The contact takes away the downward speed, so it is renewed before each frame to keep the
    // player pressed on the pad.
    body->SetVelocity({0.0f, -1.0f, 0.0f});
    Frames(1);
  }
  player->transform().SetPosition({0.0f, 10.0f, 0.0f});
  body->SetVelocity(engine::Vec3{0.0f});
  Frames(3);
  ASSERT_GE(pad->calls.size(), 3u);
  EXPECT_EQ(pad->calls.front(), "enter Player");
  EXPECT_EQ(pad->calls.back(), "exit Player");
  const auto stays = std::count(pad->calls.begin(), pad->calls.end(), "stay Player");
  EXPECT_GE(stays, 1);
  // One enter, some stays and one exit: with four stays, for instance, there would be six calls
  // and six plays. The number of stays isn't fixed, so the two totals are compared with each
  // other.
  EXPECT_EQ(Plays(), static_cast<int>(pad->calls.size())) << "one play per notification";
}

TEST_F(ZonesTest, PatchUnlockerKnowsWhetherThePlayerStandsOnIt) {
  auto* patch = Zone<PatchUnlocker>(false);
  patch->targetTag = "Player";
  Frames(1);
  player->transform().SetPosition({0.0f, 1.45f, 0.0f});
  for (int i = 0; i < 3; ++i) {
    body->SetVelocity({0.0f, -1.0f, 0.0f});
    Frames(1);
  }
  EXPECT_TRUE(patch->isInside);
  player->transform().SetPosition({0.0f, 10.0f, 0.0f});
  body->SetVelocity(engine::Vec3{0.0f});
  Frames(3);
  EXPECT_FALSE(patch->isInside);
}

TEST_F(ZonesTest, ObjectTriggerKeepsTheLatestMatchingObjectAfterItLeaves) {
  auto* zone = Zone<ObjectTrigger>();
  zone->targetTag = "Player";
  std::vector<std::string> hooks;
  zone->TriggerEnter.AddListener(
      [&] { hooks.push_back("enter " + zone->triggeredObject->name()); });
  // The exit hook reads the object's name, so it relies on triggeredObject still being set when
  // the player leaves.
  zone->TriggerExit.AddListener([&] { hooks.push_back("exit " + zone->triggeredObject->name()); });
  int stays = 0;
  zone->TriggerStay.AddListener([&] { ++stays; });
  WalkThrough(10);
  EXPECT_EQ(hooks, (std::vector<std::string>{"enter Player", "exit Player"}));
  EXPECT_GE(stays, 6);
  EXPECT_EQ(zone->triggeredObject.get(), player) << "never cleared";

  engine::GameObject* other = scene().CreateObject("Friend");
  other->SetTag("Player");
  other->AddComponent<engine::Rigidbody>()->useGravity = false;
  other->AddComponent<engine::SphereCollider>();
  other->transform().SetPosition({0.0f, 0.0f, 0.5f});
  player->transform().SetPosition({0.0f, 0.0f, 0.0f});
  Frames(2);
  player->transform().SetPosition({0.0f, 0.0f, -5.0f});
  Frames(2);
  // While both are inside, either one's stay can set the object. Once the player is gone the
  // friend's stays alone keep coming, so the friend is the one left.
  EXPECT_EQ(zone->triggeredObject.get(), other) << "the friend's stays came after the player left";
  other->transform().SetPosition({0.0f, 0.0f, 9.0f});
  Frames(2);
  EXPECT_EQ(zone->triggeredObject.get(), other);
}

TEST_F(ZonesTest, DoorShowsTheMarketPanelWhileThePlayerIsInside) {
  // The panel starts hidden, so its showing up can be put down to the door.
  engine::GameObject* panel = scene().CreateObject("Market");
  panel->SetActive(false);
  manager->MarketPanel = panel;
  auto* door = Zone<DoorTrigger>();
  door->targetTag = "Player";
  player->transform().SetPosition({0.0f, 0.0f, 0.0f});
  Frames(3);
  EXPECT_TRUE(panel->activeSelf());
  player->transform().SetPosition({0.0f, 0.0f, -5.0f});
  Frames(3);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
