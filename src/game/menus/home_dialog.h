#pragma once

#include <vector>

#include "ads/widgets/button_watch_video.h"
#include "engine/prelude.h"
#include "ui/ui_names.h"

// The menu of the control bar, and the game's hub: new deal and restart, and a tile for every
// screen that the table has no room for. A tile shows only while its screen exists and is on
// offer, so a feature lights up here as soon as it is built. A tile is one more way into a
// feature, so it opens it as the feature's own entry button does, rules and all.
class HomeDialog : public Component {
 public:
  struct Door {
    Ref<Button> button;
    UIDialogName dialog;
    void (*open)();                 // The tap of the feature's own entry button.
    bool (*isOnOffer)() = nullptr;  // Null: whenever the screen exists.
    Ref<Object> mark;               // Shown while `isMarked` says so.
    bool (*isMarked)() = nullptr;
  };

  static void Show(Action newDealCallback, Action restartCallback);

  Ref<Object> m_rtMainButton;
  std::vector<Ref<Object>> m_goAnimations;
  Ref<Button> m_buttonNewGame;
  Ref<Button> m_buttonRestart;
  Ref<Button> m_buttonClose;
  Ref<Button> m_buttonMask;
  Ref<Button> m_buttonRemoveAds;  // The store's button; the menu decides when it shows.
  Ref<Object> m_goSale;           // The store's button, which decides for itself.
  // The row of self-hiding offers; the sheet makes room for it while any of them shows. The
  // offers decide at different times (the spin only after a delay, any of them on a fill
  // change), so the row stays live for them to run and the menu follows what they show.
  Ref<Object> m_goOffers;
  std::vector<Ref<Object>> m_offerFaces;  // What each offer shows while it is on offer.
  std::vector<Door> m_doors;
  Ref<Object> m_goTiles;
  // The sheet grows by a row for every few tiles on offer.
  float m_sheetBaseHeight = 0;
  float m_tileRowHeight = 0;
  int m_tileColumns = 1;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  // What the sheet's size depends on.
  struct Shown {
    int tiles = 0;
    bool offers = false;
    bool operator==(const Shown&) const = default;
  };
  bool AnyOfferShows() const;
  Shown ShownNow() const;
  Routine Appear();
  void SlideIn();
  void PopInTiles();
  void OpenDoors();
  void FitSheet();
  void Close();
  void CloseThen(const Action& action);
  void LeaveFor(const Door& door);

  Action m_newDealCallback;
  Action m_restartCallback;
  bool m_appeared = false;
  Shown m_fitted;  // What the sheet was last fitted to.
};

Object& BuildHomeDialog(Object& parent);
