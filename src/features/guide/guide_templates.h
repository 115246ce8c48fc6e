#pragma once

class GameDefines;

// The pointing finger, the forced guide and the suit guide.
void RegisterGuideTemplates(GameDefines& defines);
