/*
 * Checks the JSON text a round saves itself as, and what it does when handed such a text back. A
 * round dealt from IdentityDeal, so that cards can be named by their place in the deal, is saved,
 * altered in one member and resumed. Sound records must come back with the same status, log and
 * extra info. Damaged ones must throw DamagedRecord with a telling reason and leave the round as
 * it was.
 */
#include <nlohmann/json.hpp>

#include "cardgame/spider/rules/round_fixture.h"

namespace CardGame::Spider {
namespace {

using engine::Json;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SaveRecordTest : public RoundFixture {
 protected:
  SaveRecordTest() { m_round.InitByDatas(IdentityDeal(), GameMode::TwoSuit); }

  std::string RecordWith(const char* member, const Json& value) const {
    Json record = Json::parse(m_round.jsonString());
    record[member] = value;
    return record.dump();
  }
  std::string Log() const { return Json::parse(m_round.jsonString())["m_userStepsSnapshot"]; }
  void Resume(const std::string& record) {
    m_round.InitDataBySavedObj(SavedRound::FromJson(record));
  }

  // Parsing and loading both happen inside the lambda, so either may be the one to throw.
  // Comparing the whole record before and after shows that nothing was half loaded.
  void ExpectRefused(const std::string& record, const std::string& reason) {
    const std::string before = m_round.jsonString();
    EXPECT_THAT([&] { Resume(record); }, ThrowsMessage<DamagedRecord>(HasSubstr(reason)));
    EXPECT_EQ(m_round.jsonString(), before);
  }
};

// The text is compared whole, so a renamed, added or reordered member fails here. Doubled braces
// are fmt's escape for single ones.
TEST_F(SaveRecordTest, HasItsMembersInOrder) {
  m_round.RefreshOneFrame(1.5f);
  m_round.SetUserExtraInfo("game_id", "7");
  EXPECT_EQ(m_round.jsonString(),
            fmt::format(R"({{"m_gameMode":1,"m_defaultDatas":[{}],"m_timePassed":1.5,"m_moves":0,)"
                        R"("m_scores":0,"m_status":1,"m_tableSnapshot":"{}",)"
                        R"("m_userStepsSnapshot":"[]","m_isDirty":false,"m_isDie":false,)"
                        R"("m_userExtraData":"{{\"game_id\":\"7\"}}"}})",
                        fmt::join(IdentityDeal(), ","), m_round.table().Serialize()));
}

TEST_F(SaveRecordTest, LogListsEachStepsOperations) {
  m_round.OnCardClick(CardAt(4));
  // Operation "3" reads: from region and pile, to region and pile, count, index left, index taken.
  // Here card 98, an eight at index 4 of pile 4, goes to index 5 of pile 5, onto the nine 99. That
  // bares card 84, which "1" turns up.
  const std::string move =
      R"({"1":{"o":[{"0":[{"3":[0,4,0,5,1,4,5]},{"1":84},{"2":84}]}],"s":1,"t":0}})";
  EXPECT_EQ(Log(), "[" + move + "]");

  m_round.OnPileClick();
  EXPECT_THAT(Log(), testing::StartsWith(
                         "[" + move +
                         R"(,{"1":{"o":[{"0":[{"3":[1,0,0,0,1,0,6]},{"1":0},{"2":0},{"2":94}]},)"));

  // Undo drops the stock deal from the log, so the wand's step follows the first move directly.
  m_round.Undo();
  m_round.CanMagic();
  m_round.UseMagicTest();
  EXPECT_THAT(Log(),
              testing::StartsWith("[" + move + R"(,{"1":{"o":[{"0":[{"8":[0,9,4,0,1,4,0]},)"));
  // The animation pile is emptied from its end: index 12 goes to the foundation first and index 11
  // next, which leaves the King on top.
  EXPECT_THAT(Log(), HasSubstr(R"({"3":[4,0,2,0,1,12,0]},{"3":[4,0,2,0,1,11,1]})"));
}

TEST_F(SaveRecordTest, ExtraInfoSurvivesAndToleratesDamage) {
  // The extra info is JSON held as a string inside the record, so quotes, backslashes and line
  // breaks are escaped twice and must survive both.
  const std::string awkward = "a \"b\"\\\n\u00e9";
  m_round.SetUserExtraInfo("tag", "old");
  m_round.SetUserExtraInfo("tag", awkward);
  Resume(m_round.jsonString());
  EXPECT_EQ(m_round.GetUserExtraInfo("tag"), awkward);
  EXPECT_EQ(m_round.GetUserExtraInfo("other"), std::nullopt);

  Resume(RecordWith("m_userExtraData", R"({"id":7,"none":null})"));
  EXPECT_EQ(m_round.GetUserExtraInfo("id"), "7");
  EXPECT_EQ(m_round.GetUserExtraInfo("none"), std::nullopt);

  // Unreadable extra info doesn't cost the player the round, unlike damage to the other members:
  // it counts as empty, and the next write starts a new object.
  for (const char* text : {"{broken", "[1]"}) {
    Resume(RecordWith("m_userExtraData", text));
    m_round.SetUserExtraInfo("k", "v");
    EXPECT_EQ(SavedRound::FromJson(m_round.jsonString()).userExtraData.text, R"({"k":"v"})");
  }
}

TEST_F(SaveRecordTest, KeepsAFailedStatusAndTakesAnEmptyLog) {
  m_round.OnPileClick();
  Resume(RecordWith("m_status", 4));
  EXPECT_EQ(m_round.status(), Status::Failed);
  // An empty log is taken as no steps, so there is nothing to undo although a deal was made.
  Resume(RecordWith("m_userStepsSnapshot", ""));
  EXPECT_FALSE(m_round.Undo());
}

// The log holds a step with the table's text before and after, one with a bare number and one
// without operations. Undo runs from the last to the first, so the snapshot step is undone at the
// end and brings back the dealt table.
TEST_F(SaveRecordTest, UndoesAndRewritesStepsThatPlayNeverBuilds) {
  const std::string dealt = m_round.table().Serialize();
  m_round.OnPileClick();
  const std::string log = fmt::format(
      R"([{{"3":{{"o":[{{"4":["{}","{}"]}}],"s":0}}}},{{"2":{{"o":[{{"5":3}}],"s":8}}}},)"
      R"({{"1":{{"o":[],"s":0,"t":0}}}}])",
      dealt, m_round.table().Serialize());
  Resume(RecordWith("m_userStepsSnapshot", log));
  EXPECT_EQ(Log(), log);
  do {
    EXPECT_FALSE(m_round.CheckCollect());
  } while (m_round.Undo());
  EXPECT_EQ(m_round.table().Serialize(), dealt);
}

TEST_F(SaveRecordTest, RefusesDamagedMembers) {
  for (const char* record : {"", "null", "[]", "{}"}) ExpectRefused(record, "damaged");
  ExpectRefused(m_round.jsonString().substr(0, 500), "parse error");

  // Some values would slip through a careless conversion: 4294967297 is 2^32 + 1 and would wrap to
  // 1 in 32 bits, and "1" is a string where a number belongs. Deal(104, 7) has the right length
  // but repeats one card.
  const std::tuple<const char*, Json, const char*> cases[] = {
      {"m_gameMode", 4, "m_gameMode"},
      {"m_gameMode", "1", "m_gameMode"},
      {"m_status", -1, "m_status"},
      {"m_status", 6, "m_status"},
      {"m_moves", 4294967297, "m_moves"},
      {"m_scores", 2147483647, "m_scores"},
      {"m_timePassed", 1e30, "play time"},
      {"m_defaultDatas", Json::array({1, 2}), "every card once"},
      {"m_defaultDatas", Deal(104, 7), "every card once"},
      {"m_defaultDatas", Deal(104, 104), "a card of the deal"},
      {"m_tableSnapshot", "", "card 0 is missing"},
      {"m_tableSnapshot", nullptr, "string"},
  };
  for (const auto& [member, value, reason] : cases)
    ExpectRefused(RecordWith(member, value), reason);
}

TEST_F(SaveRecordTest, RefusesDamagedTables) {
  // A card is written as two flags and its cardID, and a slash ends each pile. The flags must suit
  // the card's place: both set on the open top card 94, both clear on the covered card 51. A
  // pile's size matters too: moving card 10 across a slash leaves stock pile 0 with eleven cards.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"0-0-50,", "", "card 50 is missing"},
      {"0-0-51", "0-0-50", "card 50 is doubled"},
      {"0-0-50", "0-0-104", "not a card"},
      {"0-0-50", "0-50", "not a card"},
      {"1-1-103/", "1-1-103//", "more piles"},
      {"1-1-94", "0-0-94", "tableau pile 0"},
      {"1-1-94", "1-0-94", "tableau pile 0"},
      {"0-0-51", "0-1-51", "tableau pile 1"},
      {"0-0-51", "1-0-51", "tableau pile 1"},
      {"0-0-49", "1-0-49", "stock pile 4"},
      {"0-0-9/0-0-10,", "0-0-9,0-0-10/", "stock pile 0"},
      {"////////0-0-0,", "0-0-0////////", "collection pile 0"},
  };
  for (const auto& [sound, damaged, reason] : cases) {
    std::string snapshot = m_round.table().Serialize();
    // Only the first match is replaced. The sound text must occur in the snapshot, since replace
    // throws std::out_of_range when find returns npos.
    snapshot.replace(snapshot.find(sound), sound.size(), damaged);
    ExpectRefused(RecordWith("m_tableSnapshot", snapshot), reason);
  }
}

TEST_F(SaveRecordTest, RefusesLogsThatCannotBeUndone) {
  m_round.OnCardClick(CardAt(4));
  m_round.OnPileClick();
  // The first rows break the log's form, the later ones only its sense: the JSON is well formed,
  // but the step doesn't fit the table it is to be undone on. For example, 104 is one past the
  // last cardID, and pile 10 one past the last tableau pile.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"[", "", "parse error"},
      {R"([{"1")", R"([{"0")", "out of place"},
      {R"([{"1")", R"([{"x")", "out of place"},
      {R"("o":[)", R"("o":[{"2":5},)", "out of place"},
      {R"(,"t":0)", "", "not found"},
      {R"("t":0)", R"("t":9)", "a step's kind"},
      {R"({"1":84})", R"({"1":104})", "a card"},
      {R"({"1":84})", R"({"1":85})", "turns a card up"},
      {R"({"2":84})", R"({"2":85})", "tableau pile 4"},
      {"[0,4,0,5,1,4,5]", "[0,10,0,5,1,4,5]", "a pile"},
      {"[0,4,0,5,1,4,5]", "[3,0,0,5,1,4,5]", "region"},
      {"[0,4,0,5,1,4,5]", "[0,4,0,5,1,4]", "out of range"},
      {"[0,4,0,5,1,4,5]", "[0,4,0,5,1,9,5]", "cannot move"},
      {"[0,4,0,5,1,4,5]", "[0,4,0,5,2,4,5]", "cannot move"},
      {"[0,4,0,5,1,4,5]", "[4,0,0,5,1,0,5]", "is missing"},
  };
  for (const auto& [sound, damaged, reason] : cases) {
    std::string log = Log();
    log.replace(log.find(sound), sound.size(), damaged);
    ExpectRefused(RecordWith("m_userStepsSnapshot", log), reason);
  }
}

}  // namespace
}  // namespace CardGame::Spider
