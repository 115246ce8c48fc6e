/*
 * Declares the function that registers the share templates with GameDefines.
 */
#pragma once

class GameDefines;

void RegisterShareTemplates(GameDefines& defines);
