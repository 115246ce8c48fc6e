/*
 * Declares the call that adds the ad overlay to a GameDefines.
 */
#pragma once

class GameDefines;

void RegisterAdTemplates(GameDefines& defines);
