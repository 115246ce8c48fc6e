/*
 * Binds each wrapper to its Android class by fully qualified name. The names are plain text that
 * the compiler cannot check against the Android side, so a class renamed or moved there must be
 * changed here too.
 */
#pragma once

#include "engine/bridge/bridge.h"

// The Android side of each wrapper: the class of the SDK that it calls.
inline constexpr engine::BridgeClass KVJni_Android{"com.cocos2d.zorvi.template.KVJni"};
// Ads have no class of their own: their calls land on the same class as KVJni's, so method names
// of the two share one space there. Must stay below KVJni_Android, which it copies.
inline constexpr engine::BridgeClass ZVAd_Android = KVJni_Android;
inline constexpr engine::BridgeClass ZVIAP_Android{"com.zorvi.billing.OlmoIap"};
inline constexpr engine::BridgeClass ZVCloud_Android{"com.tarni.zorvigameshow.ZorviCloud"};
inline constexpr engine::BridgeClass ZVFacebook_Android{"com.cocos2d.zorvi.template.OlmoFB"};
inline constexpr engine::BridgeClass ZVFirebase_Android{"com.cocos2d.zorvi.template.OlmoFirebase"};
inline constexpr engine::BridgeClass ZVGamePlugin_Android{"com.olmo.zorvi.OlmoGame"};
inline constexpr engine::BridgeClass ZVSta_Android{"com.tarni.zorvigameshow.ZorviSta"};
inline constexpr engine::BridgeClass ZVOlmoShare_Android{"com.cocos2d.zorvi.template.OlmoShare"};
inline constexpr engine::BridgeClass ZVCB_Android{"com.tarni.zorvigameshow.ZorviGameShow"};
inline constexpr engine::BridgeClass SDKAdjust_Android{"com.olmo.zorvi.OlmoAdjust"};
inline constexpr engine::BridgeClass SdkTA_Android{"com.zorvi.sdk.TA"};
inline constexpr engine::BridgeClass NyAppConfig_Android{"com.tarni.zorvigameshow.AppConfig"};
