/*
 * Asks for a file, reads it into text or writes text back, and tells the player in a box when
 * either fails. The two Ask methods share one dialog routine and the folder it remembers. Read,
 * Write and RefuseDrop are static and take the path or addresses from their caller, so a dropped
 * file needs no dialog first. A failure ends in an empty optional or false after its message is
 * shown, so callers need not report it again.
 */
#include "ui/window/TicketFiles.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/program/Gb18030.h"
#include "core/program/TextFile.h"
#include "ui/app/FileErrorText.h"
#include "ui/app/Platform.h"
#include "ui/dialogs/MessageBoxes.h"

namespace quorvane::ui {

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString RefusalText(DecodedText::Refusal refusal, const QString& path) {
  switch (refusal) {
    case DecodedText::Refusal::TooLarge:
      // The shift turns bytes into whole units of 1,048,576: a limit of 8,388,608 would be shown
      // as 8.
      return QStringLiteral("文件“%1”超过了能打开的 %2 MB，没有打开。")
          .arg(Shown(path))
          .arg(kMaxTextFileBytes >> 20);
    case DecodedText::Refusal::Binary:
      return QStringLiteral("文件“%1”不是文本文件，没有打开。").arg(Shown(path));
    case DecodedText::Refusal::UnknownEncoding:
    // Read calls this only for a real refusal; None is listed so that the switch covers it.
    case DecodedText::Refusal::None:
      break;
  }
  return QStringLiteral("文件“%1”的编码不是 UTF-8、UTF-16 或 GB18030（GBK），没有打开。")
      .arg(Shown(path));
}

// Why a file could not be opened or written, in the player's words: the system's own text is
// English, and may name the file again, or a temporary file beside it.
QString FailureReason(const QFileDevice& file, const QString& path, bool writing) {
  // The error code alone is too coarse for a failed open, so the disk is looked at afterwards to
  // narrow it down.
  const QFileInfo target(path);
  const QFileInfo folder(target.absolutePath());
  switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      // The order matters: without its folder the file cannot exist either, so the missing folder
      // is named first.
      if (!folder.isDir()) return QStringLiteral("文件夹不存在");
      if (!writing && !target.exists()) return QStringLiteral("文件不存在");
      if (!writing) return QStringLiteral("没有读取它的权限");
      if (!folder.isWritable()) return QStringLiteral("没有在这个文件夹中写入的权限");
      if (target.exists() && !target.isWritable()) return QStringLiteral("文件是只读的");
      return QStringLiteral("无法创建文件");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
      return QStringLiteral("写入失败，磁盘可能已满");
    case QFileDevice::RenameError:
      return QStringLiteral("无法替换原来的文件，它可能正被别的程序使用");
    case QFileDevice::ReadError:
      return QStringLiteral("读取失败");
    default:
      return writing ? QStringLiteral("写入失败") : QStringLiteral("读取失败");
  }
}

// Returns the empty result itself, so that Read can report and leave in one statement.
std::optional<QString> Unread(QWidget* owner, const QString& path, const QString& why) {
  ShowErrorBox(owner, QStringLiteral("无法读取文件“%1”：%2。").arg(Shown(path), why));
  return std::nullopt;
}

}  // namespace

QString TicketFiles::AskOpen(QWidget* owner) { return Ask(owner, false); }

QString TicketFiles::AskSave(QWidget* owner) { return Ask(owner, true); }

QString TicketFiles::Ask(QWidget* owner, bool save) {
  // True on the first use, and again if the remembered folder has since been removed.
  if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) {
    folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  }
  // The platform's own dialog where there is one (Windows'), Qt's otherwise.
  QFileDialog dialog(owner, save ? QStringLiteral("保存号码") : QStringLiteral("打开号码"),
                     folder_);
  dialog.setObjectName(QStringLiteral("ticket-file-dialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog, !PlatformFileDialogs());
  dialog.setNameFilters({QStringLiteral("文本文件 (*.txt)"), QStringLiteral("所有文件 (*)")});
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving may name a file that does not exist yet; opening must pick one that does.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) {
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("号码.txt"));
  }
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  // The window is active again, so that its keys work at once (Ctrl+O right after a save): the
  // platform leaves that to the dialog's owner, and under wine nothing is active afterwards.
  if (owner != nullptr) ActivateAgain(*owner->window());
  if (!chosen) return {};
  const QString path = dialog.selectedFiles().front();
  // Set only after a choice, so a cancelled dialog keeps the earlier folder for both opening and
  // saving.
  folder_ = QFileInfo(path).absolutePath();
  return path;
}

std::optional<QString> TicketFiles::Read(QWidget* owner, const QString& path) {
  if (QFileInfo(path).isDir()) return Unread(owner, path, QStringLiteral("这是一个文件夹"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Unread(owner, path, FailureReason(file, path, false));
  // One byte past the limit is enough to tell; a device without end is not read on forever.
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxTextFileBytes) + 1);
  // An empty array also comes from an empty file, so the error state, not the size, tells a failed
  // read.
  if (file.error() != QFileDevice::NoError) {
    return Unread(owner, path, FailureReason(file, path, false));
  }
  // The view carries an explicit length because UTF-16 text can hold zero bytes, and it borrows
  // from `bytes`, which must outlive the call.
  const DecodedText decoded = DecodeTextFile(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), DecodeGb18030);
  if (decoded.refusal != DecodedText::Refusal::None) {
    ShowErrorBox(owner, RefusalText(decoded.refusal, path));
    return std::nullopt;
  }
  return QString::fromStdString(decoded.text);
}

void TicketFiles::RefuseDrop(QWidget* owner, const QList<QUrl>& addresses) {
  if (addresses.size() > 1) {
    ShowErrorBox(
        owner,
        QStringLiteral("一次只能打开一个文件（拖入了%1个），没有打开。").arg(addresses.size()));
    return;
  }
  // The list must not be empty here: a count of zero passes the test above, and front() needs an
  // element.
  const QUrl& address = addresses.front();
  ShowErrorBox(owner, QStringLiteral("“%1”不是本机上的文件，没有打开。")
                          .arg(address.isLocalFile() ? Shown(address.toLocalFile())
                                                     : address.toDisplayString()));
}

bool TicketFiles::Write(QWidget* owner, const QString& path, const std::string& text) {
  const std::string bytes = EncodeTextFile(text);
  QSaveFile file(path);
  // The order is strict: a failed open or a short write skips commit(), and a QSaveFile destroyed
  // uncommitted discards its temporary file, leaving the target untouched.
  if (file.open(QIODevice::WriteOnly) &&
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
          static_cast<qint64>(bytes.size()) &&
      file.commit()) {
    return true;
  }
  // A folder at the path is checked first, since FailureReason has no answer that names this case.
  const QString why =
      QFileInfo(path).isDir() ? QStringLiteral("这是一个文件夹") : FailureReason(file, path, true);
  ShowErrorBox(owner, QStringLiteral("无法保存文件“%1”：%2。").arg(Shown(path), why));
  return false;
}

}  // namespace quorvane::ui
