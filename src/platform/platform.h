#pragma once

class PXOlmoMessenger;

// Starts the game's side of the platform, once in a run.
class Platform {
 public:
  static void Init();
  static bool isInited();

  // The receiver of platform messages, made on first use; null once the game is quitting.
  static PXOlmoMessenger* OlmoMessenger();

  static bool IsNoADs();
};
