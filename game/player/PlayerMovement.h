#pragma once
// Base of the character's motor: holds the player's state and announces every
// change of it to whoever listens (the camera rig), process-wide.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/player/PlayerState.h"

class PlayerMovement : public engine::Component {
 public:
  // A process-wide list of handlers taking the new state. Handlers are keyed by
  // their owner so an owner can leave; raising walks a copy, so a handler may
  // subscribe or leave while it runs.
  class StateChange {
   public:
    void Subscribe(const void* owner, std::function<void(::PlayerState)> handler) {
      handlers_.emplace_back(owner, std::move(handler));
    }
    void Unsubscribe(const void* owner) {
      std::erase_if(handlers_, [owner](const auto& h) { return h.first == owner; });
    }
    bool empty() const { return handlers_.empty(); }
    size_t size() const { return handlers_.size(); }
    void Invoke(::PlayerState state) const {
      const auto copy = handlers_;
      for (const auto& h : copy) h.second(state);
    }

   private:
    std::vector<std::pair<const void*, std::function<void(::PlayerState)>>> handlers_;
  };

  static inline StateChange OnPlayerStateChange;

  ::PlayerState playerState = ::PlayerState::MainMenu;

  ::PlayerState GetPlayerState() const { return playerState; }
  // Stores the state and announces it when anyone listens; designers' hooks call it.
  void SetPlayerState(::PlayerState state);

  BOOST_DESCRIBE_CLASS(PlayerMovement, (), (playerState, SetPlayerState), (), ())
};
