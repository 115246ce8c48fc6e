#include "game/top_bar.h"

#include "framework/events/event_system.h"

using Korva::EventSystem;

bool TopBar::bShow = true;

void TopBar::Start() {
  m_rtContainer->SetAnchoredPosition({0, kHiddenY});
  auto& events = EventSystem::S();
  if (bDialog) {
    TopBarShow(0, {});
  } else {
    events.Register(UICommonMessage::TopBarShow, this, &TopBar::TopBarShow);
    events.Register(UICommonMessage::TopBarHide, this, &TopBar::TopBarHide);
  }
  events.Register(UICommonMessage::RefreshCoins, this, &TopBar::OnRefreshCoins);
  events.Register(UICommonMessage::RefreshExp, this, &TopBar::OnRefreshEXP);
}

// A dialog that closes once its coins are in would stay open for good if the bar went first,
// as when a new deal replaces the page while they fly: the bar's end reports every credit's.
Action TopBar::Awaited(Action done) {
  if (!done) return {};
  const int credit = ++m_lastCredit;
  m_awaited.emplace(credit, std::move(done));
  return Guard([this, credit] {
    auto waiting = m_awaited.extract(credit);
    if (!waiting.empty()) waiting.mapped()();
  });
}

void TopBar::OnDestroy() {
  for (auto& [credit, done] : std::exchange(m_awaited, {})) done();
}

void TopBar::Slide(float y, Action arrived) {
  tween::MoveAnchoredY(*m_rtContainer, y, kSlideSeconds).OnComplete(std::move(arrived));
}

void TopBar::TopBarShow(int, const Korva::EventArgs& param) { Slide(0, param.Get<Action>(0)); }

void TopBar::TopBarHide(int, const Korva::EventArgs& param) {
  Slide(kHiddenY, param.Get<Action>(0));
}

void TopBar::OnRefreshEXP(int, const Korva::EventArgs& param) {
  if (!m_expBar) return;
  constexpr size_t kFlightParameters = 3;
  if (param.size() < kFlightParameters) return m_expBar->ShowExp();
  m_expBar->ExpTokensFly(param.Get<int>(0), param.Get<Vec2>(1), param.Get<Action>(2));
}

void TopBar::OnRefreshCoins(int, const Korva::EventArgs& param) {
  constexpr size_t kParameters = 4;
  if (param.size() < kParameters || !m_coinBar) return;
  const int coins = param.Get<int>(0);
  const Vec2 start = param.Get<Vec2>(1);
  const Action done = Awaited(param.Get<Action>(2));
  const bool showText = param.Get<bool>(3);

  if (coins <= 0) return m_coinBar->IncreaseCoinAnimated(coins, kCountSeconds, done);
  if (!bShow) {
    if (bDialog) return m_coinBar->CoinTokensFly(coins, showText, start, done);
    return m_coinBar->IncreaseCoinAnimated(coins, kCountSeconds, done);
  }

  // The bar stays in while any flight is on its way, and leaves after the last one.
  ++m_showCount;
  const auto finish = Guard([this, done] {
    if (--m_showCount > 0) {
      if (done) done();
      return;
    }
    Slide(kHiddenY, done);
  });
  const auto fly = Guard([this, coins, showText, start, finish] {
    m_coinBar->CoinTokensFly(coins, showText, start, finish);
  });
  if (m_showCount > 1) {
    fly();
  } else {
    Slide(0, fly);
  }
}

void ContentMode::Start() {
  const Object* parent = object().Parent();
  const Vec2 own = object().Size();
  if (!parent || own.x == 0 || own.y == 0) return;
  const Vec2 ratio{parent->Size().x / own.x, parent->Size().y / own.y};
  switch (contentMode) {
    case EnumContentMode::None:
      break;
    case EnumContentMode::ScaleToFill:
      object().SetScale(ratio);
      break;
    case EnumContentMode::ScaleAspectFit:
      object().SetScale(std::min(ratio.x, ratio.y));
      break;
    case EnumContentMode::ScaleAspectFill:
      object().SetScale(std::max(ratio.x, ratio.y));
      break;
  }
}
