/*
 * Sends web requests to a loopback server inside the test and checks the response handed to the
 * callback. Game and server share one thread, so RunUntil alternates a frame with a turn of the
 * server until the awaited condition holds. Fetch wraps this into a call that returns the
 * response, while the owner test sends directly to control when the owner goes.
 */
#include "engine/web/web_request.h"

#include <thread>

#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using engine::WebRequest;
using engine::WebResponse;
using testing::HasSubstr;
using testing::StartsWith;

class WebRequestTest : public EngineTest {
 protected:
  void RunUntil(const std::function<bool()>& isDone) {
    // With 1 ms of sleep a frame this gives up after 20 s or more. It then returns without
    // failing, so the caller has to check the outcome.
    constexpr int kMostFrames = 20'000;
    for (int frame = 0; frame < kMostFrames && !isDone(); ++frame) {
      RunFrames();
      m_server.Serve();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  WebResponse Fetch(const WebRequest& request) {
    std::optional<WebResponse> response;
    engine::SendWebRequest(m_owner, request, [&](const WebResponse& got) { response = got; });
    // The callback must not run inside the send itself, even for an address that is refused at
    // once.
    EXPECT_FALSE(response);
    RunUntil([&] { return response.has_value(); });
    // Throws if no response came, which fails the test instead of returning an empty one.
    return response.value();
  }

  LoopbackServer m_server;
};

TEST_F(WebRequestTest, PostsTheBodyWithItsHeaders) {
  m_server.AnswerWith(200, "thanks");
  // No method is named: having a body makes the request a POST.
  const WebResponse response = Fetch({.url = m_server.Url() + "/a/b",
                                      .body = R"({"n":1})",
                                      .headers = {{"Content-Type", "application/json"}}});
  EXPECT_TRUE(response.Succeeded()) << response.error;
  EXPECT_EQ(response.body, "thanks");
  ASSERT_EQ(m_server.requests().size(), 1);
  EXPECT_THAT(m_server.requests()[0].head, StartsWith("POST /a/b "));
  EXPECT_THAT(m_server.requests()[0].head, HasSubstr("Content-Type: application/json"));
  EXPECT_EQ(m_server.requests()[0].body, R"({"n":1})");
}

TEST_F(WebRequestTest, SilenceAndAnErrorStatusAreFailures) {
  // The server has no answer set yet, so only the timeout can end this request. It has to come
  // before AnswerWith.
  EXPECT_THAT(Fetch({.url = m_server.Url(), .timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));

  m_server.AnswerWith(503, "busy");
  const WebResponse response = Fetch({.url = m_server.Url()});
  EXPECT_FALSE(response.Succeeded());
  EXPECT_EQ(response.status, 503);
}

TEST_F(WebRequestTest, ReadsALocalFileButNoServerCanRedirectToIt) {
  // The length is given because the bytes contain a zero, at which a plain literal would end.
  const std::string bytes("\x89PNG\0data", 9);
  // The space, # and % have to be escaped in the URL; a bare # would start a fragment and cut the
  // path short.
  const auto path = m_folder.Path() / "an icon #1 100%.png";
  engine::WriteFile(path, bytes);
  EXPECT_EQ(Fetch({.url = engine::FileUrl(path)}).body, bytes);
  EXPECT_FALSE(Fetch({.url = engine::FileUrl(m_folder.Path() / "missing.png")}).Succeeded());

  m_server.AnswerWith(302, "", "Location: " + engine::FileUrl(path) + "\r\n");
  const WebResponse redirected = Fetch({.url = m_server.Url()});
  EXPECT_FALSE(redirected.Succeeded());
  // The file exists and was readable just above, so an empty body shows that the redirect was not
  // followed.
  EXPECT_EQ(redirected.body, "");
}

TEST_F(WebRequestTest, RefusesOtherSchemesAndAddressesWithoutAHost) {
  EXPECT_EQ(Fetch({.url = "ftp://127.0.0.1/x"}).error, "Unsupported protocol");
  EXPECT_FALSE(Fetch({.url = "/user/get_reward"}).Succeeded());
}

TEST_F(WebRequestTest, ARequestEndsSilentlyWithItsOwnerOrTheRun) {
  const auto mustNotRun = [](const WebResponse&) { ADD_FAILURE(); };
  Object& owner = Scene::Root().AddChild("Owner");
  engine::SendWebRequest(owner, {.url = m_server.Url()}, mustNotRun);
  // Waits until the server has the request, so that the owner is destroyed with the request under
  // way.
  RunUntil([&] { return !m_server.requests().empty(); });
  owner.Destroy();

  m_server.AnswerWith(200, "next");
  // A full exchange gives the dropped request frames in which its callback could wrongly run, and
  // shows that later requests still work.
  EXPECT_EQ(Fetch({.url = m_server.Url()}).body, "next");

  engine::SendWebRequest(m_owner, {.url = m_server.Url()}, mustNotRun);
  Restart();
  RunFrames(3);
}

}  // namespace
