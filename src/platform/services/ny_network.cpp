/*
 * Builds JSON post requests and sends raw posts, handing each response back with the caller's
 * request id.
 */
#include "platform/services/ny_network.h"

engine::WebRequest NyNetwork::PostJsonRequest(std::string url, std::string json) {
  return {.url = std::move(url),
          .body = std::move(json),
          .headers = {{"Content-Type", "application/json"}}};
}

void NyNetwork::DoPost(std::string url, std::string data, OnNetworkResponse callback,
                       std::string requestId) {
  engine::SendWebRequest(*this, {.url = std::move(url), .body = std::move(data)},
                         [callback = std::move(callback),
                          requestId = std::move(requestId)](const engine::WebResponse& response) {
                           // An empty callback is allowed: the request is still sent and its
                           // response dropped.
                           if (callback) callback(response, requestId);
                         });
}
