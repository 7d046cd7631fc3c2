#pragma once
// Every game module's types, for the content reader.
//
// The modules include only those below them (tests/StructureTest.cpp holds them
// to it), from the bottom:
//   util, core   number formats and helpers; shared variables, data assets, the
//                scene hub's header
//   feedback     sound, particle and vibration effects
//   player       input, movement, animation
//   camera       the rigs that follow the player
//   resources    harvesting, carrying and trading, and the resource counters
//   combat       the player's attacks, enemies, towers, vehicles
//   save         the island kept as the player left it
//   economy      shops, income, worlds, rewards, and saving the progress
//   shell        start-up, settings, tutorial, time and boosts; registers the hub
//   goals        the next goal, its arrow and autoplay

namespace engine {
class TypeRegistry;
}

void RegisterGameTypes(engine::TypeRegistry& registry);

// The engine's types and the game's: everything the built-in content can name.
void RegisterContentTypes(engine::TypeRegistry& registry);
