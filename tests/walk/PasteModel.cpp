// Pasted text read as the documented boxes read it, with no code shared with the program's own
// reading, so that the two can disagree and the walk tell.
#include "tests/walk/PasteModel.h"

#include "tests/walk/PoolModel.h"

namespace quorvane::ui::walk {

using testing::Convert;

QString OrdinaryDigits(QString text) {
  for (QChar& c : text) {
    if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19) c = QChar(u'0' + (c.unicode() - 0xFF10));
  }
  return text;
}

PasteReading ReadPaste(const QString& pasted) {
  const QString text = OrdinaryDigits(pasted);
  static const QString separators = QStringLiteral("[ \\t\\r,;\\x{3000}、，；\\x{00A0}]");
  // A line's numbers, perhaps with a second zone after a "+" that has numbers on both sides.
  static const QString number = "[0-9]{1,2}(?=" + separators + "|$)";
  static const QString frontNumber = "[0-9]{1,2}(?=" + separators + "|[+＋]|$)";
  static const QRegularExpression line("^" + separators + "*(?:[0-9]+>)?(?:(?:" + separators + "*" +
                                       frontNumber + ")+" + separators + "*[+＋](?:" + separators +
                                       "*" + number + ")+|(?:" + separators + "*" + number + ")*)" +
                                       separators + "*$");
  static const QRegularExpression zoneMark(QStringLiteral("[+＋]"));
  static const QRegularExpression label("^" + separators + "*[0-9]+>");
  static const QRegularExpression digits("[0-9]+");
  static const QRegularExpression header(
      QStringLiteral("(?:随机选号结果|^选定号码[0-9]+选[0-9]+旋转矩阵中[0-9]+保[0-9]+共[0-9]+注)") +
      separators + "*$");
  QStringList numbers;
  bool labelled = false;
  bool zoned = false;
  // An official result's words: the first zone's at the start, the second zone's as its mark.
  static const QRegularExpression frontWord(
      "^(" + separators + "*)(?:开奖号码|基本号码|基本号|红球号码|红球|前区号码|前区)[:：]?");
  static const QRegularExpression zoneWord(
      QStringLiteral("(?:蓝球号码|蓝球|后区号码|后区|特别号码|特别号)[:：]?"));
  for (QString part : text.split(QLatin1Char('\n'))) {
    if (header.match(part).hasMatch()) {
      labelled = true;
      continue;
    }
    if (frontWord.match(part).hasMatch()) {
      part.replace(frontWord, QStringLiteral("\\1 "));
      if (!digits.match(part).hasMatch()) return {PasteReading::Kind::Refused, {}};
    }
    part.replace(zoneWord, QStringLiteral("+"));
    if (!line.match(part).hasMatch()) return {PasteReading::Kind::Refused, {}};
    if (const auto found = label.match(part); found.hasMatch()) {
      labelled = true;
      part.remove(0, found.capturedLength());
    }
    // Only the first zone goes into the row; a second zone makes the line a ticket.
    if (const qsizetype mark = part.indexOf(zoneMark); mark >= 0) {
      part.truncate(mark);
      zoned = true;
    }
    for (auto it = digits.globalMatch(part); it.hasNext();)
      numbers << it.next().captured();
  }
  if (!labelled && !zoned && numbers.size() <= 1) return {PasteReading::Kind::Plain, numbers};
  if (numbers.isEmpty()) return {PasteReading::Kind::Refused, {}};
  return {PasteReading::Kind::Ticket, numbers};
}

const QRegularExpression kLineBreak(
    QStringLiteral("\\r\\n|[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]"));

QString PastedLine(const QString& text) {
  static const QRegularExpression blank(QStringLiteral("^[ \\t\\x{3000}\\x{00A0}]*$"));
  const QStringList lines = text.split(kLineBreak);
  for (const QString& line : lines) {
    if (!blank.match(line).hasMatch()) return line;
  }
  return lines.first();
}

std::pair<QString, bool> PastedBoxLine(const QString& text) {
  static const QRegularExpression blanks(
      QStringLiteral("^[ \\t\\x{3000}\\x{00A0}]+|[ \\t\\x{3000}\\x{00A0}]+$"));
  const QString line = OrdinaryDigits(PastedLine(text));
  QString trimmed = line;
  trimmed.remove(blanks);
  if (Convert(trimmed)) return {trimmed, true};
  return {line, false};
}

ShortPaste ReadShortPaste(const QString& text, int room) {
  static const QRegularExpression around(
      QStringLiteral("^[ \\t\\x{3000}\\x{00A0},.;:!?，。、；：！？．]+|"
                     "[ \\t\\x{3000}\\x{00A0},.;:!?，。、；：！？．]+$"));
  static const QRegularExpression digit(QStringLiteral("[0-9]"));
  const QString line = OrdinaryDigits(PastedLine(text));
  QString trimmed = line;
  trimmed.remove(around);
  const QString shown = QStringLiteral("“%1”").arg(trimmed);
  if (Convert(trimmed)) {
    if (trimmed.size() <= room) return {trimmed, std::nullopt, line};
    return {std::nullopt, shown + QStringLiteral("超过%1位，没有粘贴!").arg(room), line};
  }
  if (line.contains(digit))
    return {std::nullopt, shown + QStringLiteral("不是一个数，没有粘贴!"), line};
  return {std::nullopt, std::nullopt, line};
}

QString OnlyFit(qsizetype room) { return QStringLiteral("只能填入%1个号码!").arg(room); }

QString Truncated(const QString& text, int maxLength) {
  if (maxLength < 0 || text.size() <= maxLength) return text;
  QString kept = text.left(maxLength);
  // A character of two UTF-16 units that does not fit is dropped whole.
  if (kept.back().isHighSurrogate()) kept.chop(1);
  return kept;
}

}  // namespace quorvane::ui::walk
