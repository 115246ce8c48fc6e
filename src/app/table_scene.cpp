/*
 * Keeps one Spider table supplied with rounds. Opening the scene registers its builder and loads
 * it by the same name; the builder fills the default resources, creates the table and hands its
 * canvas to the component, which needs it as soon as it starts. After that each move is checked,
 * and a won table gets its next deal after a short pause.
 */
#include "app/table_scene.h"

#include <memory>

#include "cardgame/data/data_mgr.h"
#include "cardgame/spider/view/spider_table_canvas.h"
#include "cardgame/themes/card_game_resources.h"
#include "engine/prelude.h"
#include "engine/ui/input.h"
#include "framework/timer/timer.h"

namespace {

using namespace CardGame;
using namespace CardGame::Spider;

constexpr char kSceneName[] = "table";
constexpr float kPauseAfterWin = 1.0f;  // Seconds with the empty table before the next deal.

class TableScene : public Component {
 public:
  Ref<SpiderTableCanvas> m_table;

 private:
  void Start() override {
    m_table->moveCallback.Add(this, &TableScene::OnMoved);
    engine::Input::OnBackPressed().Add(this, &TableScene::OnBackPressed);
    Deal();
  }

  void Deal() {
    m_round = std::make_unique<Round>(RoundHooks{
        .startClock =
            [](const Owner& owner, RoundHooks::Tick tick) {
              return Korva::Timer::S()->Post2Update(&owner, std::move(tick));
            },
        .cancelClock = [](int id) { Korva::Timer::S()->Cancel(id); },
    });
    const DataMgr::BuiltinRounds& deals = DataMgr::S().GetSpiderNewPlayerRounds();
    if (deals.empty()) {
      m_round->InitByRandom(GameMode::OneSuit);
    } else {
      // The list starts over when it is used up: with 3 deals, the fourth round finds 3 played and
      // takes deal 0.
      m_round->InitByDatas(deals[m_dealsPlayed % deals.size()].datas(), GameMode::OneSuit);
    }
    ++m_dealsPlayed;
    // The canvas gets a plain pointer while m_round keeps ownership, so each new round has to be
    // handed over.
    m_table->SetGameRound(m_round.get());
    m_table->ShowGame(true);
  }

  void OnMoved() {
    // A canvas that holds no round after a move is the sign of a win.
    const bool won = !m_table->gameRound();
    if (won) After(kPauseAfterWin, [this] { Deal(); });
  }

  void OnBackPressed(bool& handled) {
    m_table->Undo();
    handled = true;
  }

  std::unique_ptr<Round> m_round;
  size_t m_dealsPlayed = 0;
};

void BuildTableScene(Object& root) {
  DataMgr::S().defaultResources = MakeDefaultResources();
  Object& table = Instantiate(BuildSpiderTable, root);
  root.Add<TableScene>().m_table = table.Get<SpiderTableCanvas>();
}

}  // namespace

void OpenTableScene() {
  Scene::Register(kSceneName, BuildTableScene);
  Scene::LoadAsync(kSceneName);
}
