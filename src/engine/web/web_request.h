#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/owner.h"

namespace engine {

// A GET or, with a body, a POST. Only http, https and file addresses are accepted.
struct WebRequest {
  std::string url;
  std::optional<std::string> body;
  std::map<std::string, std::string> headers;
  float timeoutSeconds = 60;
};

struct WebResponse {
  bool Succeeded() const { return error.empty(); }

  // Says why the transfer failed or names an HTTP status of 400 or above; otherwise empty.
  std::string error;
  // The HTTP status; 0 for a file and when no server answered.
  int status = 0;
  std::string body;
};

using WebCallback = std::function<void(const WebResponse&)>;

// `done` runs in a later frame. When `owner` is gone first, the request is abandoned instead.
void SendWebRequest(const Owner& owner, const WebRequest& request, WebCallback done);

// The address under which a local file, such as a cached picture, can be requested.
std::string FileUrl(const std::string& path);

// For the frame loop: moves every transfer on without waiting, and reports those that ended.
void PollWebRequests();

}  // namespace engine
