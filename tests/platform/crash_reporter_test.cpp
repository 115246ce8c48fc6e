/*
 * Raises exceptions by hand and checks what reaches the host and whether the game asks to quit.
 * QuitsAfter installs the reporter, runs a mishap and lets a second pass; the tests then read the
 * host's calls. A mishap follows a Restart or comes before the one that quits, because QuitsAfter
 * expects no quit at 0.7 seconds.
 */
#include "platform/analytics/crash_reporter.h"

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/core/json_fwd.h"
#include "platform/platform_test.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class CrashReporterTest : public PlatformTest {
 protected:
  // Returns whether the game has quit a second later.
  bool QuitsAfter(const Action& mishap) {
    CrashReporter::Install();
    // A second install must add nothing: the cases expect exactly one report for a crash.
    CrashReporter::Install();
    engine::CatchAndLog(mishap);
    Wait(0.7f);
    EXPECT_FALSE(engine::App::WantsToQuit());
    Wait(0.3f);
    TakeErrors();
    return engine::App::WantsToQuit();
  }
};

TEST_F(CrashReporterTest, FollowsItsRemoteSettings) {
  struct Case {
    std::map<std::string, engine::BridgeValue> remote;
    const char* report;
    bool quits;
  };
  // The trace has ten lines: nine go out by default, ten with CrashLines 0, one with 1. CrashId
  // 7.9 is cut to 7. The empty entry in "a,,c" matches nothing.
  const Case cases[] = {
      {{}, R"(onEvent(1000, -1, '{"msg":"boom","trace":"b\n2\n3\n4\n5\n6\n7\n8\n9"}'))", true},
      {{{"CrashLines", 0.0f}, {"CrashId", 7.9f}},
       R"(onEvent(7, -1, '{"msg":"boom","trace":"b\n2\n3\n4\n5\n6\n7\n8\n9\n10"}'))",
       true},
      {{{"CrashLines", 1.0f}, {"CrashIgnores", "a,,c"}},
       R"(onEvent(1000, -1, '{"msg":"boom","trace":"b"}'))",
       true},
      {{{"CrashIgnores", "a,,b"}}, nullptr, false},
      {{{"CrashDiscards", "b"}}, nullptr, true},
      {{{"CrashReportOn", false}}, nullptr, false},
  };
  const auto crash = [] {
    engine::OnLog()({engine::LogType::Exception, "boom", "b\n2\n3\n4\n5\n6\n7\n8\n9\n10"});
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(&each - cases);
    Restart();
    StartPlatform();
    m_host->remote = each.remote;
    EXPECT_EQ(QuitsAfter(crash), each.quits);
    EXPECT_THAT(m_host->TakeCalls(), ElementsAreArray(&each.report, each.report ? 1 : 0));
  }
}

TEST_F(CrashReporterTest, QuitsOnARealExceptionButNotOnErrorsOrTheJsonReadersFailures) {
  EXPECT_FALSE(QuitsAfter([] { engine::LogError("only an error"); }));
  EXPECT_FALSE(QuitsAfter([] { std::ignore = engine::Json::parse("{oops"); }));
  EXPECT_FALSE(QuitsAfter([] { engine::Json("text").get<int>(); }));
  // The byte \xff is not valid UTF-8, yet the report must still go out.
  EXPECT_TRUE(QuitsAfter([] { throw std::logic_error("not UTF-8: \xff"); }));
  EXPECT_THAT(m_host->TakeCalls(), ElementsAre(testing::HasSubstr("std::logic_error: not UTF-8")));
}

}  // namespace
