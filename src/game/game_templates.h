#pragma once

class GameDefines;

// The game flow's pages, dialogs, notices and effects.
void RegisterGameTemplates(GameDefines& defines);
