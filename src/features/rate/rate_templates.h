#pragma once

class GameDefines;

// The rating dialog, the update bonus and the update invitation.
void RegisterRateAndUpdateTemplates(GameDefines& defines);
