#pragma once

// Sets up everything above the engine that every screen needs, without opening a scene. Tests that
// host a few screens of their own start with this.
void InstallGameServices();

// Sets up the services and opens the first scene. Call it once the engine runs.
void StartGame();
