#pragma once

// Pasted text, read as the filter boxes read it: numbers of one or two digits between blanks
// and separators, each line perhaps opening with a ticket label "03>", a header line of the
// output area ("33选6随机选号结果") counting as a label. A ticket (two numbers or more, or a
// label) fills the row when the boxes from the one it lands in can take it all, and is refused
// with a word saying how many they can take when not; one number and no label takes the box's
// place; nothing but blanks and separators is an ordinary paste; anything else is refused.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace quorvane::ui::walk {

struct PasteReading {
  enum class Kind { Ticket, Plain, Refused } kind = Kind::Refused;
  QStringList numbers;
};

// Full-width digits (U+FF10 to U+FF19) as the ordinary ones they stand for.
QString OrdinaryDigits(QString text);

PasteReading ReadPaste(const QString& pasted);

// Every way a line may end in a pasted text.
extern const QRegularExpression kLineBreak;

// What a single-line box keeps of a pasted text: its first line holding more than blanks (the
// space, the tab, the ideographic and the no-break space), or its first line when none does.
QString PastedLine(const QString& text);

// What a single-line box takes of a paste: its line as PastedLine has it, without the blanks
// around it when it is one number; and whether it is one.
std::pair<QString, bool> PastedBoxLine(const QString& text);

// What a box of one short number (at most `room` characters) does with a paste: takes the
// number, past blanks and the punctuation a sentence puts around it; refuses, saying why, digits
// that are no one number and a number longer than the box; takes a line without digits as it
// stands.
struct ShortPaste {
  std::optional<QString> number;
  std::optional<QString> refusal;
  QString line;
};

ShortPaste ReadShortPaste(const QString& text, int room);

// Told when a ticket does not fit the boxes left from where it goes.
QString OnlyFit(qsizetype room);

// What a box of at most `maxLength` characters (-1: any) keeps of a text put into it.
QString Truncated(const QString& text, int maxLength);

}  // namespace quorvane::ui::walk
