#pragma once

class GameDefines;

// The screens of the daily rewards.
void RegisterFeatureTemplates(GameDefines& defines);
