/*
 * Drives the game's server client against a loopback HTTP server, and separately the start-up that
 * places the client in the scene. A test sets the server's next answer, sends a request, and then
 * runs frames and the server in turn until the response event fires. Hear turns each event into
 * one line of text in m_answers, which the tests compare whole. The start-up tests use a fixture
 * of their own, because they need a platform that has not been started yet.
 */
#include <thread>

#include "platform/platform_settings.h"
#include "platform/services/ny_game_config.h"
#include "platform/services/ny_i_server.h"
#include "platform/services/ny_init.h"
#include "platform/services/ny_network.h"
#include "platform/services/ny_reward_mgr.h"
#include "platform_test.h"
#include "support/loopback_server.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class GameServerTest : public PlatformTest {
 protected:
  GameServerTest() {
    m_host->answers["getDeviceId"] = "device-7";
    m_server_ = NyIServer::S();
    m_server_->baseAddress = m_server.Url();
  }

  // Each answer as "error | result | posted body".
  void Hear(NyIServer::ResponseEvent& event) {
    event.Add(&m_owner, [this](const JsonNode& result, const NyIServer::Error& error,
                               const JsonNode& postData) {
      // An absent error is written as "ok" and an empty result as "none", so a plain success
      // reads: ok | {"coins":5} | {"uid":"device-7"}.
      m_answers.push_back(error.value_or("ok") + " | " + (result ? result.ToJson() : "none") +
                          " | " + postData.ToJson());
    });
  }

  // Frames move the client and Serve moves the server, so both must run in the loop for an answer
  // to arrive. It counts the answers still waiting in m_answers, not new ones, and gives up
  // quietly after 20,000 rounds.
  void RunUntilAnswered(size_t count = 1) {
    constexpr int kMostFrames = 20'000;
    for (int frame = 0; frame < kMostFrames && m_answers.size() < count; ++frame) {
      RunFrames();
      m_server.Serve();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Removes the oldest answer, so the next call waits for a fresh one. A timeout comes back as "no
  // answer" and fails the caller's comparison instead of hanging.
  std::string TakeAnswer() {
    RunUntilAnswered();
    if (m_answers.empty()) return "no answer";
    std::string answer = m_answers.front();
    m_answers.erase(m_answers.begin());
    return answer;
  }

  LoopbackServer m_server;
  engine::Ref<NyIServer> m_server_;
  std::vector<std::string> m_answers;
};

TEST_F(GameServerTest, TheGameShipsWithoutAServer) {
  EXPECT_STREQ(PlatformSettings::kGameServerAddress, "");
}

TEST_F(GameServerTest, PostsEachRequestAsJsonWithTheDeviceToItsPath) {
  m_server.AnswerWith(200, R"({"coins":5})");
  struct Case {
    std::function<void()> send;
    // A reference, so that Hear and RemoveAll work on the client's real event and not on a copy.
    NyIServer::ResponseEvent& event;
    std::string path;
    std::string body;
  };
  // SetName is given no uid, so the client has to add it. AuthFacebook sends the uid it was given,
  // not the device's, and answers through eventMail.
  const Case cases[] = {
      {[&] { m_server_->GetRewards(3); }, m_server_->eventGetRewards, "/user/get_reward",
       R"({"uid":"device-7","id":3})"},
      {[&] { m_server_->QueryRewards(); }, m_server_->eventRewardData, "/user/info_data",
       R"({"uid":"device-7"})"},
      {[&] {
         m_server_->SetName(JsonObject{{"name", "Ann"}});
       },
       m_server_->eventSetName, "/user/set_name", R"({"name":"Ann","uid":"device-7"})"},
      {[&] { m_server_->AuthFacebook("u1", "tok"); }, m_server_->eventMail, "/_auth/facebook",
       R"({"uid":"u1","token":"tok"})"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.path);
    Hear(each.event);
    const size_t before = m_server.requests().size();
    each.send();
    EXPECT_EQ(TakeAnswer(), R"(ok | {"coins":5} | )" + each.body);
    // ASSERT, because the next line reads the last request and would otherwise look at an older
    // one, or at none.
    ASSERT_EQ(m_server.requests().size(), before + 1);
    const auto& request = m_server.requests().back();
    EXPECT_THAT(request.head, StartsWith("POST " + each.path + " "));
    EXPECT_THAT(request.head, HasSubstr("Content-Type: application/json"));
    // Parsing and writing the body again makes the comparison independent of its spacing.
    EXPECT_EQ(JsonNode::Parse(request.body).ToJson(), each.body);
    each.event.RemoveAll(&m_owner);
  }
}

TEST_F(GameServerTest, ReportsEveryKindOfFailureAsAnError) {
  Hear(m_server_->eventRewardData);
  struct Case {
    int status;
    std::string body;
    std::string answer;
  };
  const std::string posted = R"( | {"uid":"device-7"})";
  // An empty body is a success without a result. A text in "err" becomes the error and drops the
  // result, while the number 5 there leaves the answer a success.
  const Case cases[] = {
      {200, "", "ok | none" + posted},
      {200, R"({"err":"no such user"})", "no such user | none" + posted},
      {200, R"({"err":5,"n":1})", R"(ok | {"err":5,"n":1})" + posted},
      {200, "{broken", "JsonException | none" + posted},
      {200, "plain words", "JsonException | none" + posted},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.body);
    m_server.AnswerWith(each.status, each.body);
    m_server_->QueryRewards();
    EXPECT_EQ(TakeAnswer(), each.answer);
  }

  // The wording of an HTTP failure is left open: it must not be "ok", and it must still carry the
  // posted body.
  m_server.AnswerWith(500, R"({"coins":1})");
  m_server_->QueryRewards();
  const std::string failed = TakeAnswer();
  EXPECT_THAT(failed, Not(StartsWith("ok")));
  EXPECT_THAT(failed, HasSubstr(posted));
}

TEST_F(GameServerTest, ARewardClaimReportsItsIdAndWhetherItCameThrough) {
  std::vector<std::string> results;
  NyRewardMgr& rewards = *NyRewardMgr::Instance();
  rewards.eventRewardResult.Add(&m_owner, [&](int id, bool success) {
    results.push_back(std::to_string(id) + (success ? " yes" : " no"));
  });
  // The claim results arrive through the reward manager; this listener is there to give
  // RunUntilAnswered something to count.
  Hear(m_server_->eventGetRewards);

  m_server.AnswerWith(200, "{}");
  rewards.GetReward(NyReward::RewardType::DoubleChest);
  RunUntilAnswered();
  m_server.AnswerWith(200, R"({"err":"expired"})");
  rewards.GetReward(NyReward::RewardType::LuckyWheel);
  // Waits for two because the first answer was never taken out of m_answers.
  RunUntilAnswered(2);

  EXPECT_THAT(results, ElementsAre("3 yes", "1 no"));
  EXPECT_EQ(rewards.reward().rewardId, NyReward::RewardType::None);
}

// Notes whether the platform had been started by the time it started itself.
class LoadingStandIn : public Component {
 public:
  explicit LoadingStandIn(std::optional<bool>& sawPlatform) : m_sawPlatform(sawPlatform) {}

 private:
  void Start() override { m_sawPlatform = Platform::isInited(); }

  std::optional<bool>& m_sawPlatform;
};

// Installs the host but leaves the platform alone; PlatformTest would already have started it in
// its constructor.
class ServiceStartTest : public EngineTest {
 protected:
  ServiceStartTest() {
    m_host = &FakeHost::Install();
    m_host->answers = {{"getSubscriptions", "[]"}, {"isIAPNoAD", false}};
  }

  FakeHost* m_host = nullptr;
};

TEST_F(ServiceStartTest, LeavesTheLoadingSceneToStartThePlatformAndPlacesTheServicesOnce) {
  std::optional<bool> sawPlatform;
  Scene::Root().AddChild("init").Add<NyInit>();
  Scene::Root().AddChild("loading").Add<LoadingStandIn>(sawPlatform);
  RunFrames(3);
  EXPECT_EQ(sawPlatform, false);
  EXPECT_TRUE(Platform::isInited());
  EXPECT_THAT(m_host->TakeCalls(),
              ElementsAre("cacheStartInterstitial()", "start('com.example.spider')"));
  const Ref<Object> global = Scene::Find("Global");
  ASSERT_TRUE(global);
  EXPECT_TRUE(global->Get<NyNetwork>() && global->Get<NyIServer>() && global->Get<NyGameConfig>());

  // A second NyInit must neither call the host again nor replace the Global object that holds the
  // services.
  Scene::Root().AddChild("init again").Add<NyInit>();
  RunFrames(3);
  EXPECT_THAT(m_host->TakeCalls(), testing::IsEmpty());
  EXPECT_EQ(Scene::Find("Global"), global);
}

}  // namespace
