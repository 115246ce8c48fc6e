#pragma once

#include <string>

#include "engine/core/event.h"
#include "framework/json/json_node.h"

// The social login that one of the two cloud stores is keyed by.
class ZVFacebook {
 public:
  // A cancelled or failed login gives a token that is not valid.
  struct Token {
    Token() = default;
    explicit Token(const std::string& json);

    bool Parse(const JsonNode& data);
    bool isValid() const { return !userId.empty() && !token.empty(); }

    std::string userId;
    std::string token;
  };

  static inline engine::Event<const Token&> eventLogin;

  static bool ISFacebookSupported();
  static bool IsLogin();
  // The text that a Token is made from.
  static std::string GetToken();
  // `permissions` is a JSON array of names.
  static void Login(const std::string& permissions = R"(["public_profile"])");
  static void LogEvent(const std::string& eventId, const std::string& paramsJson);

 private:
  static void OnLoginEvent(const std::string& json);
};
