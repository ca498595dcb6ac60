#include "core/filter/CopiedForm.h"

namespace quorvane {

CopiedForm::CopiedForm(FilterForm& form)
    : form_(form),
      entries_(CopyEntries(form, std::make_index_sequence<kFilterEntries>())),
      base_(form.Base()),
      count_(form.Count()),
      basicCount_(form.Pool().basicCount),
      excluded_(form.Pool().excluded),
      selected_(form.Pool().selected) {}

void CopiedForm::WriteBack() const {
  for (const CopiedText& entry : entries_)
    entry.WriteBack();
  for (const CopiedText* text : {&base_, &count_, &basicCount_, &excluded_, &selected_})
    text->WriteBack();
  if (focusMoved_) form_.FocusFirstEntry();
}

}  // namespace quorvane
