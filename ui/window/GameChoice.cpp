/*
 * Keeps the player's chosen game by name in an INI file in the directory of RoundKeeper's file,
 * and offers the games as a checkable submenu. Played settles which game applies to the current
 * range and numbers per ticket. AddMenu calls it first, so the check mark and the closing rules
 * line show the settled game. Choosing an entry only stores its name, for a later call of Played
 * to read.
 */
#include "ui/window/GameChoice.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "core/numbers/NumberText.h"
#include "ui/widgets/MenuEntries.h"
#include "ui/window/RoundKeeper.h"

namespace quorvane::ui {

namespace {

const QString kKey = QStringLiteral("game");

// A box's number, or 0 when it holds none: no game fits it then.
std::int32_t BoxNumber(const std::string& text) {
  try {
    return ParseInteger(text);
  } catch (const ConversionError&) {
    return 0;
  }
}

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "双色球（红球33选6 + 蓝球16选1）", "七乐彩（基本号30选7，另开特别号）", "自定义".
QString EntryText(const Game& game) {
  if (!game.HasTiers()) return FromView(game.name);
  QString text = FromView(game.name) + QStringLiteral("（") + FromView(game.frontName) +
                 QString::number(game.front.last) + QStringLiteral("选") +
                 QString::number(game.front.count);
  if (game.HasBack()) {
    text += QStringLiteral(" + ") + FromView(game.backName) + QString::number(game.back.last) +
            QStringLiteral("选") + QString::number(game.back.count);
  } else if (game.special) {
    text += QStringLiteral("，另开") + FromView(game.specialName);
  }
  return text + QStringLiteral("）");
}

}  // namespace

QString GameChoice::FilePath() {
  return QFileInfo(RoundKeeper::FilePath()).dir().filePath(QStringLiteral("settings.ini"));
}

QString GameChoice::Stored() {
  return QSettings(FilePath(), QSettings::IniFormat).value(kKey).toString();
}

std::string GameChoice::Chosen() { return Stored().toStdString(); }

void GameChoice::Store(const QString& name) {
  QSettings settings(FilePath(), QSettings::IniFormat);
  // Removing the key makes Stored return an empty string again, the same as before any choice.
  if (name.isEmpty()) {
    settings.remove(kKey);
  } else {
    settings.setValue(kKey, name);
  }
}

// This is more than a query: a stored name that does not fit the two boxes is erased from the
// settings. The local copy still holds that name, so the fit is tested again to pass an empty one
// on.
const Game& GameChoice::Played(const std::string& range, const std::string& perTicket) {
  const std::string chosen = Stored().toStdString();
  const std::int32_t basicCount = BoxNumber(range);
  const std::int32_t length = BoxNumber(perTicket);
  if (!ChoiceFits(chosen, basicCount, length)) Store({});
  return PlayedGame(ChoiceFits(chosen, basicCount, length) ? chosen : "", basicCount, length);
}

void GameChoice::AddMenu(MenuEntries& entries, const std::string& range,
                         const std::string& perTicket) {
  const Game& played = Played(range, perTicket);
  QMenu& menu = entries.AddMenu("game-menu", QStringLiteral("玩法"));
  auto* group = new QActionGroup(&menu);
  for (const Game& game : AllGames()) {
    QAction* entry = menu.addAction(EntryText(game));
    entry->setObjectName(QStringLiteral("game-") + QString::number(static_cast<int>(game.id)));
    entry->setCheckable(true);
    // The comparison is by address, so Played has to return an element of AllGames() itself; an
    // equal copy would leave no entry checked.
    entry->setChecked(&game == &played);
    entry->setEnabled(GameFits(game, BoxNumber(range), BoxNumber(perTicket)));
    group->addAction(entry);
    QObject::connect(entry, &QAction::triggered, &menu,
                     [name = FromView(game.name)] { Store(name); });
  }
  // A game without tiers has no rules line, so the menu ends with the entries.
  if (!played.HasTiers()) return;
  menu.addSeparator();
  QAction* source = menu.addAction(QStringLiteral("奖级据《") + FromView(played.source.name) +
                                   QStringLiteral("》（") + FromView(played.source.date) +
                                   QStringLiteral("），") + FromView(kOfficialNotice));
  source->setObjectName(QStringLiteral("game-rules"));
  source->setEnabled(false);
}

}  // namespace quorvane::ui
