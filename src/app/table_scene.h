#pragma once

// A Spider table to play on until the game's own scenes exist: the beginners' deals in turn, a
// new one after each win, and the back key undoes.
void OpenTableScene();
