#pragma once
// A question asked before a button's own handler runs: the button asks (_Ask with the question's
// id), YES runs the handler the question stands in front of, exactly as the button would have,
// and NO (or the way back) leaves everything as it was.
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace game {

class Confirmation : public eng::Behaviour<Confirmation> {
 public:
  static constexpr std::string_view kTypeName = "Confirmation";
  static void describe(eng::TypeBuilder<Confirmation>& t);

  // One question: what it asks, and the handler YES runs.
  struct Question {
    std::string id;
    std::string text;
    eng::ObjectRef target;
    std::string type;
    std::string handler;
  };

  // Set by the scene.
  std::vector<Question> questions;
  eng::ObjectRef panel;
  eng::ComponentRef<eng::Text> questionText;
  std::string asking;  // the id of the question on screen, empty when none

  void _Ask(const std::string& id);
  void _Yes();
  void _No();
};

}  // namespace game
