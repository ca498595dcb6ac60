#pragma once

#include <QFileDevice>
#include <QString>

namespace quorvane::ui {

// Why a file could not be read or written, in the player's words: the system's own text is in
// English (or the desktop's language), which would stand in the middle of a Chinese message.
// `code` is the C library's error number at the failure where there is one (0 otherwise); the
// kind of failure Qt reports stands in for it.
QString FileErrorText(QFileDevice::FileError error, int code);

}  // namespace quorvane::ui
