#pragma once
// The options screen, over the main menu's settings panel or the mission's pause panel: tabs of
// rows, each row stepping one setting through its choices (option_items.h), and the bindings tab,
// where each action's key or mouse button and its pad control are rebound by pressing the new
// one, a conflict with another action resolved by swapping or clearing. Every change takes effect
// at once and is kept for the next start (running_settings.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "game/controls/bindings.h"
#include "game/options/option_items.h"

namespace options {

class OptionsScreen : public eng::Behaviour<OptionsScreen> {
 public:
  static constexpr std::string_view kTypeName = "OptionsScreen";
  static void describe(eng::TypeBuilder<OptionsScreen>& t);

  // Actions on one page of the bindings tab.
  static constexpr int kBindingRows = 6;

  eng::ObjectRef optionsPanel;
  std::vector<eng::ObjectRef> tabPanels;   // by Tab
  std::vector<eng::ObjectRef> tabButtons;  // by Tab; the selected one is lit
  // One value label per option item, in optionItems() order.
  std::vector<eng::ComponentRef<eng::Text>> valueTexts;
  // The bindings page's rows: the action's name and its two bound inputs.
  std::vector<eng::ComponentRef<eng::Text>> actionTexts;
  std::vector<eng::ComponentRef<eng::Text>> keyTexts;
  std::vector<eng::ComponentRef<eng::Text>> padTexts;
  std::vector<eng::ObjectRef> bindingRows;
  eng::ComponentRef<eng::Text> pageText;
  eng::ObjectRef listenPanel;  // "press a key" while a binding waits for its input
  eng::ComponentRef<eng::Text> listenText;
  eng::ObjectRef conflictPanel;
  eng::ComponentRef<eng::Text> conflictText;

  int tab = 0;
  int bindingPage = 0;

  void onEnable() override;
  void onUpdate() override;

  void _OpenOptions();
  void _CloseOptions();
  void _OptionTab(int index);
  void _OptionLower(const std::string& id);
  void _OptionRaise(const std::string& id);
  void _BindingPage(int step);
  void _RebindKey(int row);
  void _RebindPad(int row);
  void _SwapBinding();
  void _ClearBinding();
  void _CancelBinding();
  void _ResetBindings();

  // Shows every tab's values as the running settings hold them.
  void Refresh();

 private:
  struct Waiting {
    controls::Action action;
    bool pad;
    long long since;                        // the frame it started in
    std::vector<controls::Input> heldThen;  // not taken for the new input on the next frame
    std::optional<controls::Input> found;   // taken, held back by a conflict
  };
  void startWaiting(int row, bool pad);
  std::optional<controls::Input> newInput(const Waiting& waiting) const;
  void bindFound(controls::BindingTable::OnConflict onConflict);
  void stopWaiting();
  void step(const std::string& id, int by);

  std::optional<Waiting> waiting_;
};

}  // namespace options
