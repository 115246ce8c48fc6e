#pragma once

class GameDefines;

// The restore screens of the cloud backup.
void RegisterBackupTemplates(GameDefines& defines);
