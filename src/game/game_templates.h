#pragma once

class GameDefines;

// The screens of play around the table: menus, the win flow and the developer menu.
void RegisterGameDialogTemplates(GameDefines& defines);
