/*
 * Turns option text into a skill or a moment, giving nullopt for anything not matched exactly, and
 * names skills for output; those names are capitalised, so ParseSkill does not take them back.
 */
#include "tools/bot/BotOptions.h"

#include <charconv>

namespace bot {

std::optional<Skill> ParseSkill(std::string_view text) {
  if (text == "perfect") return Skill::Perfect;
  if (text == "great") return Skill::Great;
  if (text == "good") return Skill::Good;
  if (text == "human") return Skill::Human;
  return std::nullopt;
}

const char* SkillName(Skill skill) {
  switch (skill) {
    case Skill::Perfect:
      return "Perfect";
    case Skill::Great:
      return "Great";
    case Skill::Good:
      return "Good";
    case Skill::Human:
      return "Human";
  }
  return "Perfect";
}

std::optional<Moment> ParseMoment(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  Moment m;
  const std::string_view number = text.substr(0, colon);
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), m.stage);
  // The number must fill all the text before the colon: "3:idle" gives stage 3, while "3x:idle",
  // ":idle", "0:idle" and a number too big for the field are refused.
  if (error != std::errc() || end != number.data() + number.size() || m.stage < 1)
    return std::nullopt;
  const std::string_view phase = text.substr(colon + 1);
  if (phase == "idle")
    m.phase = Moment::Phase::Idle;
  else if (phase == "flight")
    m.phase = Moment::Phase::Flight;
  else
    return std::nullopt;
  return m;
}

}  // namespace bot
