/*
 * Builds UI elements from templates and tracks the ones it must find again: pages in a stack,
 * dialogs and notifications in maps by name, global controls in a map with a count of openings.
 * Opening runs from TemplateOf through BuildElement to the caller's callback, if it takes one. A
 * change to the dialogs, notifications or global controls is followed by RestackDialogs, which
 * works out afresh which of them are background. Dialogs on the popup layer take their sorting
 * order from m_popupCount. Reset drops pages, dialogs and notifications but keeps the global
 * controls, whose canvas outlives a scene load.
 */
#include "ui/ui_mgr.h"

#include "ads/widgets/ad_break.h"
#include "engine/ui/canvas.h"
#include "framework/defines/game_defines.h"
#include "framework/events/event_system.h"
#include "framework/screen/orientation.h"
#include "framework/sound/sfx_mgr.h"
#include "ui/dialog_backdrop.h"
#include "ui/dialogs/common_alert_dialog.h"
#include "ui/dialogs/control_block.h"
#include "ui/ui_page.h"

namespace {

using engine::Canvas;
using engine::SortingLayer;

// A platform answer may open an element while the loading scene runs, before the registry of
// templates has been placed; that element is refused with an error instead of a crash.
template <class Name>
const UINameGroup<Name>* TemplateOf(Name name) {
  const GameDefines* defines = GameDefines::S().Get();
  if (!defines) {
    engine::LogError(fmt::format("{} can't open before the game defines are placed", NameOf(name)));
    return nullptr;
  }
  // Each instantiation keeps just the branch for its own name type, so a new name type needs a
  // branch here.
  if constexpr (std::is_same_v<Name, UIPageName>) return defines->GetUIPage(name);
  if constexpr (std::is_same_v<Name, UIDialogName>) return defines->GetUIDialog(name);
  if constexpr (std::is_same_v<Name, UINotificationName>) return defines->GetUINotification(name);
  if constexpr (std::is_same_v<Name, UIEffectName>) return defines->GetUIEffect(name);
  if constexpr (std::is_same_v<Name, UIGlobalControlName>) return defines->GetUIGlobalControl(name);
  if constexpr (std::is_same_v<Name, UIComponentName>) return defines->GetUIComponent(name);
}

// Gives null when the group, its build function or the parent is missing, so callers need a single
// check. The root is named here, and OpenElementNames later reports that name.
template <class Name>
Ref<Object> BuildElement(const UINameGroup<Name>* group, const Ref<Object>& parent) {
  if (!group || !group->build || !parent) return nullptr;
  return Instantiate(
      [group](Object& container) -> Object& {
        Object& root = group->build(container);
        root.SetName(std::string(NameOf(group->name)));
        return root;
      },
      *parent);
}

template <class Name>
Ref<Object> Opened(const std::map<Name, Ref<Object>>& opened, Name name) {
  const auto found = opened.find(name);
  return found == opened.end() ? nullptr : found->second;
}

// Passes a null root straight through without calling the callback, so that it can wrap
// BuildElement or a lookup directly.
Ref<Object> Filled(const Ref<Object>& root, const UIMgr::OpenCallback& fill) {
  if (root && fill) fill(*root);
  return root;
}

// Serves both as a test and as access to the canvas: null unless the root itself carries a canvas
// on the popup layer.
Ref<Canvas> PopupCanvas(const Ref<Object>& root) {
  const Ref<Canvas> canvas = root ? root->Get<Canvas>() : nullptr;
  return canvas && canvas->Layer() == SortingLayer::PopupLayer ? canvas : nullptr;
}

// Destroys and forgets an open element. Returns whether it lay on the popup layer.
template <class Name>
bool Remove(std::map<Name, Ref<Object>>& opened, Name name) {
  // The name must be in the map, since extract gives an empty node for a missing key and mapped()
  // may not be called on that. Callers check with contains first.
  const Ref<Object> root = opened.extract(name).mapped();
  // Read before Destroy, while the canvas can still be asked for its layer.
  const bool wasPopup = bool(PopupCanvas(root));
  if (root) root->Destroy();
  return wasPopup;
}

template <class Name>
void LowerPopupsAbove(const std::map<Name, Ref<Object>>& opened, int order) {
  for (const auto& [name, root] : opened) {
    const Ref<Canvas> canvas = PopupCanvas(root);
    // With order 2, a popup at 3 moves to 2 and one at 2 stays.
    if (canvas && canvas->Order() > order) canvas->SetOrder(canvas->Order() - 1);
  }
}

// The UIPage behaviour must sit on the root object itself, as children are not searched. A page
// template without one throws here.
UIPage& PageOf(const Object& root) {
  for (const auto& component : root.Components()) {
    if (auto* page = dynamic_cast<UIPage*>(component.get())) return *page;
  }
  throw std::logic_error(root.Name() + " has no page behaviour");
}

// A screen that a player deals with alone, whatever kind of element it is: what lies beneath it is
// background.
bool CoversBeneath(const Object& root) {
  return root.TakesTouches() && !root.Get<ShowsDialogsBeneath>();
}

// Compares layer first, then order, then sibling index, so a higher layer wins whatever the orders
// are. It needs a canvas to be found for the root, and must not be given null.
auto DrawingRank(const Ref<Object>& root) {
  const Ref<Canvas> canvas = root->GetInParents<Canvas>();
  return std::tuple(canvas->Layer(), canvas->Order(), root->SiblingIndex());
}

}  // namespace

CommonUIMgrDelegate& CommonUIMgr::S() { return UIMgr::S(); }

void UIMgr::Reset() {
  m_popupCount = 0;
  m_listOpendPage.clear();
  m_dicOpendDialog.clear();
  m_dicOpendNotification.clear();
  // The controls stay in the map for reuse, but their counts start again from zero, so closes owed
  // from before no longer matter.
  for (auto& [name, control] : m_dicOpendGlobalControl) {
    control.openCount = 0;
    control.root->SetActive(false);
  }
  RestackDialogs();
}

void UIMgr::PushUIPage(UIPageName uiName, bool animated, Action finishedCallback) {
  const Ref<Object> root = BuildElement(TemplateOf(uiName), uiCanvas);
  if (!root) return;
  // On the stack before the transition starts, so a pop during the animation finds this page on
  // top.
  m_listOpendPage.push_back(root);

  UIPage& page = PageOf(*root);
  const Action appeared = root->Guard([&page, finishedCallback] {
    page.PageDidAppear();
    if (finishedCallback) finishedCallback();
  });
  // Without animation the callback runs before this method returns; with it, the page receives the
  // callback to run at the end of its transition.
  animated ? page.PageWillAppearAnimated(appeared) : appeared();
}

void UIMgr::PopUIPage(bool animated, Action finishedCallback) {
  // The callback still runs on an empty stack, which lets ReplaceUIPage push its page even when
  // there is nothing to pop.
  if (m_listOpendPage.empty()) return RunOnce(finishedCallback);
  const Ref<Object> root = m_listOpendPage.back();
  // Off the stack before the transition ends, so another pop meanwhile takes the page below
  // instead of this one twice.
  m_listOpendPage.pop_back();

  UIPage& page = PageOf(*root);
  const Action disappeared = root->Guard([&page, root, finishedCallback] {
    page.PageDidDisappear();
    // The old page is destroyed before finishedCallback runs, so in ReplaceUIPage the new page is
    // built after the old one is given up.
    root->Destroy();
    if (finishedCallback) finishedCallback();
  });
  animated ? page.PageWillDisappearAnimated(disappeared) : disappeared();
}

void UIMgr::ReplaceUIPage(UIPageName uiName, bool animated, Action finishedCallback) {
  // Captures copies, because an animated pop may finish after this method has returned.
  PopUIPage(animated, [=, this] { PushUIPage(uiName, animated, finishedCallback); });
}

Ref<Object> UIMgr::OpenUIDialog(UIDialogName uiName, const OpenCallback& openActionCallBack) {
  // An open dialog is just filled again: its order stays as it is and UIDialogDidShow is not sent
  // a second time.
  if (m_dicOpendDialog.contains(uiName)) {
    return Filled(GetOpenedUIDialogByName(uiName), openActionCallBack);
  }
  const Ref<Object> root = BuildElement(TemplateOf(uiName), uiCanvas);
  if (!root) return nullptr;

  // Recorded before the callback runs, so the callback can already look the dialog up or close it
  // by name.
  m_dicOpendDialog[uiName] = root;
  // With two popup dialogs open the count is 2, so the third gets order 3 and lies on top.
  if (const Ref<Canvas> canvas = PopupCanvas(root)) canvas->SetOrder(++m_popupCount);
  Filled(root, openActionCallBack);
  // Follows the callback, since that may hide or show the root and only active roots take part in
  // the stacking.
  RestackDialogs();
  Korva::EventSystem::S().Send(UIPageMessage::UIDialogDidShow, uiName);
  return root;
}

void UIMgr::CloseUIDialog(UIDialogName uiName) {
  if (!m_dicOpendDialog.contains(uiName)) return;
  const bool wasPopup = Remove(m_dicOpendDialog, uiName);
  // Sent once the dialog has left the map, so handlers that look it up no longer find it.
  Korva::EventSystem::S().Send(UIPageMessage::UIDialogDidHide, uiName);
  if (wasPopup) LowerPopupsAbove(m_dicOpendDialog, --m_popupCount);
  RestackDialogs();
}

// Walks the active roots from the topmost down and covers everything after the first that covers.
// With a notice that takes no touches over dialog A over dialog B, the notice and A stay uncovered
// and B is covered, provided A takes touches and lacks ShowsDialogsBeneath. Pages take no part.
void UIMgr::RestackDialogs() {
  std::vector<Ref<Object>> shown;
  const auto take = [&shown](const Ref<Object>& root) {
    if (!root) return;
    // An inactive root is uncovered and left out, so it can't turn visible dialogs into
    // background.
    root->IsActiveInHierarchy() ? shown.push_back(root) : DialogBackdrop::Uncover(*root);
  };
  for (const auto& [name, root] : m_dicOpendDialog) take(root);
  for (const auto& [name, root] : m_dicOpendNotification) take(root);
  for (const auto& [name, control] : m_dicOpendGlobalControl) take(control.root);
  std::ranges::stable_sort(shown, std::greater{}, DrawingRank);
  bool covered = false;
  for (const Ref<Object>& root : shown) {
    covered ? DialogBackdrop::Cover(*root) : DialogBackdrop::Uncover(*root);
    covered = covered || CoversBeneath(*root);
  }
}

int UIMgr::GetOpenedUIDialogCount() const { return static_cast<int>(m_dicOpendDialog.size()); }

Ref<Object> UIMgr::GetOpenedUIDialogByName(UIDialogName uiName) const {
  return Opened(m_dicOpendDialog, uiName);
}

Ref<Object> UIMgr::OpenUINotification(UINotificationName uiName,
                                      const OpenCallback& openActionCallBack) {
  if (!m_dicOpendNotification.contains(uiName)) {
    const Ref<Object> root = BuildElement(TemplateOf(uiName), uiCanvas);
    if (!root) return nullptr;
    m_dicOpendNotification[uiName] = root;
    // One above the topmost popup dialog, without being counted in m_popupCount.
    if (const Ref<Canvas> canvas = PopupCanvas(root)) canvas->SetOrder(m_popupCount + 1);
  }
  const Ref<Object> root = Filled(GetOpenedUINotificationByName(uiName), openActionCallBack);
  RestackDialogs();
  return root;
}

void UIMgr::CloseUINotification(UINotificationName uiName) {
  // The contains check must come first, as Remove needs an existing entry.
  if (m_dicOpendNotification.contains(uiName) && Remove(m_dicOpendNotification, uiName)) {
    LowerPopupsAbove(m_dicOpendNotification, m_popupCount);
  }
  RestackDialogs();
}

Ref<Object> UIMgr::GetOpenedUINotificationByName(UINotificationName uiName) const {
  return Opened(m_dicOpendNotification, uiName);
}

Ref<Object> UIMgr::OpenEffect(UIEffectName uiName, const OpenCallback& openActionCallBack) {
  // Effects are not recorded, so each call builds another one, and Reset and OpenElementNames know
  // nothing of them.
  return Filled(BuildElement(TemplateOf(uiName), uiCanvas), openActionCallBack);
}

Template UIMgr::GetUIComponentTemplate(UIComponentName uiName) const {
  const UIComponentNameGroup* group = TemplateOf(uiName);
  return group ? group->build : nullptr;
}

Object& UIMgr::GlobalControlsContainer() {
  // Made on first use, apart from uiCanvas, and kept across loads so that the controls in it
  // survive a scene change.
  if (!m_globalControlsContainer) {
    m_globalControlsContainer = engine::AddScreenCanvas("UIGlobal", SortingLayer::SystemLayer);
    m_globalControlsContainer->Add<OrientatableCanvas>();
    Scene::KeepAcrossLoads(*m_globalControlsContainer);
  }
  return *m_globalControlsContainer;
}

Ref<Object> UIMgr::OpenGlobalControl(UIGlobalControlName uiName) {
  if (!m_dicOpendGlobalControl.contains(uiName)) {
    const Ref<Object> root = BuildElement(TemplateOf(uiName), GlobalControlsContainer());
    if (!root) return nullptr;
    m_dicOpendGlobalControl[uiName].root = root;
  }
  GlobalControl& control = m_dicOpendGlobalControl[uiName];
  // Each opening needs its own close: after two opens and one close the count is 1 and the control
  // still shows.
  ++control.openCount;
  control.root->SetActive(true);
  RestackDialogs();
  return control.root;
}

void UIMgr::CloseGlobalControl(UIGlobalControlName uiName) {
  const auto found = m_dicOpendGlobalControl.find(uiName);
  if (found == m_dicOpendGlobalControl.end()) return;
  GlobalControl& control = found->second;
  // Held at zero so that a spare close leaves no debt. At -1, two later opens would count 1, and
  // the first close after them would hide the control from the other opener.
  control.openCount = std::max(control.openCount - 1, 0);
  if (control.openCount == 0 && control.root) control.root->SetActive(false);
  RestackDialogs();
}

int UIMgr::GetGlobalControlOpeningCount(UIGlobalControlName uiName) const {
  const auto found = m_dicOpendGlobalControl.find(uiName);
  return found == m_dicOpendGlobalControl.end() ? 0 : found->second.openCount;
}

// A control that was built and then closed is still returned, though hidden; the opening count
// tells whether it is in use.
Ref<Object> UIMgr::GetOpenedGlobalControl(UIGlobalControlName uiName) const {
  const auto found = m_dicOpendGlobalControl.find(uiName);
  return found == m_dicOpendGlobalControl.end() ? nullptr : found->second.root;
}

void UIMgr::AddCoins(int coins, Vec2 startPosition, Action finishedCallback, bool bShowText) {
  Korva::EventSystem::S().Send(UICommonMessage::RefreshCoins, coins, startPosition,
                               finishedCallback, bShowText);
}

void UIMgr::BlockControl(bool block) { block ? ControlBlock::Show() : ControlBlock::Hide(); }

void UIMgr::ShowAlert(const std::string& titleText, const std::string& contentText,
                      const std::string& doneButtonText, Action doneCallback, bool hideClose) {
  CommonAlertDialog::Show(titleText, contentText, doneButtonText, std::move(doneCallback),
                          hideClose);
}

void UIMgr::ShowADBreak(bool bShow, float lockDuration, Action manualCancelCallback) {
  bShow ? ADBreak::Show(lockDuration, std::move(manualCancelCallback)) : ADBreak::Hide();
}

std::vector<std::string> UIMgr::OpenElementNames() const {
  // A copy of the page list, so the additions, erasing and sorting below leave the page stack
  // alone.
  std::vector<Ref<Object>> roots = m_listOpendPage;
  for (const auto& [name, root] : m_dicOpendDialog) roots.push_back(root);
  for (const auto& [name, root] : m_dicOpendNotification) roots.push_back(root);
  for (const auto& [name, control] : m_dicOpendGlobalControl) {
    // Closed controls remain in the map with a count of 0 and must be skipped.
    if (control.openCount > 0) roots.push_back(control.root);
  }
  // Nulls must go before the sort, because DrawingRank dereferences each root.
  std::erase(roots, nullptr);
  std::ranges::stable_sort(roots, {}, DrawingRank);

  std::vector<std::string> names;
  for (const Ref<Object>& root : roots) names.push_back(root->Name());
  return names;
}

// The sound plays on every call, even when the dialog is already open or has no template.
void ShowDialog(UIDialogName uiName, const UIMgr::OpenCallback& fill) {
  SFXMgr::S().Basic(BasicSound::OpenDialog);
  UIMgr::S().OpenUIDialog(uiName, fill);
}

void DismissDialog(UIDialogName uiName) {
  SFXMgr::S().Basic(BasicSound::CloseDialog);
  UIMgr::S().CloseUIDialog(uiName);
}
