#pragma once
// The scenes the executable plays until the full launch sequence and screens exist: "Root" with the
// application-wide services and, over it, "GameScene" with one stage: tap to start, draw, clear or
// fail; a clear advances the progress and loads the next stage, a fail reloads the stage.
namespace App {

class Game;

// Registers "Root" and "GameScene" with the game's scene manager and loads "Root" and the first game
// scene over it.
void StartPlayScenes(Game& game);

}  // namespace App
