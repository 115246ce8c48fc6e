#pragma once

class GameDefines;

// The game flow's page, notices, the wand and the scene cover.
void RegisterGameTemplates(GameDefines& defines);
// The screens of play around the table: menus, the win flow and the developer menu.
void RegisterGameDialogTemplates(GameDefines& defines);
