#pragma once

class GameDefines;

// The store's catalogs and screens.
void RegisterStoreTemplates(GameDefines& defines);
