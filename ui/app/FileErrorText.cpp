/*
 * Words a failed file operation in two passes: the errno value is tried first because it is the
 * more exact, and a code the first switch has no case for, 0 included, leaves the choice to the
 * kind of error Qt reports.
 */
#include "ui/app/FileErrorText.h"

#include <cerrno>

namespace quorvane::ui {

QString FileErrorText(QFileDevice::FileError error, int code) {
  switch (code) {
    case EACCES:
    case EPERM:
      return QStringLiteral("没有权限（文件或文件夹不允许写入或读取）");
    case EROFS:
      return QStringLiteral("所在的磁盘是只读的");
    case ENOSPC:
#ifdef EDQUOT
    // Not every C library defines this code for a used-up disk quota, hence the guard; it shares
    // ENOSPC's text.
    case EDQUOT:
#endif
      return QStringLiteral("磁盘空间不足");
    case ENOENT:
      return QStringLiteral("文件或文件夹不存在");
    case EEXIST:
      return QStringLiteral("已经有一个同名的文件");
    case ENOTDIR:
      return QStringLiteral("路径中有一项不是文件夹");
    case EISDIR:
      return QStringLiteral("这是一个文件夹");
    case ENAMETOOLONG:
      return QStringLiteral("文件名太长");
    case EIO:
      return QStringLiteral("磁盘读写出错");
    default:
      break;
  }
  switch (error) {
    case QFileDevice::PermissionsError:
      return QStringLiteral("没有权限（文件或文件夹不允许写入或读取）");
    case QFileDevice::ResourceError:
      return QStringLiteral("磁盘空间不足或系统资源不足");
    case QFileDevice::OpenError:
      return QStringLiteral("无法打开或创建文件");
    case QFileDevice::ReadError:
      return QStringLiteral("读取时出错");
    case QFileDevice::WriteError:
      return QStringLiteral("写入时出错");
    default:
      break;
  }
  // Neither switch had a case: code 5000 is shown as “系统错误（代码 5000）”, while 0 carries no number to
  // show.
  return code != 0 ? QStringLiteral("系统错误（代码 %1）").arg(code)
                   : QStringLiteral("系统报告了错误");
}

}  // namespace quorvane::ui
