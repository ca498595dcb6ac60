#pragma once

// Texts a player types and pastes, tickets and values, drawn from the walk's seeded source: a
// change to any draw here changes every walk after it, and so every printed seed's steps.

#include <QString>

#include <random>

namespace quorvane::ui::walk {

using Random = std::mt19937_64;

// The walk's draws: a whole number of [low, high], a coin of chance p, an element of a list.
inline int Uniform(Random& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}
inline bool Chance(Random& random, double p) { return std::bernoulli_distribution(p)(random); }
template <typename List>
auto PickOne(Random& random, const List& list) {
  return list[Uniform(random, 0, static_cast<int>(list.size()) - 1)];
}

// A number as a player writes it: mostly small, sometimes padded, now and then extreme.
QString SmallNumber(Random& random, int low, int high);
// Texts that convert in surprising ways, or just fail to.
QString OddNumber(Random& random);
// Texts that are no number at all.
QString Junk(Random& random);
// 30 to 160 characters, mostly of one piece repeated.
QString LongText(Random& random);
// What a player types into `box`: what the box is for, mostly, and anything else now and then.
QString TypedText(Random& random, const QString& box);
// A value a player means for one of the settings.
QString SensibleSetting(Random& random, const QString& box);
// A ticket as it might be copied from anywhere: labelled or not, padded or not, with the
// separators people use, over one line or several.
QString TicketText(Random& random);
QString PastedNumber(Random& random);
QString PastedJunk(Random& random);
QString TextWithLineBreaks(Random& random);

}  // namespace quorvane::ui::walk
