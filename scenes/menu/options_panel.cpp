// The options screen's content: a tab per part of the settings, a row per setting with a button
// either side of its value, and the bindings tab's pages of actions with their keyboard and pad
// inputs. Every button calls a handler of OptionsScreen.
#include "scenes/menu/options_panel.h"

#include <string>

#include "game/options/option_items.h"
#include "game/options/options_screen.h"
#include "game/options/touch_layout_editor.h"
#include "scenes/menu/menu_widgets.h"

namespace scenes::menu {

namespace {

using options::OptionsScreen;
using options::Tab;

// Passed with a button's target object to name the component there whose handler is called. The
// touch layout's buttons pass kEditor instead, with the same target.
constexpr const char* kScreen = "OptionsScreen";
// Fully opaque, so nothing behind the options or the layout editor shows through; kDim, at 0.75,
// leaves the tabs faintly visible behind a dialog.
constexpr eng::Color kBackground{0.078f, 0.094f, 0.122f, 1};
constexpr eng::Color kDim{0, 0, 0, 0.75f};

// Indexed by the Tab value, as are kTabNames and the controller's tabPanels, so the entries must
// stand in the order of the enum.
constexpr const char* kTabCaptions[] = {"CONTROLS", "BINDINGS", "DISPLAY",
                                        "AUDIO",    "GAMEPLAY", "TOUCH"};
constexpr const char* kTabNames[] = {"ControlsTab", "BindingsTab", "DisplayTab",
                                     "AudioTab",    "GameplayTab", "TouchTab"};
// Checks the number of captions, not their order. kTabNames is read with the same index, so a new
// tab needs an entry in both.
static_assert(std::size(kTabCaptions) == static_cast<size_t>(Tab::Count));

// Row n is centred at -150 + 66n, with y growing downwards: row 0 at -150, row 2 at -18. The
// arrows are 64 high, which leaves 2 units between rows.
constexpr float kFirstRow = -150, kRowStep = 66;

eng::Text& leftLabel(eng::Object& parent, const char* name, std::string text, eng::Rect rect,
                     int size = 22) {
  eng::Text& label = addLabel(parent, name, std::move(text), rect, size);
  label.align = eng::TextAlign::Left;
  return label;
}

// A setting's row: its caption, then lower, the value, raise.
void addItemRow(eng::Object& tab, const options::OptionItem& item, float y, eng::ObjectRef screen,
                OptionsScreen& controller) {
  // The id names the row's object and is also the argument of both arrows, so one pair of handlers
  // serves every setting.
  const std::string id(item.id);
  eng::Object& row = addGroup(tab, id);
  leftLabel(row, "Caption", std::string(item.caption), {-220, y, 440, 56});
  addArrowButton(row, "LowerButton", false, {60, y, 64, 64}, screen, kScreen, "_OptionLower", id);
  // Left empty for the controller to write. One entry is added per item over all tabs together, so
  // valueTexts follows the order of optionItems(), not the row within a tab.
  controller.valueTexts.emplace_back(addLabel(row, "Value", "", {210, y, 220, 56}, 22));
  addArrowButton(row, "RaiseButton", true, {360, y, 64, 64}, screen, kScreen, "_OptionRaise", id);
}

// Builds one page's worth of rows, which every page shares. The rebind buttons pass the row's
// place on the page, counted from 0, not an action, so the handler has to combine it with the
// current page.
void addBindingsTab(eng::Object& tab, eng::ObjectRef screen, OptionsScreen& controller) {
  leftLabel(tab, "ActionHeading", "ACTION", {-260, -170, 360, 40}, 18);
  addLabel(tab, "KeyHeading", "KEYBOARD / MOUSE", {80, -170, 240, 40}, 18);
  addLabel(tab, "PadHeading", "GAMEPAD", {340, -170, 200, 40}, 18);
  for (int row = 0; row < OptionsScreen::kBindingRows; ++row) {
    const float y = -110 + kRowStep * static_cast<float>(row);
    eng::Object& group = addGroup(tab, "Row" + std::to_string(row));
    // This list, actionTexts, keyTexts and padTexts each gain one entry per pass, so one index
    // means the same row in all four.
    controller.bindingRows.emplace_back(group);
    controller.actionTexts.emplace_back(leftLabel(group, "Action", "", {-260, y, 360, 56}));
    eng::Button& key =
        addButton(group, "KeyButton", "", {80, y, 240, 64}, screen, kScreen, "_RebindKey", row);
    // The button's caption is its child "Text". It is dereferenced unchecked, so addButton must go
    // on creating a child of that name.
    controller.keyTexts.emplace_back(*key.object().child("Text")->get<eng::Text>());
    eng::Button& pad =
        addButton(group, "PadButton", "", {340, y, 200, 64}, screen, kScreen, "_RebindPad", row);
    controller.padTexts.emplace_back(*pad.object().child("Text")->get<eng::Text>());
  }
  // The pager's arrows reach up to 268. Row 5, centred at 220, ends at 252 and clears them; a row
  // 6 at 286 would run into them.
  const float y = 300;
  addArrowButton(tab, "PreviousPage", false, {-200, y, 64, 64}, screen, kScreen, "_BindingPage",
                 -1);
  controller.pageText = addLabel(tab, "PageText", "", {-100, y, 120, 56}, 22);
  addArrowButton(tab, "NextPage", true, {0, y, 64, 64}, screen, kScreen, "_BindingPage", 1);
  addButton(tab, "ResetButton", "RESET TO DEFAULTS", {290, y, 300, 64}, screen, kScreen,
            "_ResetBindings");
}

// Over the tabs while a binding waits for the player's input: nothing on it holds the focus, so
// every key reaches the screen.
void addListenPanel(eng::Object& panel, OptionsScreen& controller) {
  eng::Object& listen = addPanel(panel, "ListenPanel", kDim);
  addCard(listen, {0, 0, 760, 260});
  controller.listenText = addLabel(listen, "Text", "", {0, -30, 700, 70}, 28);
  addLabel(listen, "Hint", "ESC / VIEW TO CANCEL", {0, 60, 500, 40}, 18);
  controller.listenPanel = listen;
  listen.setActive(false);
}

// Asks what to do when an input is already taken. Unlike the listen panel it has buttons, so it
// needs the screen to bind them to.
void addConflictPanel(eng::Object& panel, eng::ObjectRef screen, OptionsScreen& controller) {
  eng::Object& conflict = addPanel(panel, "ConflictPanel", kDim);
  addCard(conflict, {0, 0, 820, 340});
  controller.conflictText = addLabel(conflict, "Text", "", {0, -80, 760, 70}, 28);
  mainAction(addButton(conflict, "SwapButton", "SWAP", {-250, 70, 220, 72}, screen, kScreen,
                       "_SwapBinding"));
  addButton(conflict, "ClearButton", "CLEAR", {0, 70, 220, 72}, screen, kScreen, "_ClearBinding");
  addButton(conflict, "CancelButton", "CANCEL", {250, 70, 220, 72}, screen, kScreen,
            "_CancelBinding")
      .back = true;
  controller.conflictPanel = conflict;
  conflict.setActive(false);
}

// The touch tab's layout buttons, and the editor they open: the on-screen buttons where they sit in
// play, with the editor's own controls at the top, clear of every button's usual place.
void addTouchLayout(eng::Object& panel, eng::Object& tab, eng::ObjectRef screen) {
  constexpr const char* kEditor = "TouchLayoutEditor";
  // Added to the panel because that is the object screen refers to: the buttons below reach the
  // editor through screen and kEditor.
  auto& editor = panel.add<options::TouchLayoutEditor>();
  // Comes to -150 + 330 + 10 = 190, just below where a sixth row would be centred (180), so the
  // tab has room for five setting rows above these buttons.
  const float y = kFirstRow + kRowStep * 5 + 10;
  addButton(tab, "EditLayoutButton", "EDIT LAYOUT", {-110, y, 260, 64}, screen, kEditor,
            "_OpenTouchLayout");
  addButton(tab, "ResetLayoutButton", "RESET LAYOUT", {170, y, 260, 64}, screen, kEditor,
            "_ResetTouchLayout");

  // A child of the whole panel rather than of the tab, so it covers the title and tab buttons too.
  eng::Object& layout = addPanel(panel, "TouchLayoutPanel", kBackground);
  editor.editorPanel = layout;
  // The HUD's readouts and buttons, faint, where they sit in play: what the buttons must not hide.
  auto ghost = [](eng::Image& image, eng::Vec2 anchor) { pin(image, anchor).color.a = 0.35f; };
  // Offsets run from the pinned corner: {0, 1} is the bottom left, so the bar's centre is 200 to
  // the right and 48 up.
  ghost(addPicture(layout, "HealthBar", "health_bar_back", {200, -48, 320, 26}), {0, 1});
  ghost(addPicture(layout, "HealthKit", "icon_health_kit", {-90, -150, 100, 100}), kBottomRight);
  ghost(addPicture(layout, "Grenades", "grenade_icon", {-210, -150, 100, 100}), kBottomRight);
  ghost(addPicture(layout, "Pause", "icon_pause", {-56, 56, 80, 80}), kTopRight);
  // A sample text, as is the kill count: neither label is handed to the editor.
  pin(addLabel(layout, "Ammo", "30 / 90", {-150, -48, 240, 56}, 40), kBottomRight).color.a = 0.35f;
  pin(addLabel(layout, "Kills", "0/2", {0, 36, 200, 50}, 36), kTop).color.a = 0.35f;
  constexpr const char* kSprites[] = {"touch_fire", "touch_fire",    "touch_aim",   "touch_reload",
                                      "touch_jump", "touch_grenade", "touch_switch"};
  constexpr const char* kNames[] = {"FireButton",        "LeftFireButton", "AimButton",
                                    "ReloadButton",      "JumpButton",     "GrenadeButton",
                                    "SwitchWeaponButton"};
  // kNames is read with the same index and needs as many entries. Both fire buttons share one
  // sprite, so only the names tell them apart.
  static_assert(std::size(kSprites) == controls::kTouchButtons);
  // Index b in editor.buttons is the touch button's number, so the order matters. All start
  // stacked at the centre; their real places are not set here.
  for (size_t b = 0; b < controls::kTouchButtons; ++b)
    editor.buttons.emplace_back(
        addPicture(layout, kNames[b], kSprites[b], {0, 0, 96, 96}).object());
  // Below the kill counter, clear of every button's usual place.
  addLabel(layout, "Hint", "DRAG A BUTTON TO MOVE IT", {0, -250, 700, 44}, 24);
  editor.selectedText = addLabel(layout, "SelectedText", "", {-60, -205, 300, 40}, 22);
  editor.sizeText = addLabel(layout, "SizeText", "", {120, -205, 80, 40}, 22);
  addButton(layout, "SmallerButton", "-", {-250, -140, 64, 64}, screen, kEditor,
            "_TouchButtonSmaller");
  addButton(layout, "LargerButton", "+", {-170, -140, 64, 64}, screen, kEditor,
            "_TouchButtonLarger");
  addButton(layout, "ResetButton", "RESET", {-30, -140, 180, 64}, screen, kEditor,
            "_ResetTouchLayout");
  mainAction(addButton(layout, "DoneButton", "DONE", {170, -140, 180, 64}, screen, kEditor,
                       "_CloseTouchLayout"))
      .back = true;
  layout.setActive(false);
}

}  // namespace

// The order matters: the controller must exist before the helpers fill its lists, the tabs before
// rows are put in them, and the two dialogs come last to lie over the tabs.
eng::ObjectRef buildOptionsPanel(eng::Object& canvas) {
  eng::Object& panel = addPanel(canvas, "optionsPanel", kBackground);
  const eng::ObjectRef screen = panel;
  auto& controller = panel.add<OptionsScreen>();
  controller.optionsPanel = panel;

  pin(addLabel(panel, "Title", "OPTIONS", {0, 52, 400, 70}, 40), kTop);
  addBackButton(panel, screen, kScreen, "_CloseOptions");
  for (int t = 0; t < static_cast<int>(Tab::Count); ++t) {
    // Six tabs fit across the narrowest window, 4:3.
    const float x = 154.0f * (static_cast<float>(t) - 2.5f);
    // Spacing 154 less width 148 leaves gaps of 6. The centres run from -385 to 385; the 2.5 is
    // half of six tabs less one, so it changes with their number.
    eng::Button& button = addButton(panel, std::string(kTabNames[t]) + "Button", kTabCaptions[t],
                                    {x, -230, 148, 64}, screen, kScreen, "_OptionTab", t);
    controller.tabButtons.emplace_back(button.object());
    eng::Object& tab = addGroup(panel, kTabNames[t]);
    controller.tabPanels.emplace_back(tab);
    tab.setActive(t == 0);
  }

  // Rows placed so far in each tab, so items of different tabs may be mixed in the table and each
  // tab still fills from the top without gaps.
  int rows[static_cast<size_t>(Tab::Count)] = {};
  for (const options::OptionItem& item : options::optionItems()) {
    const auto t = static_cast<size_t>(item.tab);
    // The count is used, then raised: a tab's third item sees 2 and lands at -150 + 132 = -18.
    addItemRow(*controller.tabPanels[t].get(), item, kFirstRow + kRowStep * rows[t]++, screen,
               controller);
  }
  addBindingsTab(*controller.tabPanels[static_cast<size_t>(Tab::Bindings)].get(), screen,
                 controller);
  addTouchLayout(panel, *controller.tabPanels[static_cast<size_t>(Tab::Touch)].get(), screen);
  addListenPanel(panel, controller);
  addConflictPanel(panel, screen, controller);
  panel.setActive(false);
  return screen;
}

}  // namespace scenes::menu
