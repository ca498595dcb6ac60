#include "Application.h"
#include "Placement.h"
#include "TForm1.h"

int main(int argc, char** argv) {
  quorvane::ui::Application application(argc, argv);
  quorvane::ui::TForm1 form;
  quorvane::ui::CentreOnDesktop(form);
  form.show();
  return quorvane::ui::Application::exec();
}
