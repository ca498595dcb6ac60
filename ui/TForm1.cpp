#include "TForm1.h"

#include <QApplication>

#include <algorithm>

#include "Application.h"
#include "Button.h"
#include "Edit.h"
#include "Memo.h"
#include "MessageBoxes.h"
#include "PasteGuard.h"
#include "RandomSource.h"
#include "TicketPaste.h"

namespace quorvane::ui {

namespace {

// The window's frame is set before its controls are built into it.
QWidget& Framed(QWidget& form) {
  form.setObjectName(QStringLiteral("Form1"));
  form.setWindowTitle(kFormCaption);
  // A fixed single border: system menu, minimise and close, nothing to maximise or resize.
  form.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  form.setFixedSize(kClientWidth, kClientHeight);
  return form;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), controls_(BuildControls(Framed(*this))) {
  Bind(controls_.Button1, &QPushButton::clicked, &TForm1::Button1Click);
  Bind(controls_.Button2, &QPushButton::clicked, &TForm1::Button2Click);
  Bind(controls_.Button3, &QPushButton::clicked, &TForm1::Button3Click);
  Bind(controls_.Button4, &QPushButton::clicked, &TForm1::Button4Click);
  Bind(controls_.Edit26, &Edit::exited, &TForm1::Edit26Exit);
  // Every single-line box takes one line of a paste; the filter row reads whole tickets.
  for (Edit* box : findChildren<Edit*>()) {
    const auto position = static_cast<int>(std::ranges::find(controls_.filterBoxes, box) -
                                           controls_.filterBoxes.begin());
    if (position == kFilterEntries) {
      PasteGuard::Install(*box);
      continue;
    }
    PasteGuard::Install(*box, [this, position](const QString& text) {
      failures_.Run([&] { FilterBoxPaste(position, text); });
    });
  }

  controls_.Edit26->setFocus(Qt::OtherFocusReason);
  failures_.Run([this] { FormCreate(); });
}

template <typename Sender, typename Signal>
void TForm1::Bind(Sender* sender, Signal signal, void (TForm1::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { failures_.Run([this, handler] { (this->*handler)(); }); });
}

void TForm1::FormCreate() { ResetPool(Pool()); }

void TForm1::Button1Click() { RunFilter(*this, ProcessRandom()); }

void TForm1::Button2Click() { GenerateTickets(*this, ProcessRandom()); }

void TForm1::Button3Click() { close(); }

void TForm1::Button4Click() { ResetPool(Pool()); }

void TForm1::Edit26Exit() { ResetPool(Pool()); }

// A whole ticket copied from the output area pastes as one number a box.
void TForm1::FilterBoxPaste(int position, const QString& text) {
  const TicketPaste paste = ReadTicketPaste(text.toStdString());
  switch (paste.kind) {
    case TicketPaste::Kind::Ticket:
      FillRowFrom(*this, position, paste.numbers);
      break;
    case TicketPaste::Kind::Plain:
      PasteGuard::InsertFirstLine(*controls_.filterBoxes[position], text);
      break;
    case TicketPaste::Kind::Refused:
      QApplication::beep();
      break;
  }
}

TextBox& TForm1::Entry(int position) { return *controls_.filterBoxes.at(position); }
TextBox& TForm1::Base() { return *controls_.Edit16; }
TextBox& TForm1::Count() { return *controls_.Edit17; }
PoolTexts TForm1::Pool() { return {*controls_.Edit26, *controls_.Edit18, *controls_.Edit28}; }
void TForm1::FocusFirstEntry() { controls_.filterBoxes[0]->TakeFocus(); }
TextBox& TForm1::TicketCount() { return *controls_.Edit19; }
TextBox& TForm1::BasicCount() { return *controls_.Edit26; }
TextBox& TForm1::PerTicket() { return *controls_.Edit27; }
TextBox& TForm1::Output() { return *controls_.Memo1; }

void TForm1::ShowInformation(std::string_view text) {
  ShowInformationBox(this, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace quorvane::ui
