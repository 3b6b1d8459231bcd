/*
 * Checks the parts of the engine that authored data reaches by name: typed fields read and written
 * through TypeInfo, and Button bindings that find a component and its handler from strings. Two
 * shorter tests cover the range of Image's fill and how Transform combines a parent's place and
 * turn with a child's. The handler tests set up bindings first, press the button, and then compare
 * both the calls received and the last line of the engine's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "probe.h"

using test::Probe;

namespace {

TEST(Inspector, FieldsReadAndWriteByName) {
  eng::Engine engine;
  eng::Object& o = engine.createObject("o");
  eng::Object& other = engine.createObject("other");
  Probe& p = o.add<Probe>();
  p.target = other;
  // The order matters: the list is read back by index, and index 1 has to give o.
  p.list = {other, o};
  const eng::TypeInfo& type = p.type();
  EXPECT_EQ(type.name, "Probe");

  EXPECT_TRUE(type.field("count")->set(p, eng::Value(5)));
  EXPECT_TRUE(type.field("speed")->set(p, eng::Value(2)));  // an int is a fine float
  EXPECT_TRUE(type.field("label")->set(p, eng::Value(std::string("x"))));
  // Text does not convert to a flag. The refusal comes back as false from set(), where the int
  // given to the float field was accepted.
  EXPECT_FALSE(type.field("flag")->set(p, eng::Value(std::string("yes"))));
  EXPECT_EQ(p.count, 5);
  EXPECT_EQ(p.speed, 2.0f);
  EXPECT_EQ(std::get<std::string>(type.field("label")->get(p)), "x");
  EXPECT_EQ(std::get<eng::ObjectRef>(type.field("target")->get(p)).get(), &other);

  const eng::FieldInfo* list = type.field("list");
  ASSERT_TRUE(list->isList);
  EXPECT_EQ(list->count(p), 2u);
  EXPECT_EQ(std::get<eng::ObjectRef>(list->getAt(p, 1)).get(), &o);
  EXPECT_EQ(type.field("missing"), nullptr);
}

TEST(Inspector, ButtonsCallHandlersByNameWithTheirAuthoredArgument) {
  std::vector<std::string> events;
  eng::Engine engine;
  eng::Object& target = engine.createObject("target");
  target.add<Probe>(&events, "t");
  eng::Object& buttonObject = engine.createObject("button");
  auto& button = buttonObject.add<eng::Button>();
  button.bind(target, "Probe", "_Take", 4).bind(target, "Probe", "_Ping").bind(target, "Probe", "Missing");
  // Adding the Probe has already logged its waking, so the list is emptied to leave only what the
  // button causes.
  events.clear();

  button.press();
  EXPECT_EQ(events, (std::vector<std::string>{"t:take 4", "t:ping"}));
  EXPECT_EQ(engine.log().all().back(), "button button: no handler Probe.Missing");

  events.clear();
  buttonObject.setActive(false);
  button.press();
  EXPECT_TRUE(events.empty()) << "a hidden button cannot be tapped";
}

// A name may carry a number form and a text form; each binding reaches the form its argument
// fits, and a lone form takes whatever argument it is given, as before.
class TwoForms : public eng::Behaviour<TwoForms> {
 public:
  static constexpr std::string_view kTypeName = "TwoForms";
  static void describe(eng::TypeBuilder<TwoForms>& t) {
    // The casts choose between the two overloads; a plain &TwoForms::_Pick would be ambiguous and
    // would not compile.
    t.handler("_Pick", static_cast<void (TwoForms::*)(const std::string&)>(&TwoForms::_Pick))
        .handler("_Pick", static_cast<void (TwoForms::*)(int)>(&TwoForms::_Pick))
        .handler("_Only", &TwoForms::_Only);
  }
  std::vector<std::string> calls;
  void _Pick(const std::string& name) { calls.push_back("name " + name); }
  void _Pick(int number) { calls.push_back("number " + std::to_string(number)); }
  void _Only(int number) { calls.push_back("only " + std::to_string(number)); }
};

TEST(Inspector, HandlersOfOneNameAreToldApartByTheKindOfTheirArgument) {
  eng::Engine engine;
  eng::Object& target = engine.createObject("target");
  TwoForms& forms = target.add<TwoForms>();
  const eng::TypeInfo& type = forms.type();
  EXPECT_EQ(type.handler("_Pick", eng::ArgumentKind::Int)->argument, eng::ArgumentKind::Int);
  EXPECT_EQ(type.handler("_Pick", eng::ArgumentKind::Text)->argument, eng::ArgumentKind::Text);
  // With two forms to choose from and no argument to go by, the lookup gives null and does not
  // pick one. A lone form is returned even for an argument of another kind, unless exactHandler()
  // is asked.
  EXPECT_EQ(type.handler("_Pick", eng::ArgumentKind::None), nullptr);
  EXPECT_EQ(type.handler("_Only", eng::ArgumentKind::Text)->argument, eng::ArgumentKind::Int);
  EXPECT_EQ(type.exactHandler("_Only", eng::ArgumentKind::Text), nullptr);

  auto& button = engine.createObject("button").add<eng::Button>();
  button.bind(target, "TwoForms", "_Pick", std::string("M4"))
      .bind(target, "TwoForms", "_Pick", 3)
      .bind(target, "TwoForms", "_Pick")
      .bind(target, "TwoForms", "_Only");
  // The bindings run in the order they were made. The third has no argument and fits neither form
  // of _Pick, so it is logged, and the fourth still runs, with 0 in place of the number it lacks.
  button.press();
  EXPECT_EQ(forms.calls, (std::vector<std::string>{"name M4", "number 3", "only 0"}));
  EXPECT_EQ(engine.log().all().back(), "button button: no handler TwoForms._Pick");
}

TEST(Inspector, ImageFillStaysWithinZeroAndOne) {
  eng::Engine engine;
  auto& image = engine.createObject("bar").add<eng::Image>();
  // The first element names std::pair so that the type of the list can be deduced. All the values
  // are exact in binary, so comparing floats with EXPECT_EQ holds.
  for (auto [in, out] : {std::pair{-0.5f, 0.0f}, {0.25f, 0.25f}, {1.5f, 1.0f}}) {
    image.setFillAmount(in);
    EXPECT_EQ(image.fillAmount(), out);
  }
}

TEST(Inspector, TransformsComposeThroughParents) {
  eng::Engine engine;
  eng::Object& body = engine.createObject("body");
  eng::Object& head = engine.createObject("head", &body);
  body.transform().setPosition({10, 0, 0});
  // A yaw of 90 degrees turns the body's +z to the world's +x, so the head's local (0, 0, 2) lands
  // at x = 10 + 2 = 12 and z = 0.
  body.transform().setEulerAngles({0, 90, 0});
  head.transform().setLocalPosition({0, 0, 2});  // two ahead of the body
  eng::Vec3 p = head.transform().position();
  EXPECT_NEAR(p.x, 12, 1e-4);
  EXPECT_NEAR(p.z, 0, 1e-4);
  // Given in world space, this is (0, 5, 0) from the body at (10, 0, 0). A yaw leaves height
  // alone, so the local y is 5 as well.
  head.transform().setPosition({10, 5, 0});
  EXPECT_NEAR(head.transform().localPosition().y, 5, 1e-4);

  eng::Object& eye = engine.createObject("eye");
  // The eye stands at the origin, so the point is also the direction. Its length is 1.4142, which
  // makes the unit forward (0, -0.7071, 0.7071), 45 degrees below level.
  eye.transform().lookAt({0, -1, 1});
  eng::Vec3 f = eye.transform().forward();
  EXPECT_NEAR(f.y, -0.7071, 1e-3);
  EXPECT_NEAR(f.z, 0.7071, 1e-3);
  EXPECT_NEAR(eye.transform().eulerAngles().x, 45, 1e-3) << "positive pitch looks down";
}

}  // namespace
