#pragma once

// The window's controls and the texts its boxes say, as the layout and the documented behaviour
// have them, written out here rather than read from the program so that the walk checks the
// window against what it should be.

#include <QString>
#include <QStringList>

namespace quorvane::ui::walk {

// The 21 boxes of the filter row, in order.
extern const QStringList kFilterBoxes;
// The other single-line boxes: the settings and the two lists (Edit18, Edit28).
extern const QStringList kOtherLineBoxes;
// Every single-line box.
extern const QStringList kLineBoxes;
// The single-line boxes and the output area (Memo1).
extern const QStringList kTextBoxes;
// The buttons the walk presses: the exit button closes the window, so it is not among them.
extern const QStringList kButtons;
// The order Tab goes through the controls.
extern const QStringList kTabOrder;

bool IsFilterBox(const QString& name);
bool IsLineBox(const QString& name);
bool IsReadOnly(const QString& name);
// The most characters the box takes; -1 for no limit.
int MaxLength(const QString& name);

extern const QString kNothingEntered;
extern const QString kTooManyTickets;
extern const QString kTicketTooLong;
extern const QString kTicketLongerThanSelection;
extern const QString kNoTicketsToFilter;

}  // namespace quorvane::ui::walk
