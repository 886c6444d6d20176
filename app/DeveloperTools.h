#pragma once
// The developer tools of developer builds (VC_DEV_TOOLS): F12 opens the developer window over
// "Root", and --screenshots FROM-TO DIR saves one screenshot of every stage of the range.
#include "app/CommandLine.h"

namespace App {

class Game;

// Places the developer window's opener in "Root" (injected from its container) once "Root" is
// loaded, and binds F12 to it.
void PlaceDeveloperTools(Game& game);
// Runs the screenshot tool over the stages from..to of the run's stage folder into its output
// folder, after the launch has loaded "Root"; answers the exit code (0 when every file was written).
int RunScreenshots(Game& game, const CommandLine::ScreenshotRun& run);

}  // namespace App
