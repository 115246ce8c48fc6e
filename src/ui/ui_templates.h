/*
 * Declares the call that puts the shared UI templates into GameDefines.
 */
#pragma once

class GameDefines;

void RegisterUITemplates(GameDefines& defines);
