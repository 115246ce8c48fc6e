/*
 * Sends the collected property changes to the analytics SDK, one JSON object for each group that
 * has some.
 */
#include "platform/records/ta_user.h"

#include "platform/analytics/sdk_ta.h"

bool TAUser::Group::TryFormat(std::string& jsonData) {
  if (!HasChanges()) return false;
  // The exchange empties the group as it is read, so the same change is not sent twice.
  jsonData = std::exchange(m_changes, {}).ToJson();
  return true;
}

void TAUser::SetOnceGroup::Upload() {
  if (std::string json; TryFormat(json)) SdkTA::UserSetOnce(json);
}

void TAUser::SetGroup::Upload() {
  // This itself counts as a change, so the group has something to send whenever it is uploaded.
  current_session_time.SetValue(static_cast<float>(SdkTA::GetSessionTime()));
  if (std::string json; TryFormat(json)) SdkTA::UserSet(json);
}

void TAUser::AddGroup::Upload() {
  if (std::string json; TryFormat(json)) SdkTA::UserAdd(json);
}

void TAUser::Upload() {
  // Has to come before m_set.Upload(), which would otherwise send the session time even when
  // nothing else had changed.
  if (!IsDirty()) return;
  m_setOnce.Upload();
  m_set.Upload();
}
