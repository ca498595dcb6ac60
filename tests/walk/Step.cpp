// Steps written out and read back: a failure's replay line must give back the very steps that
// failed, whatever characters their texts hold.
#include "tests/walk/Step.h"

#include <QStringList>

namespace quorvane::ui::walk {

QString Quote(const QString& text) {
  QString quoted = QStringLiteral("\"");
  for (const QChar c : text) {
    switch (c.unicode()) {
      case u'\\':
        quoted += QStringLiteral("\\\\");
        break;
      case u'"':
        quoted += QStringLiteral("\\\"");
        break;
      case u'\'':
        quoted += QStringLiteral("\\'");
        break;
      case u'\n':
        quoted += QStringLiteral("\\n");
        break;
      case u'\r':
        quoted += QStringLiteral("\\r");
        break;
      case u'\t':
        quoted += QStringLiteral("\\t");
        break;
      default:
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0) || c.isSurrogate() ||
            c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph) {
          quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
          quoted += c;
        }
    }
  }
  return quoted + QLatin1Char('"');
}

// Decode splits on spaces, so an empty target or how would vanish and leave four fields; the dash
// holds its place. The text is quoted and counts as a field even when empty. Example: type Edit26
// - "7" 5.
QString Encode(const Step& step) {
  const auto field = [](const QString& value) {
    return value.isEmpty() ? QStringLiteral("-") : value;
  };
  return QStringLiteral("%1 %2 %3 %4 %5")
      .arg(step.action, field(step.target), field(step.how), Quote(step.text))
      .arg(step.seed);
}

QString Encode(const std::vector<Step>& steps) {
  QStringList encoded;
  for (const Step& step : steps)
    encoded << Encode(step);
  return encoded.join(QStringLiteral("; "));
}
namespace {

// Reads the quoted text that starts at text[at] (a '"'), undoing Quote; `at` ends on the
// closing quote. None when the text ends first.
std::optional<QString> ReadQuoted(const QString& text, qsizetype& at) {
  QString quoted;
  for (++at; at < text.size() && text[at] != u'"'; ++at) {
    if (text[at] != u'\\' || at + 1 >= text.size()) {
      quoted += text[at];
      continue;
    }
    const QChar escaped = text[++at];
    if (escaped == u'n') {
      quoted += u'\n';
    } else if (escaped == u'r') {
      quoted += u'\r';
    } else if (escaped == u't') {
      quoted += u'\t';
    } else if (escaped == u'u') {
      // A surrogate pair comes back as two units appended in turn. `at` is left on the last digit,
      // since the loop's own ++at steps past it.
      quoted += QChar(text.mid(at + 1, 4).toUShort(nullptr, 16));
      at += 4;
    } else {
      quoted += escaped;
    }
  }
  if (at >= text.size()) return std::nullopt;
  return quoted;
}

}  // namespace

std::optional<std::vector<Step>> Decode(const QString& text) {
  std::vector<Step> steps;
  QStringList fields;
  QString field;
  bool inField = false;
  const auto endField = [&] {
    if (inField) fields << field;
    field.clear();
    inField = false;
  };
  const auto endStep = [&]() -> bool {
    endField();
    // An empty step is skipped, so a trailing ';' or a blank line is accepted.
    if (fields.isEmpty()) return true;
    if (fields.size() != 5) return false;
    const auto dash = [](const QString& value) { return value == "-" ? QString() : value; };
    bool ok = false;
    // The text does not go through dash, so a typed "-" survives. A seed that does not parse still
    // pushes its step, but the false returned below makes Decode drop the whole list.
    steps.push_back(
        {fields[0], dash(fields[1]), dash(fields[2]), fields[3], fields[4].toULongLong(&ok)});
    fields.clear();
    return ok;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'"') {
      // A ';' or space inside the quotes is consumed here, and i ends on the closing quote.
      const auto quoted = ReadQuoted(text, i);
      if (!quoted) return std::nullopt;
      fields << *quoted;
    } else if (c == u';' || c == u'\n') {
      if (!endStep()) return std::nullopt;
    } else if (c.isSpace()) {
      endField();
    } else {
      field += c;
      inField = true;
    }
  }
  if (!endStep()) return std::nullopt;
  return steps;
}

// Lengths count UTF-16 units before quoting: 201 units become 90 + 3 + 90 = 183, which escapes can
// lengthen again.
QString Show(const QString& text) {
  return text.size() > 200 ? Quote(text.left(90) + QStringLiteral(" … ") + text.right(90))
                           : Quote(text);
}

}  // namespace quorvane::ui::walk
