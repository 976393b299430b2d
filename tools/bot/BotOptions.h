// BotOptions: how the bot plays — how many stages, how well it times the run's tap, where its
// report goes, how often it says what it does, and the moment at which a crash test wants the
// process killed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bot {

// The judgement the bot aims its take-off tap at; Human aims at Perfect with a person's hand
// (a normal error of 80 ms, and one press in five 150 to 300 ms early).
enum class Skill { Perfect, Great, Good, Human };

// "perfect", "great", "good", "human"; nothing for any other text.
std::optional<Skill> ParseSkill(std::string_view text);
// The judgement's name as the report writes it: "Perfect", "Great", "Good"; "Human" for Human.
const char* SkillName(Skill skill);

// A named moment of play: in the idle phase of a stage once its goal tank holds oil and an
// autosave has passed since, or in flight on that stage.
struct Moment {
  enum class Phase { Idle, Flight };
  int stage = 0;              // 1-based stage number
  Phase phase = Phase::Idle;  // where in the stage
};

// "2:idle" or "2:flight"; nothing for any other text.
std::optional<Moment> ParseMoment(std::string_view text);

struct BotOptions {
  int stages = 1;                      // stages to play (0: no limit)
  Skill skill = Skill::Perfect;        // the aimed judgement
  std::string reportPath;              // one JSON line per stage played; empty: no report
  double progressSeconds = 5.0;        // game seconds between two progress lines
  double stageGiveUpSeconds = 1800.0;  // a stage not cleared in this much game time is given up
  std::optional<Moment> killAt;        // crash tests: the moment the process is to be killed at
  std::uint64_t seed = 1;              // the run's seed: the Human skill's hand draws from it

  double stageGiveUpWallSeconds = 1800.0;  // and in this much real time (a card holds game time)
};

}  // namespace bot
