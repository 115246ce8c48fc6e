/*
 * Offers the registration of the profile dialogs without including any dialog's header.
 */
#pragma once

class GameDefines;

void RegisterProfileTemplates(GameDefines& defines);
