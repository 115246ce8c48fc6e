#include "ads/widgets/fix_banner.h"
#include "ad_test.h"
#include "store/iap/iap_mgr.h"
#include "ui/kit/dialog.h"

namespace {

using Position = FixBanner::BannerPosition;

class FixBannerTest : public AdTest {
 protected:
  static constexpr float kBannerHeight = 150;

  FixBannerTest() { m_host->answers["getAdHeight"] = kBannerHeight; }

  // Its edges, or where it stands above its anchor: each moves the others.
  struct Place {
    float bottom = 0;
    float top = 0;
    float y = 0;
  };
  static Place PlaceOf(const Object& object) {
    return {object.Margins().bottom, object.Margins().top, object.AnchoredPosition().y};
  }
  static void ExpectPlace(const Object& object, Place expected, bool stretched) {
    if (stretched) {
      EXPECT_NEAR(PlaceOf(object).bottom, expected.bottom, 0.01f);
      EXPECT_NEAR(PlaceOf(object).top, expected.top, 0.01f);
    } else {
      EXPECT_NEAR(PlaceOf(object).y, expected.y, 0.01f);
      EXPECT_EQ(object.Size(), Vec2(100, 100));
    }
  }

  // Where it was before it started.
  Place Placed(bool stretched, Position position) {
    Object& object = UIMgr::S().uiCanvas->AddChild("element");
    if (stretched) {
      object.Stretch({.left = 0, .top = 20, .right = 0, .bottom = 30});
    } else {
      object.SetSize({100, 100});
      object.SetAnchoredPosition({0, 40});
    }
    const Place before = PlaceOf(object);
    object.Add<FixBanner>().bannerPosition = position;
    RunFrames();
    m_placed = object;
    return before;
  }

  Ref<Object> m_placed;
};

TEST_F(FixBannerTest, MovesOnlyWhatTheBannerWouldCoverAndPutsItBack) {
  const float height = KVJni::GetAdHeight();
  ASSERT_GT(height, 0);
  struct Case {
    const char* what;
    bool stretched;
    Position position;
    Place moved;
  };
  const Case cases[] = {
      {"stretched, banner below", true, Position::Bottom, {.bottom = height}},
      {"stretched, banner above", true, Position::Top, {.top = height}},
      {"placed, banner below", false, Position::Bottom, {.y = height}},
      {"placed, banner above", false, Position::Top, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const Place before = Placed(each.stretched, each.position);
    ExpectPlace(
        *m_placed,
        {before.bottom + each.moved.bottom, before.top + each.moved.top, before.y + each.moved.y},
        each.stretched);
    FixBanner& fix = *m_placed->Get<FixBanner>();
    fix.Reset();
    fix.Reset();
    ExpectPlace(*m_placed, before, each.stretched);
  }
}

TEST_F(FixBannerTest, ABoughtBundleWithoutAdsPutsItBackAndCoinsDoNot) {
  const Place before = Placed(false, Position::Bottom);
  IAPMgr::S().eventPurchaseSuccessed(IAPDataNormal{});
  EXPECT_NEAR(m_placed->AnchoredPosition().y, before.y + kBannerHeight, 0.01f);
  IAPMgr::S().eventPurchaseSuccessed(IAPNoADBundle{});
  EXPECT_NEAR(m_placed->AnchoredPosition().y, before.y, 0.01f);
}

// A sheet that grew and moved after the fix, as the home menu's does, keeps its own moves when
// the banner's room goes.
TEST_F(FixBannerTest, PuttingItBackTakesOnlyTheBannersRoom) {
  const Place before = Placed(false, Position::Bottom);
  constexpr float kMovedSince = 57;
  m_placed->SetAnchoredPosition(m_placed->AnchoredPosition() + Vec2{0, kMovedSince});
  IAPMgr::S().eventPurchaseSuccessed(IAPNoADBundle{});
  EXPECT_NEAR(m_placed->AnchoredPosition().y, before.y + kMovedSince, 0.01f);
}

TEST_F(FixBannerTest, LeavesEverythingWhereItIsOnceTheAdsAreBoughtOff) {
  m_host->answers["isIAPNoAD"] = true;
  Placed(false, Position::Bottom);
  EXPECT_NEAR(m_placed->AnchoredPosition().y, 40, 0.01f);

  // Where nothing can be bought, the entitlement cannot be trusted to hide the banner.
  m_host->answers["isIAPSupported"] = false;
  Placed(false, Position::Bottom);
  EXPECT_GT(m_placed->AnchoredPosition().y, 40);
}

// What an overlay lays out on its stage stays above the banner, while its dimming and its guard
// against touches still cover the whole screen.
TEST_F(FixBannerTest, AnOverlaysStageEndsAboveTheBanner) {
  Object& overlay = kit::Overlay(*UIMgr::S().uiCanvas);
  const Object& stage = kit::Stage(overlay);
  RunFrames();
  // The banner's height is told in screen pixels.
  EXPECT_NEAR(stage.ScreenRect().min.y, kBannerHeight, 0.5f);
  EXPECT_EQ(overlay.Find("scrim")->ScreenRect().min.y, 0);
  EXPECT_EQ(overlay.ScreenRect().min.y, 0);
}

}  // namespace
