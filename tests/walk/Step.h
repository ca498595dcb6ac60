#pragma once

// A step of the window walk, and the text a failure prints it as: a step holds all that its
// action needs, so a printed list replays alike, also after the steps before it are dropped.

#include <QString>

#include <optional>
#include <vector>

namespace quorvane::ui::walk {

struct Step {
  QString action;
  QString target;    // a control, or empty
  QString how;       // the action's variant, or empty
  QString text;      // what is typed or pasted, or empty
  quint64 seed = 0;  // the program's random source is seeded from it for this step
};

// The text in double quotes, with what a terminal would not show plainly written as escapes.
QString Quote(const QString& text);

// A step as five fields, and steps as a list separated by "; ", as a failure prints them.
QString Encode(const Step& step);
QString Encode(const std::vector<Step>& steps);

// Reads what Encode wrote: steps separated by ';' (or line breaks), each of five fields. None
// when the text does not read so.
std::optional<std::vector<Step>> Decode(const QString& text);

// A text for a report: quoted, and cut in the middle when it is long.
QString Show(const QString& text);

}  // namespace quorvane::ui::walk
