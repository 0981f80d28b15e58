// A folder whose files cannot be rewritten, for the checks that refuse such a file: the files'
// write permission taken away (the read-only attribute on Windows), and where that does not stop
// this user (root), the folder mounted read-only over itself. Undone when it goes.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#ifndef _WIN32
#include <sys/mount.h>
#endif

namespace vdhpromo::testing {

class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile::setPermissions(file.filePath(), QFile::ReadOwner | QFile::ReadUser |
                                                       QFile::ReadGroup | QFile::ReadOther);
            files_ << file.filePath();
        }
#ifndef _WIN32
        if (QFileInfo(folder).isWritable()) {
            const QByteArray at = QFile::encodeName(folder);
            if (::mount(at.constData(), at.constData(), nullptr, MS_BIND, nullptr) == 0) {
                mounted_ = true;
                ::mount(nullptr, at.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
                        nullptr);
            }
        }
#endif
    }

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    ~ReadOnlyFolder() {
#ifndef _WIN32
        if (mounted_) {
            ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
        }
#endif
        for (const QString& file : files_) {
            QFile::setPermissions(
                file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        }
    }

    // Whether a file in it now reads as one that cannot be written (false: the test cannot run
    // here, as neither the permissions nor a mount stop this user).
    bool Holds() const {
        return !files_.isEmpty() && !QFileInfo(files_.front()).isWritable();
    }

  private:
    QString folder_;
    QStringList files_;
    bool mounted_ = false;
};

}  // namespace vdhpromo::testing
