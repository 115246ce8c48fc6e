/*
 * Passes cloud requests to the Android side and turns its JSON replies into typed events. Each
 * reply arrives as text on a PXOlmoMessenger event, is read into a response that starts with the
 * shared error fields, and goes out on the matching ZVCloud event. Start connects the two sides,
 * so it has to run before replies can reach the game's listeners.
 */
#include "platform/sdk/zv_cloud.h"

#include <cmath>
#include <limits>

#include "framework/json/json_helper.h"
#include "platform/bridge/android_classes.h"
#include "platform/bridge/payload.h"
#include "platform/bridge/px_olmo_messenger.h"

namespace {

constexpr int64_t kNotJson = -1;
constexpr int64_t kNotAWholeNumber = -2;

// Only a missing code or the number 0 is a success: a code beyond 32 bits, with a fraction, or of
// another kind must not read as 0.
int64_t ErrorCodeOf(const JsonNode& code) {
  using Kind = JsonNode::Kind;
  if (!code) return 0;
  if (code.kind() == Kind::Int || code.kind() == Kind::Long) return code.AsLong();
  const double real = code.AsDouble(kNotAWholeNumber);
  // A cast alone would turn 0.5 into 0, a success; here it gives -2, while 3.0 gives 3. The size
  // limit is checked before the cast because casting a double beyond the range of int64_t is
  // undefined.
  const bool whole = code.kind() == Kind::Double && std::trunc(real) == real &&
                     std::abs(real) < static_cast<double>(std::numeric_limits<int64_t>::max());
  return whole ? static_cast<int64_t>(real) : kNotAWholeNumber;
}

JsonNode ReadResponse(const std::string& json, ZVCloud::Response& response) {
  JsonNode reply = JsonHelper::ToObject(json);
  response.errorCode = reply ? ErrorCodeOf(reply["errcode"]) : kNotJson;
  response.error = reply["err"].AsString();
  return reply;
}

void OnCloudAuthEvent(const std::string& json) {
  if (ZVCloud::eventAuth.Empty()) return;
  ZVCloud::AuthData response;
  const JsonNode reply = ReadResponse(json, response);
  response.userId = reply["userid"].AsString();
  response.token = reply["token"].AsString();
  ZVCloud::eventAuth(response);
}

// The event is a template argument, so each instantiation is a plain function that can be added as
// a handler without captured state.
template <auto& event>
void OnCloudDataEvent(const std::string& json) {
  if (event.Empty()) return;
  ZVCloud::CloudData response;
  response.data = ReadResponse(json, response)["data"].AsString();
  event(response);
}

}  // namespace

bool ZVCloud::CloudData::IsEmpty() const { return IsBlankPayload(data); }

const JsonNode& ZVCloud::CloudData::Json() const {
  // A successful parse is kept, so `data` must be set before the first call: later changes to it
  // would not show here.
  if (!m_json) m_json = JsonHelper::ToObject(data);
  return m_json;
}

void ZVCloud::Start(const std::string& appId) {
  PXOlmoMessenger::eventCloudAuth.Add(OnCloudAuthEvent);
  PXOlmoMessenger::eventCloudPullData.Add(OnCloudDataEvent<eventPullData>);
  PXOlmoMessenger::eventCloudPushData.Add(OnCloudDataEvent<eventPushData>);
  PXOlmoMessenger::eventCloudPullDeviceData.Add(OnCloudDataEvent<eventPullDeviceData>);
  PXOlmoMessenger::eventCloudPushDeviceData.Add(OnCloudDataEvent<eventPushDeviceData>);
  ZVCloud_Android.Call("start", appId);
}

bool ZVCloud::IsAuthorized() { return ZVCloud_Android.Call<bool>("isAuthorized"); }

void ZVCloud::AuthFacebook(const std::string& userId, const std::string& token) {
  ZVCloud_Android.Call("authFacebook", userId, token);
}

void ZVCloud::PullData() { ZVCloud_Android.Call("pullData"); }

void ZVCloud::PushData(const std::string& data, bool isManual) {
  ZVCloud_Android.Call("pushData", data, isManual);
}

void ZVCloud::PullDeviceData(const std::string& deviceId) {
  ZVCloud_Android.Call("pullDeviceData", deviceId);
}

void ZVCloud::PushDeviceData(const std::string& deviceId, const std::string& data) {
  ZVCloud_Android.Call("pushDeviceData", deviceId, data);
}
