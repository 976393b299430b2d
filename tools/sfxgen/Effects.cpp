#include "tools/sfxgen/Effects.h"

#include <cmath>
#include <numbers>

#include "tools/sfxgen/Noise.h"
#include "tools/sfxgen/StateVariableFilter.h"
#include "tools/sfxgen/Voices.h"

namespace sfxgen {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A rising four-note chime (C6 E6 G6 C7) with a bright tail: something got better.
Signal GradeUp() {
  Signal s(1.2f);
  const float notes[] = {1046.5f, 1318.5f, 1568.0f, 2093.0f};
  for (int i = 0; i < 4; ++i) {
    const float decay = i == 3 ? 0.45f : 0.25f;
    s.Mix(Bell(notes[i], 1.0f, decay, {{1, 1}, {2, 0.3f}, {3, 0.1f}}), 0.085f * i,
          i == 3 ? 1.0f : 0.8f);
  }
  s.Mix(Bell(4186.0f, 0.6f, 0.2f, {{1, 1}}), 0.3f, 0.2f);
  s.FadeEdges(0.002f, 0.15f);
  s.Normalize(0.75f);
  return s;
}

// A soft, low plop: an item lands on a pile.
Signal Item1() {
  Signal s = Sweep(520.0f, 230.0f, 0.09f, 0.16f, 0.045f, 0, 0, 0.15f);
  s.Normalize(0.6f);
  return s;
}

// The same plop, brighter, for yellow oil.
Signal Item2() {
  Signal s = Sweep(720.0f, 330.0f, 0.08f, 0.16f, 0.04f, 0, 0, 0.2f);
  s.Normalize(0.6f);
  return s;
}

// A padded clunk with a metallic ping: the jetpack settles on the character's back.
Signal Item3() {
  Signal s(0.5f);
  s.Mix(Sweep(170.0f, 80.0f, 0.08f, 0.25f, 0.06f), 0.0f, 1.0f);
  s.Mix(Bell(1240.0f, 0.45f, 0.14f, {{1, 1}, {1.51f, 0.5f}, {2.76f, 0.25f}}), 0.02f, 0.45f);
  s.FadeEdges(0.002f, 0.08f);
  s.Normalize(0.7f);
  return s;
}

// Two rising bubbles: oil glugs into the jetpack.
Signal Item4() {
  Signal s(0.28f);
  s.Mix(Sweep(280.0f, 900.0f, 0.06f, 0.12f, 0.035f), 0.0f, 1.0f);
  s.Mix(Sweep(360.0f, 1150.0f, 0.05f, 0.12f, 0.03f), 0.1f, 0.8f);
  s.FadeEdges(0.002f, 0.03f);
  s.Normalize(0.6f);
  return s;
}

// Two light footfalls per half second, each a tap of filtered noise over a soft thump; the loop
// starts and ends in silence so it repeats without a seam.
Signal Footfalls() {
  Signal s(0.5f);
  for (int step = 0; step < 2; ++step) {
    const float at = 0.25f * step;
    s.Mix(NoiseBurst(11 + step, 0.12f, 1900.0f, 1.2f, 0.018f), at, 0.9f);
    s.Mix(Sweep(190.0f, 110.0f, 0.04f, 0.12f, 0.03f), at, step == 0 ? 0.7f : 0.6f);
  }
  s.FadeEdges(0.001f, 0.02f);
  s.Normalize(0.55f);
  return s;
}

// A springy boing: a pitch that shoots up with a wobble that settles.
Signal Jump() {
  Signal s = Sweep(210.0f, 680.0f, 0.22f, 0.42f, 0.16f, 16.0f, 0.06f, 0.25f);
  s.FadeEdges(0.004f, 0.06f);
  s.Normalize(0.7f);
  return s;
}

// Jet ignition: noise whose brightness and loudness rise, over a low rumble.
Signal Boost() {
  Signal s(0.95f);
  Noise noise(21);
  StateVariableFilter air(Signal::kRate);
  StateVariableFilter rumble(Signal::kRate);
  for (int i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / Signal::kRate;
    const float rise = std::min(t / 0.45f, 1.0f);
    const float cutoff = 300.0f * std::pow(10.0f, rise);  // 300 Hz to 3 kHz
    const float n = noise.Next();
    const float v = air.Process(n, cutoff, 0.9f).low * 0.8f + rumble.Process(n, 140.0f, 0.7f).low;
    s[i] = v * (0.25f + 0.75f * rise);
  }
  s.FadeEdges(0.03f, 0.12f);
  s.Normalize(0.7f);
  return s;
}

// The steady jet roar, played every 0.9 s on two channels in turn: it fades in and out so that
// each copy blends into the next.
Signal BoostFadeIn() {
  Signal s(1.2f);
  Noise noise(22);
  StateVariableFilter air(Signal::kRate);
  StateVariableFilter rumble(Signal::kRate);
  for (int i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / Signal::kRate;
    const float n = noise.Next();
    const float flutter = 1.0f + 0.08f * std::sin(kTwoPi * 7.0f * t);
    s[i] =
        (air.Process(n, 1500.0f, 0.6f).band * 1.4f + rumble.Process(n, 150.0f, 0.7f).low) * flutter;
  }
  s.FadeEdges(0.25f, 0.3f);
  s.Normalize(0.7f);
  return s;
}

// A soft gust: band-passed noise whose centre drifts while it swells and fades.
Signal Wind() {
  Signal s(1.5f);
  Noise noise(31);
  StateVariableFilter filter(Signal::kRate);
  for (int i = 0; i < s.size(); ++i) {
    const float t = static_cast<float>(i) / Signal::kRate;
    const float cutoff = 650.0f + 300.0f * std::sin(kTwoPi * 0.55f * t);
    const float swell = std::sin(std::numbers::pi_v<float> * t / 1.5f);
    s[i] = filter.Process(noise.Next(), cutoff, 2.2f).band * swell;
  }
  s.FadeEdges(0.05f, 0.2f);
  s.Normalize(0.6f);
  return s;
}

// A heavy, cushioned thud with a puff of dust: the character lands.
Signal Landing() {
  Signal s(0.6f);
  s.Mix(Sweep(120.0f, 42.0f, 0.15f, 0.55f, 0.13f), 0.0f, 1.0f);
  s.Mix(NoiseBurst(41, 0.3f, 380.0f, 0.8f, 0.05f), 0.0f, 1.2f);
  s.Mix(NoiseBurst(42, 0.45f, 3200.0f, 0.7f, 0.1f), 0.01f, 0.25f);
  s.FadeEdges(0.002f, 0.1f);
  s.Normalize(0.85f);
  return s;
}

// Two small coins touching: bright inharmonic partials, a high clink then a higher one.
Signal Coin() {
  Signal s(0.36f);
  s.Mix(Bell(2093.0f, 0.3f, 0.07f, {{1, 1}, {1.52f, 0.6f}, {2.37f, 0.35f}, {3.1f, 0.2f}}), 0.0f,
        0.9f);
  s.Mix(Bell(2637.0f, 0.28f, 0.08f, {{1, 1}, {1.52f, 0.55f}, {2.37f, 0.3f}}), 0.07f, 1.0f);
  s.FadeEdges(0.001f, 0.05f);
  s.Normalize(0.6f);
  return s;
}

// Party poppers: a burst of small pops, then glittering pings that thin out.
Signal Confetti() {
  Signal s(1.2f);
  Noise timing(51);
  for (int i = 0; i < 7; ++i) {
    const float at = 0.45f * timing.Unit() * timing.Unit() + 0.005f;
    s.Mix(NoiseBurst(60 + i, 0.08f, 2200.0f + 1800.0f * timing.Unit(), 1.5f, 0.012f), at,
          0.8f + 0.2f * timing.Unit());
  }
  for (int i = 0; i < 12; ++i) {
    const float at = 0.15f + 0.85f * timing.Unit();
    const float f = 3000.0f + 2200.0f * timing.Unit();
    s.Mix(Bell(f, 0.2f, 0.045f, {{1, 1}, {2.1f, 0.3f}}), at, 0.35f * (1.1f - at));
  }
  s.FadeEdges(0.002f, 0.15f);
  s.Normalize(0.75f);
  return s;
}

// A short wooden "tok": one contribution dropped into a shop.
Signal FactoryShop() {
  Signal s = Bell(880.0f, 0.2f, 0.045f, {{1, 1}, {3.98f, 0.25f}, {9.1f, 0.06f}});
  s.FadeEdges(0.002f, 0.04f);
  s.Normalize(0.6f);
  return s;
}

constexpr EffectRecipe kEffects[] = {
    {"se/factory_shop.wav", "a contribution at a contribution area", false, FactoryShop},
    {"se/grade_up.wav", "grade-up chime", false, GradeUp},
    {"se/kawaii_ashioto.wav", "running footfalls (looped)", true, Footfalls},
    {"se/kawaii_jump.wav", "jump boing", false, Jump},
    {"se/boosting.wav", "jet ignition", false, Boost},
    {"se/boosting_fadein.wav", "steady jet, repeated", false, BoostFadeIn},
    {"se/wind.wav", "gliding wind", false, Wind},
    {"se/special_powerup_57.wav", "landing thud", false, Landing},
    {"se/item1.wav", "item plop", false, Item1},
    {"se/item2.wav", "yellow oil plop", false, Item2},
    {"se/special_9.wav", "jetpack on the back", false, Item3},
    {"se/get_donuts.wav", "oil into the jetpack", false, Item4},
    {"se/coins_14.wav", "coin clink", false, Coin},
    {"se/confetti.wav", "confetti pops", false, Confetti},
};

}  // namespace

std::span<const EffectRecipe> Effects() {
  return kEffects;
}

}  // namespace sfxgen
