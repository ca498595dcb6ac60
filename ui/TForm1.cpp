#include "TForm1.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>

#include "Application.h"
#include "Edit.h"
#include "FormLayout.h"
#include "Memo.h"
#include "MessageBoxes.h"
#include "PasteGuard.h"
#include "RandomSource.h"
#include "TicketPaste.h"

namespace quorvane::ui {

namespace {

template <typename Control>
Control* Find(const QWidget& form, const std::string& name) {
  auto* control = form.findChild<Control*>(QString::fromStdString(name));
  Q_ASSERT(control != nullptr);
  return control;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(kFormCaption);
  // A fixed single border: system menu, minimise and close, nothing to maximise or resize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kClientWidth, kClientHeight);

  BuildControls(*this);
  const std::vector<std::string>& filterNames = FilterBoxNames();
  for (std::size_t i = 0; i < filterBoxes_.size(); ++i) {
    filterBoxes_[i] = Find<Edit>(*this, filterNames[i]);
  }
  Edit16 = Find<Edit>(*this, "Edit16");
  Edit17 = Find<Edit>(*this, "Edit17");
  Edit18 = Find<Edit>(*this, "Edit18");
  Edit19 = Find<Edit>(*this, "Edit19");
  Edit26 = Find<Edit>(*this, "Edit26");
  Edit27 = Find<Edit>(*this, "Edit27");
  Edit28 = Find<Edit>(*this, "Edit28");
  Memo1 = Find<Memo>(*this, "Memo1");
  Button1 = Find<QPushButton>(*this, "Button1");
  Button2 = Find<QPushButton>(*this, "Button2");
  Button3 = Find<QPushButton>(*this, "Button3");
  Button4 = Find<QPushButton>(*this, "Button4");

  Bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
  Bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
  Bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
  Bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
  Bind(Edit26, &Edit::exited, &TForm1::Edit26Exit);
  // Every single-line box takes one line of a paste; the filter row reads whole tickets.
  for (Edit* box : findChildren<Edit*>()) {
    const auto position =
        static_cast<int>(std::ranges::find(filterBoxes_, box) - filterBoxes_.begin());
    if (position == kFilterEntries) {
      PasteGuard::Install(*box);
      continue;
    }
    PasteGuard::Install(*box, [this, position](const QString& text) {
      RunHandler([&] { FilterBoxPaste(position, text); });
    });
  }

  Edit26->setFocus(Qt::OtherFocusReason);
  RunHandler([this] { FormCreate(); });
}

template <typename Sender, typename Signal>
void TForm1::Bind(Sender* sender, Signal signal, void (TForm1::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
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
      PasteGuard::InsertFirstLine(*filterBoxes_[position], text);
      break;
    case TicketPaste::Kind::Refused:
      QApplication::beep();
      break;
  }
}

TextBox& TForm1::Entry(int position) { return *filterBoxes_.at(position); }
TextBox& TForm1::Base() { return *Edit16; }
TextBox& TForm1::Count() { return *Edit17; }
PoolTexts TForm1::Pool() { return {*Edit26, *Edit18, *Edit28}; }
void TForm1::FocusFirstEntry() { filterBoxes_[0]->TakeFocus(); }
TextBox& TForm1::TicketCount() { return *Edit19; }
TextBox& TForm1::BasicCount() { return *Edit26; }
TextBox& TForm1::PerTicket() { return *Edit27; }
TextBox& TForm1::Output() { return *Memo1; }

void TForm1::ShowInformation(std::string_view text) {
  ShowInformationBox(this, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

}  // namespace quorvane::ui
