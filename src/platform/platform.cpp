/*
 * Creates the message receiver on demand and starts purchases after it. Init may be called
 * repeatedly, but only the first call does anything.
 */
#include "platform/platform.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "platform/bridge/kv_jni.h"
#include "platform/bridge/px_olmo_messenger.h"
#include "platform/sdk/zv_iap.h"

namespace {

engine::PerRun<bool> s_isInited;
engine::PerRun<engine::Ref<PXOlmoMessenger>> s_olmoMessenger;

// An object that the scene provides goes with the scene; one made here stays.
engine::Object& ReceiverObject() {
  if (const auto provided = engine::Scene::Find(PXOlmoMessenger::kObjectName)) return *provided;
  engine::Object& made = engine::Scene::Root().AddChild(PXOlmoMessenger::kObjectName);
  engine::Scene::KeepAcrossLoads(made);
  return made;
}

}  // namespace

void Platform::Init() {
  // The flag is set before the work, so isInited is already true while ZVIAP initializes, and a
  // failed receiver is not retried here.
  if (std::exchange(*s_isInited, true)) return;
  if (!OlmoMessenger()) engine::LogError("OlmoMessenger Init Failed!");
  // Comes after the receiver, through which purchase messages arrive.
  ZVIAP::Instance().Init();
}

bool Platform::isInited() { return *s_isInited; }

PXOlmoMessenger* Platform::OlmoMessenger() {
  // An empty reference leads to a new receiver on the next call, except while quitting.
  if (!*s_olmoMessenger && !*PXOlmoMessenger::applicationIsQuitting) {
    *s_olmoMessenger = ReceiverObject().Add<PXOlmoMessenger>();
  }
  return s_olmoMessenger->Get();
}

bool Platform::IsNoADs() { return KVJni::IsIAPNoAD(); }
