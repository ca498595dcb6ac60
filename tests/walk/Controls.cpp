// The layout's names in one place, for the walk's predictions, checks and steps alike.
#include "tests/walk/Controls.h"

namespace quorvane::ui::walk {

// Names the controls and answers questions about a name by exact comparison. The longer lists and
// the tab order are built from the shorter ones at start-up, in the order they stand here, so a
// list must stay below those it reads. An unlisted name is no line box, not read-only and has no
// length limit.
const QStringList kFilterBoxes = {"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",
                                  "Edit7",  "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12",
                                  "Edit13", "Edit14", "Edit15", "Edit20", "Edit21", "Edit22",
                                  "Edit23", "Edit24", "Edit25"};
const QStringList kOtherLineBoxes = {"Edit16", "Edit17", "Edit18", "Edit19",
                                     "Edit26", "Edit27", "Edit28"};
const QStringList kLineBoxes = kFilterBoxes + kOtherLineBoxes;
const QStringList kTextBoxes = kLineBoxes + QStringList{"Memo1"};
const QStringList kButtons = {"Button1", "Button2", "Button4"};

namespace {

// The filter row goes in whole between two fixed runs, 6 + 21 + 6 = 33 stops. Button3 is among
// them although kButtons leaves it out.
QStringList MakeTabOrder() {
  QStringList order = {"Edit26", "Edit27", "Edit19", "Memo1", "Button2", "Button3"};
  order += kFilterBoxes;
  order += QStringList{"Edit16", "Button1", "Edit17", "Edit18", "Edit28", "Button4"};
  return order;
}

}  // namespace

const QStringList kTabOrder = MakeTabOrder();

bool IsFilterBox(const QString& name) { return kFilterBoxes.contains(name); }
bool IsLineBox(const QString& name) { return kLineBoxes.contains(name); }
bool IsReadOnly(const QString& name) { return name == "Edit18" || name == "Edit28"; }
// Edit1 and Edit26 give 2; Edit16 gives -1, which Truncated takes as no cut.
int MaxLength(const QString& name) {
  return IsFilterBox(name) || name == "Edit26" || name == "Edit27" ? 2 : -1;
}

const QString kNothingEntered = QStringLiteral("没有输入号码进行处理!");
const QString kTooManyTickets = QStringLiteral("机选注数不能超过100000注!");
const QString kTicketTooLong = QStringLiteral("每注选号个数不能大于基本号码个数!");
const QString kTicketLongerThanSelection = QStringLiteral("每注选号个数不能大于选定号码个数!");
const QString kNoTicketsToFilter = QStringLiteral("机选结果中没有可筛选的号码!");

}  // namespace quorvane::ui::walk
