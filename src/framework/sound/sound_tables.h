#pragma once

class GameDefines;

// Gives every sound name its file: EffectSound::DealADCards is "effect/deal_ad_cards".
void RegisterSounds(GameDefines& defines);
