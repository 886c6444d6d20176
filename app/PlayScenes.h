#pragma once
// The scenes the executable plays until the full launch sequence and screens exist: "Root" with the
// application-wide services and, over it, "GameScene" with one stage: tap to start, draw, clear or
// fail; a clear advances the progress and loads the next stage, a fail reloads the stage.
namespace App {

class Game;

inline constexpr const char* LauncherSceneName = "Launcher";

// Registers "Root" and "GameScene" with the game's scene manager and opens the launcher scene, which
// loads "Root" (and the first game scene over it) once the consent step is done.
void StartPlayScenes(Game& game);

}  // namespace App
