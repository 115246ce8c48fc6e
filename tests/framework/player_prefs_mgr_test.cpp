/*
 * Follows preferences from a set value to the database file, and from there through a backup and
 * back. The registry, a text of key and type pairs, decides which keys a backup holds; setting a
 * key with the last argument true enters it there. In it 0 stands for a float, 1 for an int and 2
 * for a string. Frames, pauses and restarts drive the saving, so the tests step these by hand.
 */
#include "engine/core/files.h"
#include "engine/storage/prefs.h"
#include "framework/framework_test.h"
#include "framework/json/json_helper.h"
#include "framework/prefs/stored_property.h"

namespace {

using Mgr = PlayerPrefsMgr;
using testing::ElementsAre;

class PlayerPrefsMgrTest : public FrameworkTest {
 protected:
  static std::string StoredRegistry() { return Mgr::GetString(Mgr::kCachedKeysKey); }
  // SQLite keeps short texts as they are.
  bool IsOnDisk(const std::string& text) const {
    // Looks for the text in the raw file, past the manager and its memory, so only a completed
    // save can be seen.
    return engine::ReadFile(m_folder.Path() / "prefs.db")->find(text) != std::string::npos;
  }
};

TEST_F(PlayerPrefsMgrTest, ADeferredSaveComesInTheFirstFrameAndThenOnceAGameSecond) {
  const StoredProperty<std::string> name{"name"};
  name.Set("first");
  EXPECT_FALSE(IsOnDisk("first"));
  RunFrames();
  EXPECT_TRUE(IsOnDisk("first"));

  name.Set("second");
  Wait(0.9f);
  // A scale of 0 stops game time, so these two seconds add nothing to the 0.9 already gone. The
  // 0.2 after it make 1.1, and the save comes.
  Time::SetScale(0);
  Wait(2);
  EXPECT_FALSE(IsOnDisk("second"));
  Time::SetScale(1);
  Wait(0.2f);
  EXPECT_TRUE(IsOnDisk("second"));

  // Unlike the property's Set(), a plain SetString() asks for no save, so waiting doesn't bring
  // the text to disk; Save() does.
  Mgr::SetString("name", "third", true);
  Wait(2);
  EXPECT_FALSE(IsOnDisk("third"));
  Mgr::Save(true);
  EXPECT_TRUE(IsOnDisk("third"));
}

TEST_F(PlayerPrefsMgrTest, TheRegistryIsStoredOnGoingToTheBackgroundAndAfterTheLastWordOfAQuit) {
  // Writes a key while the application quits. The registry has to be stored after this call, or
  // "late" would be missing at the next start.
  struct LateWriter : Component {
    void OnApplicationQuit() override { Mgr::SetFloat("late", 1, true); }
  };
  Mgr::SetInt("early", 1, true);
  // Set with false, so it never shows up in the registry.
  Mgr::SetInt("local", 1, false);
  engine::App::SetPaused(true);
  EXPECT_TRUE(IsOnDisk("early,1,"));

  Scene::Root().AddChild("writer").Add<LateWriter>();
  Restart();
  EXPECT_EQ(StoredRegistry(), "early,1,late,0,");
}

TEST_F(PlayerPrefsMgrTest, OnlyADeleteWithTheFlagLeavesTheRegistry) {
  // Contains two damaged entries: b has no number for its type, and d has a type that doesn't
  // exist. The first is dropped; the second stays.
  Mgr::SetString(Mgr::kCachedKeysKey, "a,1,b,x,c,2,d,7,e,0,", false);
  Mgr::SetInt("a", 5, true);
  Mgr::DeleteKey("a", false);
  Mgr::DeleteKey("e", true);
  Mgr::AddBackupKey("absent", Mgr::ValueType::Int);
  RunFrames();
  EXPECT_EQ(StoredRegistry(), "a,1,c,2,d,7,");
  // The deleted a is still registered and travels as 0, and c, which has no value, as an empty
  // text. The entry d is left out, as its type tells nothing about how to read it.
  EXPECT_EQ(Mgr::Backup(), R"({"a":0,"c":"","PlayerPrefsMgrCachedKeys":"a,1,c,2,d,7,"})");
}

TEST_F(PlayerPrefsMgrTest, KeysRegisteredJustBeforeABackupStayInLaterOnes) {
  m_device->id = "phone";
  Mgr::SetInt("int", 3, true);
  RunFrames();
  // No frame runs between these two calls and the backup, so the backup itself must bring the
  // registry up to date.
  Mgr::SetFloat("real", 3, true);
  Mgr::SetString("text", "a\"b", true);
  const std::string backup = Mgr::Backup();
  EXPECT_EQ(backup, R"({"int":3,"real":3.0,"text":"a\"b",)"
                    R"("PlayerPrefsMgrCachedKeys":"int,1,real,0,text,2,",)"
                    R"("PlayerPrefsMgrDeviceId":"phone"})");

  // Not part of the backup, so restoring has to remove it, from the registry too; otherwise the
  // next backup would differ.
  Mgr::SetInt("since", 1, true);
  Mgr::Recover(JsonHelper::ToObject(backup));
  EXPECT_EQ(Mgr::Backup(), backup);
  Restart();
  EXPECT_EQ(Mgr::Backup(), backup);
}

// A registry that names keys with other types than their values have, as one written by another
// version may: each key travels under its value's type, and a restore brings back what was there.
TEST_F(PlayerPrefsMgrTest, EachKeyTravelsUnderTheTypeItsValueHas) {
  using Value = engine::Prefs::Value;
  const std::vector<std::pair<std::string, Value>> held{
      {"Theme_CardFace", "0-1;1-2"}, {"ratio", 2.5f}, {"count", 7}, {"whole", 3.0f}};
  Mgr::SetString(Mgr::kCachedKeysKey, "Theme_CardFace,1,ratio,1,count,2,whole,2,absent,0,", false);
  for (const auto& [key, value] : held) {
    // Written through the engine's own store, so the manager can't correct the types in the
    // registry on the way.
    if (const int* number = std::get_if<int>(&value)) engine::Prefs::SetInt(key, *number);
    if (const float* real = std::get_if<float>(&value)) engine::Prefs::SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) engine::Prefs::SetString(key, *text);
  }
  const std::string backup = Mgr::Backup();
  // The registry inside the backup is corrected: ratio goes from 1 to 0 and count from 2 to 1. The
  // 3.0 keeps its point, so it comes back as a float and not as an int. With no value to go by,
  // absent keeps its type 0.
  EXPECT_EQ(backup, R"({"Theme_CardFace":"0-1;1-2","ratio":2.5,"count":7,"whole":3.0,)"
                    R"("absent":0.0,"PlayerPrefsMgrCachedKeys":)"
                    R"("Theme_CardFace,2,ratio,0,count,1,whole,0,absent,0,"})");

  engine::Prefs::DeleteAll();
  Mgr::Recover(JsonHelper::ToObject(backup));
  for (const auto& [key, value] : held) EXPECT_EQ(engine::Prefs::Get(key), value) << key;
  EXPECT_EQ(Mgr::Backup(), backup);
}

TEST_F(PlayerPrefsMgrTest, RecoverReplacesAllButTheDevicesPushSwitchAndSkipsForeignKinds) {
  Mgr::SetInt("isSystemPushOpen", 1, false);
  Mgr::SetInt("old", 1, true);
  // Anything but an object must leave the present data untouched, so a broken download can't empty
  // the store.
  for (const char* notAnObject : {"[1]", "{", ""}) Mgr::Recover(JsonHelper::ToObject(notAnObject));
  EXPECT_TRUE(Mgr::HasKey("old"));

  // The number 2147483648 is one more than an int holds and is skipped, as are the bool, the null,
  // the list and the object. The push switch keeps its 1 against the 0 given here.
  Mgr::Recover(JsonHelper::ToObject(R"({"isSystemPushOpen":0,"kept":"restored","long":2147483648,
      "flag":true,"null":null,"list":[1],"object":{},"huge":1e300})"));
  EXPECT_TRUE(IsOnDisk("restored"));
  EXPECT_THAT(engine::Prefs::Keys(), ElementsAre("huge", "isSystemPushOpen", "kept"));
  EXPECT_EQ(Mgr::GetInt("isSystemPushOpen"), 1);
  // The restored data brought no registry, so no key counts as backed up any more.
  EXPECT_EQ(Mgr::Backup(), "{}");
}

TEST_F(PlayerPrefsMgrTest, ArraysAndSwitchesKeepTheirStoredForm) {
  Mgr::SetStringArray("list", {"a", "", "b"}, ';', false);
  // An empty list is not written, so the earlier value stays.
  Mgr::SetStringArray("list", {}, ';', false);
  EXPECT_EQ(Mgr::GetString("list"), "a;;b");
  EXPECT_THAT(Mgr::GetStringArray("list", ';'), ElementsAre("a", "", "b"));
  EXPECT_THAT(Mgr::GetStringArray("absent", ';'), ElementsAre());

  const StoredProperty<bool> sound{"sound", true, BackedUp::No};
  EXPECT_TRUE(sound.Get());
  sound.Set(false);
  // The default -1 tells a stored 0 from a missing key. A switch is on only at 1, so the 2 set
  // next reads as off.
  EXPECT_EQ(Mgr::GetInt("sound", -1), 0);
  Mgr::SetInt("sound", 2, false);
  EXPECT_FALSE(sound.Get());
  EXPECT_EQ(Mgr::Backup(), "{}");
}

}  // namespace
