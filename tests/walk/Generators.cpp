// The texts and values a step carries are drawn when it is chosen and printed with it, so a
// replay needs none of these draws again.
#include "tests/walk/Generators.h"

#include <QStringList>

#include "tests/walk/Controls.h"
#include "tests/walk/PoolModel.h"

namespace quorvane::ui::walk {

// Draws texts from one seeded source, which each function hands on to the smaller ones it calls.
// Small numbers lie under typed values, settings and tickets, while fixed lists and long runs
// supply the unusual input. The order of draws is part of the result, so swapping two conditions
// or adding a list entry shifts what follows. Between calls nothing changes but the source's
// state.
QString SmallNumber(Random& random, int low, int high) {
  const int value = Uniform(random, low, high);
  // The coin comes first, so it is tossed even for a value that padding would not alter. 7 becomes
  // "07" or "7"; -1 and 12 stay as they are.
  return Chance(random, 0.3) && value >= 0 && value < 10 ? testing::Token(value)
                                                         : QString::number(value);
}

QString OddNumber(Random& random) {
  // Several entries sit on either side of a limit: Convert takes 2147483647 and refuses
  // 2147483648, takes "-$80000000" and refuses "$80000000". 100000 and 100001 straddle the ticket
  // limit in kTooManyTickets.
  static const QStringList texts = {
      "1520",       "1000",       "0",           "00",          "99999",        "100000", "100001",
      "2147483647", "2147483648", "-2147483648", "-2147483649", "000000000012", "+5",     " 7",
      "7 ",         "  12",       "-0",          "+-1",         "--1",          "$1F",    "0x1f",
      "x1F",        "$F",         "X0a",         "-$A",         "+0X7",         "$",      "0x",
      "$G",         "0x-1",       "$7FFFFFFF",   "$80000000",   "-$80000000",   "$ 1",    "1 2"};
  return PickOne(random, texts);
}

QString Junk(Random& random) {
  // Convert refuses the full-width "３３", though OrdinaryDigits turns it into 33 in a paste. A
  // plain blank counts as 33 in the basic count, but the ideographic one does not.
  static const QStringList texts = {"ab",  "x",      "abc",  "O1",       "l2",   "1.5", "1e3",
                                    "1,5", "五",     "十二", "你好世界", "３３", "，",  "🎲",
                                    "é",   "\u3000", " ",    "  ",       "a b",  "-",   "+"};
  return PickOne(random, texts);
}

QString LongText(Random& random) {
  static const QStringList pieces = {"123456789 ", "9", "07 ", "号码", "ab", "0", " "};
  QString text;
  const QString piece = PickOne(random, pieces);
  const int length = Uniform(random, 30, 160);
  // The last piece goes in whole, so the text can pass the drawn length: 159 characters plus a
  // piece of ten make 169.
  while (text.size() < length)
    text += Chance(random, 0.8) ? piece : PickOne(random, pieces);
  return text;
}

QString TypedText(Random& random, const QString& box) {
  // One roll settles the kind of text: 60 in 100 suit the box, 15 are odd numbers, 15 junk, 5
  // empty and 5 long.
  const int roll = Uniform(random, 0, 99);
  if (roll < 60) {
    if (IsFilterBox(box)) return SmallNumber(random, 1, 36);
    if (box == "Edit26") return SmallNumber(random, 1, 40);
    if (box == "Edit27") return SmallNumber(random, 0, 8);
    if (box == "Edit19") return SmallNumber(random, -1, 12);
    if (box == "Edit16")
      return Chance(random, 0.3) ? QStringLiteral("1520") : SmallNumber(random, -2, 3000);
    if (box == "Edit17") return SmallNumber(random, -1, 6);
    return SmallNumber(random, 0, 99);
  }
  if (roll < 75) return OddNumber(random);
  if (roll < 90) {
    return Junk(random);
  }
  if (roll < 95) return {};
  return LongText(random);
}

QString SensibleSetting(Random& random, const QString& box) {
  if (box == "Edit16")
    return Chance(random, 0.4) ? QStringLiteral("1520") : SmallNumber(random, 0, 3000);
  if (box == "Edit17") return SmallNumber(random, 0, 4);
  if (box == "Edit19") return SmallNumber(random, 0, 10);
  if (box == "Edit26") return SmallNumber(random, 6, 40);
  return SmallNumber(random, 1, 7);
}

QString TicketText(Random& random) {
  // The single blank is listed twice to double its chance, to 2 in 10.
  static const QStringList separators = {" ",  " ",  ", ", ",",  ";",
                                         "、", "，", "\t", "  ", "\u3000"};
  const QString separator = PickOne(random, separators);
  const int lines = Chance(random, 0.2) ? Uniform(random, 2, 3) : 1;
  const QString lineBreak = Chance(random, 0.5) ? QStringLiteral("\n") : QStringLiteral("\r\n");
  QStringList out;
  for (int line = 1; line <= lines; ++line) {
    QStringList numbers;
    // A one-line ticket has at least two numbers, since ReadPaste takes a lone unlabelled number
    // as plain. The rare upper bound of 25 can exceed the 21 filter boxes.
    const int count = Uniform(random, lines > 1 ? 1 : 2, Chance(random, 0.1) ? 25 : 7);
    for (int i = 0; i < count; ++i)
      numbers << SmallNumber(random, 1, 36);
    const bool labelled = Chance(random, 0.5);
    // Now and then a second zone, as 双色球 and 大乐透 tickets are written.
    QString back;
    if (Chance(random, 0.15)) {
      back = PickOne(random, QStringList{" + ", "+", " ＋ "}) + SmallNumber(random, 1, 16);
      if (Chance(random, 0.3)) back += separator + SmallNumber(random, 1, 16);
    }
    // With a blank as separator, a labelled line may read "01> 07 12 + 05".
    out << (labelled ? testing::Token(line) + QStringLiteral("> ") : QString()) +
               numbers.join(separator) + back;
  }
  // After a closing break ReadPaste sees one more, empty line, which it accepts and which adds no
  // number.
  return out.join(lineBreak) + (Chance(random, 0.2) ? lineBreak : QString());
}

QString PastedNumber(Random& random) {
  static const QStringList texts = {"7", "07", "33", " 5", "5 ", "99", "0", "00", "12"};
  return Chance(random, 0.5) ? PickOne(random, texts) : QString::number(Uniform(random, 1, 40));
}

QString PastedJunk(Random& random) {
  static const QStringList texts = {"-3",    "+4",   "$1F",    "0x1f", "x1F", "123",
                                    "hello", "你好", "05 123", "12a",  "03>", "1.5"};
  // Ten characters repeated 7 to 800 times give 70 to 8000, far beyond what LongText reaches.
  if (Chance(random, 0.05)) return QStringLiteral("123456789 ").repeated(Uniform(random, 7, 800));
  return Chance(random, 0.7) ? PickOne(random, texts) : LongText(random);
}

QString TextWithLineBreaks(Random& random) {
  // PastedLine keeps the first line that is not blank: "\n7" gives "7", "2\n3" gives "2", and "\n
  // \n" gives an empty line.
  static const QStringList texts = {"1520\n",    "7\n",     "\n7",    "\r\n05",
                                    "  \n 12\n", "07 08\n", "ab\ncd", "05\r\n06\r\n",
                                    "\n \n",     "33\r",    "2\n3",   "1000\r\n"};
  return PickOne(random, texts);
}

}  // namespace quorvane::ui::walk
