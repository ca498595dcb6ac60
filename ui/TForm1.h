#pragma once

#include <QWidget>

#include <array>

#include "NumberPool.h"

class QPushButton;

namespace quorvane::ui {

class Edit;
class Memo;

// The main window. It only binds: each handler reads the boxes, calls one core operation and
// lets the core write back through the same boxes.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

 private:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Edit26Exit();

  template <typename Sender, typename Signal>
  void Bind(Sender* sender, Signal signal, void (TForm1::*handler)());

  PoolTexts Pool();

  std::array<Edit*, 21> filterBoxes_{};  // Edit1..Edit15, Edit20..Edit25
  Edit* Edit16 = nullptr;
  Edit* Edit17 = nullptr;
  Edit* Edit18 = nullptr;
  Edit* Edit19 = nullptr;
  Edit* Edit26 = nullptr;
  Edit* Edit27 = nullptr;
  Edit* Edit28 = nullptr;
  Memo* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
};

}  // namespace quorvane::ui
