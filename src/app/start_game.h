#pragma once

// Sets up everything above the engine and opens the first scene. Call it once the engine runs.
void StartGame();
