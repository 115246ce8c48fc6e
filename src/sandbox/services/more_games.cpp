/*
 * Offers the sample games as a cross-promotion list. ListGames describes them to the game as JSON,
 * and a tapped item comes back to OpenStorePage, which finds the game again by its package and
 * shows a sheet in place of a store.
 */
#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "sandbox/json_text.h"
#include "sandbox/screens/screens.h"
#include "sandbox/services/services.h"

namespace sandbox {
namespace {

std::string StorePage(const SampleGame& game) {
  return "https://store.example.com/apps/" + game.Package();
}

std::string ListGames() {
  std::vector<std::string> items;
  for (const SampleGame& game : kSampleGames) {
    const auto icon = engine::AssetsFolder() / "art" / (game.Icon() + ".png");
    // The tag is the number of items before this one is added, so the first game gets 0, the
    // second 1.
    items.push_back(JsonText({{"package", game.Package()},
                              {"icon_url", StorePage(game) + "/icon.png"},
                              {"store_url", StorePage(game)},
                              {"name", game.name},
                              {"ios_jump_mode", 0},
                              {"adjust_tracker", game.id},
                              {"adjust_creative", "icon"},
                              {"c_tag", std::ssize(items)},
                              {"c_native_img_url", icon.string()}}));
  }
  return "[" + engine::Join(items, ",") + "]";
}

// The package is the only part of the item that is read, so it must be the one ListGames sent. An
// item that matches no sample game is ignored.
void OpenStorePage(Str item) {
  const auto game =
      std::ranges::find(kSampleGames, StringIn(item, "package"), &SampleGame::Package);
  if (game == kSampleGames.end()) return;
  ShowSheet({.title = Say("SandboxStorePage"),
             .picture = game->Icon(),
             .heading = game->name,
             .text = Say("SandboxInventedGame", game->Slogan()),
             .cancel = CloseButton()});
}

}  // namespace

void AddMoreGames(ClassTable& classes) {
  MethodTable& methods = classes["com.tarni.zorvigameshow.ZorviGameShow"];
  methods.Log("cacheBanner");
  // There is nothing to load, so the reply comes at once and counts every game as cached.
  methods.On("cacheMore", [] {
    const int64_t count = kSampleGames.size();
    Reply("moreDidRefresh", JsonText({{"size", count}, {"caches", count}}));
  });
  methods.Answer<bool>("hasMore", true);
  methods.On("getMoreGames", ListGames);
  methods.On("onMoreItemDidClick", OpenStorePage);
}

}  // namespace sandbox
