/*
 * Turns presses on the options screen into changed copies of the running settings and redraws the
 * labels from what is then in force. A handler copies current(), alters the copy and hands it to
 * change(); Refresh rereads the result, so the labels are never the source of a value. Rebinding
 * spans several frames: startWaiting notes the action and the inputs already down, onUpdate polls
 * for a new one, and bindFound writes it, at once or after the conflict panel is answered.
 * waiting_ carries that state: empty when idle, set without found while listening, set with found
 * while a conflict stands.
 */
#include "game/options/options_screen.h"

#include <algorithm>
#include <cctype>

#include "game/common/scene_refs.h"
#include "game/controls/input_labels.h"
#include "game/options/running_settings.h"
#include "game/shell/sound_effects.h"

namespace options {

namespace {

using controls::Action;
using controls::Input;

constexpr int kActionCount = static_cast<int>(Action::Count);
// Rounded up so that a partly filled last page counts: 13 actions in rows of 6 would give (13 + 5)
// / 6 = 3 pages.
constexpr int kPages =
    (kActionCount + OptionsScreen::kBindingRows - 1) / OptionsScreen::kBindingRows;

std::string upper(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::toupper is undefined for the negative values a plain
  // char can hold.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

// The slot of the action's inputs that the column shows: its first on that device, or a new one
// after the rest when it has none there.
size_t slotOf(const controls::BindingTable& table, Action action, bool pad) {
  const std::vector<Input> inputs = table.inputsOf(action);
  for (size_t i = 0; i < inputs.size(); ++i)
    if (controls::isPadInput(inputs[i]) == pad) return i;
  return inputs.size();
}

// Picks the same input as slotOf, the first on that device, so the label a row shows is the
// binding a rebind replaces.
std::string boundLabel(const controls::BindingTable& table, Action action, bool pad) {
  for (const Input& input : table.inputsOf(action))
    if (controls::isPadInput(input) == pad) return controls::inputLabel(input);
  return "-";
}

// Every input a player could press for a binding on that device.
std::vector<Input> everyInput(bool pad) {
  // The order here decides ties, since newInput takes the first match: a key wins over a mouse
  // button pressed in the same frame.
  std::vector<Input> all;
  if (pad) {
    for (int b = 0; b < static_cast<int>(eng::GamepadButton::Count); ++b)
      all.push_back(Input::pad(static_cast<eng::GamepadButton>(b)));
    for (int a = 0; a < static_cast<int>(eng::GamepadAxis::Count); ++a) {
      const auto axis = static_cast<eng::GamepadAxis>(a);
      all.push_back(Input::axis(axis));
      // A trigger gets one entry, while every other axis gets a second one with the flag set.
      if (axis != eng::GamepadAxis::LeftTrigger && axis != eng::GamepadAxis::RightTrigger)
        all.push_back(Input::axis(axis, true));
    }
  } else {
    // Starts at 1, so the key whose value is 0 is never offered.
    for (int k = 1; k < static_cast<int>(eng::Key::Count); ++k)
      all.push_back(Input::key(static_cast<eng::Key>(k)));
    for (int b = 0; b < static_cast<int>(eng::MouseButton::Count); ++b)
      all.push_back(Input::mouse(static_cast<eng::MouseButton>(b)));
    all.push_back(Input::wheelUp());
    all.push_back(Input::wheelDown());
  }
  return all;
}

// Escape on the keyboard, or the pad's View button, leaves a binding as it was.
bool cancels(const eng::RawInput& raw) {
  // Both devices are read whichever one the binding is for, so a pad rebind can be called off from
  // the keyboard.
  return raw.pressed(eng::Key::Escape) || raw.pressed(eng::GamepadButton::Back);
}

}  // namespace

void OptionsScreen::describe(eng::TypeBuilder<OptionsScreen>& t) {
  using S = OptionsScreen;
  t.field("optionsPanel", &S::optionsPanel)
      .field("listenPanel", &S::listenPanel)
      .field("listenText", &S::listenText)
      .field("conflictPanel", &S::conflictPanel)
      .field("conflictText", &S::conflictText)
      .field("pageText", &S::pageText)
      .field("tab", &S::tab)
      .field("bindingPage", &S::bindingPage);
  t.handler("_OpenOptions", &S::_OpenOptions)
      .handler("_CloseOptions", &S::_CloseOptions)
      .handler("_OptionTab", &S::_OptionTab)
      .handler("_OptionLower", &S::_OptionLower)
      .handler("_OptionRaise", &S::_OptionRaise)
      .handler("_BindingPage", &S::_BindingPage)
      .handler("_RebindKey", &S::_RebindKey)
      .handler("_RebindPad", &S::_RebindPad)
      .handler("_SwapBinding", &S::_SwapBinding)
      .handler("_ClearBinding", &S::_ClearBinding)
      .handler("_CancelBinding", &S::_CancelBinding)
      .handler("_ResetBindings", &S::_ResetBindings)
      .handler("Refresh", &S::Refresh);
}

// The settings may have changed while the screen was disabled, so the labels are read afresh.
void OptionsScreen::onEnable() {
  Refresh();
}

void OptionsScreen::_OpenOptions() {
  shell::playButtonSound();
  stopWaiting();
  game::setShown(optionsPanel, true);
  // Reopens the tab last shown; this call also does the Refresh.
  _OptionTab(tab);
}

void OptionsScreen::_CloseOptions() {
  shell::playButtonSound();
  // Without this, onUpdate would go on listening behind the closed panel and bind the next key
  // pressed. The settings need no saving here, as each change was handed on when it was made.
  stopWaiting();
  game::setShown(optionsPanel, false);
}

void OptionsScreen::_OptionTab(int index) {
  // An index outside the tabs picks the nearest one, so tab is valid for the loops here and in
  // Refresh.
  tab = std::clamp(index, 0, static_cast<int>(Tab::Count) - 1);
  for (size_t i = 0; i < tabPanels.size(); ++i)
    game::setShown(tabPanels[i], static_cast<int>(i) == tab);
  Refresh();
}

void OptionsScreen::_OptionLower(const std::string& id) {
  step(id, -1);
}

void OptionsScreen::_OptionRaise(const std::string& id) {
  step(id, +1);
}

void OptionsScreen::step(const std::string& id, int by) {
  const OptionItem* item = optionItem(id);
  // An unknown id does nothing at all, not even the sound.
  if (!item) return;
  shell::playButtonSound();
  const Settings changed = stepped(*item, current(), by);
  // At either end of the choices the stepped copy equals the running settings, and skipping
  // change() then spares the store a write.
  if (!(changed == current())) change(changed);
  Refresh();
}

void OptionsScreen::_BindingPage(int by) {
  shell::playButtonSound();
  // Paging stops at the first and last page, which keeps the action index computed from
  // bindingPage from going negative.
  bindingPage = std::clamp(bindingPage + by, 0, kPages - 1);
  Refresh();
}

void OptionsScreen::_RebindKey(int row) {
  startWaiting(row, false);
}

void OptionsScreen::_RebindPad(int row) {
  startWaiting(row, true);
}

void OptionsScreen::startWaiting(int row, bool pad) {
  // Rows count within the page: on page 2 (the third), row 3 is action 2 * 6 + 3 = 15.
  const int index = bindingPage * kBindingRows + row;
  // The last page may have fewer actions than rows, so a row past the last action is refused
  // before any state changes.
  if (row < 0 || row >= kBindingRows || index >= kActionCount) return;
  shell::playButtonSound();
  const eng::RawInput& raw = engine().input();
  Waiting w{static_cast<Action>(index), pad, engine().time().frameCount(), {}, std::nullopt};
  // The click or key that chose the row may still read as pressed on the next frame.
  for (const Input& input : everyInput(pad))
    if (input.held(raw) || input.pressed(raw)) w.heldThen.push_back(input);
  // heldThen is only searched, so a second entry for the same button does no harm.
  if (raw.pressed(eng::MouseButton::Left))
    w.heldThen.push_back(Input::mouse(eng::MouseButton::Left));
  waiting_ = std::move(w);
  game::setText(listenText, std::string(pad ? "PRESS A PAD BUTTON FOR " : "PRESS A KEY FOR ") +
                                upper(controls::actionName(waiting_->action)));
  game::setShown(listenPanel, true);
}

// Returns the first input of that device pressed this frame, or none. Inputs in heldThen are
// passed over only at the start, so the button that chose the row can itself be bound by pressing
// it again.
std::optional<Input> OptionsScreen::newInput(const Waiting& w) const {
  const eng::RawInput& raw = engine().input();
  // A wait started in frame 100 ignores the held inputs in frames 100 and 101, and takes them from
  // frame 102.
  const bool firstFrame = engine().time().frameCount() <= w.since + 1;
  for (const Input& input : everyInput(w.pad)) {
    if (!input.pressed(raw)) continue;
    if (firstFrame && std::find(w.heldThen.begin(), w.heldThen.end(), input) != w.heldThen.end())
      continue;
    return input;
  }
  return std::nullopt;
}

void OptionsScreen::onUpdate() {
  // Once an input is found, polling stops until a handler ends the wait, so keys pressed while the
  // conflict panel is up do not replace it.
  if (!waiting_ || waiting_->found) return;
  // Must come before newInput, whose list includes Escape and the View button: they would
  // otherwise be bound instead of cancelling.
  if (cancels(engine().input())) {
    _CancelBinding();
    return;
  }
  const std::optional<Input> input = newInput(*waiting_);
  if (!input) return;
  // Set before the conflict check because bindFound reads it and returns early without it.
  waiting_->found = input;
  const std::vector<Action> taken = current().controls.bindings.conflicts(waiting_->action, *input);
  // No other action holds the input, so there is nothing to ask and the binding is written in this
  // frame.
  if (taken.empty()) {
    bindFound(controls::BindingTable::OnConflict::Clear);
    return;
  }
  // Another action has it: the player says whether the two swap or the other loses it.
  std::string names;
  for (Action a : taken) names += (names.empty() ? "" : ", ") + upper(controls::actionName(a));
  game::setText(conflictText, controls::inputLabel(*input) + " IS ALREADY " + names);
  // Only the panels change places; waiting_ stays set so that the answer still knows the action,
  // device and input.
  game::setShown(listenPanel, false);
  game::setShown(conflictPanel, true);
}

void OptionsScreen::bindFound(controls::BindingTable::OnConflict onConflict) {
  // A swap or clear that arrives with no input found changes nothing.
  if (!waiting_ || !waiting_->found) return;
  Settings changed = current();
  controls::BindingTable& table = changed.controls.bindings;
  // With one key and no pad input bound, a pad rebind gets slot 1, one past the end, and leaves
  // the key alone; a key rebind gets slot 0 and replaces it.
  table.rebind(waiting_->action, slotOf(table, waiting_->action, waiting_->pad), *waiting_->found,
               onConflict);
  change(changed);
  // Comes after the rebind, which still reads waiting_.
  stopWaiting();
  Refresh();
}

void OptionsScreen::_SwapBinding() {
  shell::playButtonSound();
  bindFound(controls::BindingTable::OnConflict::Swap);
}

void OptionsScreen::_ClearBinding() {
  shell::playButtonSound();
  bindFound(controls::BindingTable::OnConflict::Clear);
}

// Also called by onUpdate. There is nothing to undo, since the settings are not copied or altered
// until bindFound.
void OptionsScreen::_CancelBinding() {
  shell::playButtonSound();
  stopWaiting();
}

// Hides both panels, as either may be up, and may be called with no wait pending.
void OptionsScreen::stopWaiting() {
  waiting_.reset();
  game::setShown(listenPanel, false);
  game::setShown(conflictPanel, false);
}

void OptionsScreen::_ResetBindings() {
  shell::playButtonSound();
  Settings changed = current();
  // Only the bindings go back to their defaults; sensitivity and the other control settings stay
  // as they are.
  changed.controls.bindings = controls::BindingTable::defaults();
  if (!(changed == current())) change(changed);
  Refresh();
}

void OptionsScreen::Refresh() {
  const Settings& s = current();
  for (size_t i = 0; i < tabButtons.size(); ++i)
    if (eng::Object* button = tabButtons[i].get())
      if (auto* image = button->get<eng::Image>())
        image->color =
            static_cast<int>(i) == tab ? eng::Color{1, 0.541f, 0.122f, 1} : eng::Color{1, 1, 1, 1};
  const std::vector<OptionItem>& items = optionItems();
  // Labels and items are paired by index alone, and chosen must return an index within choices,
  // since neither lookup is checked beyond the loop's bounds.
  for (size_t i = 0; i < items.size() && i < valueTexts.size(); ++i)
    game::setText(valueTexts[i], items[i].choices[items[i].chosen(s)]);
  // Bounded by bindingRows only, so the action, key and pad label lists must be at least as long.
  for (int row = 0; row < kBindingRows && row < static_cast<int>(bindingRows.size()); ++row) {
    const int index = bindingPage * kBindingRows + row;
    const bool used = index < kActionCount;
    // With 13 actions, the third page shows action 12 in its first row and hides the other five.
    game::setShown(bindingRows[row], used);
    if (!used) continue;
    const auto action = static_cast<Action>(index);
    game::setText(actionTexts[row], upper(controls::actionName(action)));
    game::setText(keyTexts[row], boundLabel(s.controls.bindings, action, false));
    game::setText(padTexts[row], boundLabel(s.controls.bindings, action, true));
  }
  game::setText(pageText, std::to_string(bindingPage + 1) + " / " + std::to_string(kPages));
}

}  // namespace options
