#pragma once

#include <QFile>
#include <QString>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace brondal::test {

// Exit codes of a child that could not run the test: it could not give up its privileges, or the
// folder of the test is out of its reach (a temporary folder inside a private one).
inline constexpr int kCannotDropPrivileges = 100;
inline constexpr int kFolderOutOfReach = 101;

// Runs `body` in a child process that file permissions apply to (root gives up its rights and
// becomes "nobody" there), so that permission errors can be tested whoever runs the tests.
// `folder` must stay reachable for it. Returns the child's exit code (body's result), or -1 when it
// did not exit normally.
inline int runUnprivileged(const QString& folder, const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(kCannotDropPrivileges);
    if (access(QFile::encodeName(folder).constData(), R_OK | X_OK) != 0) _exit(kFolderOutOfReach);
    _exit(body());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Takes the right to write away from everybody on `folder` while it lives; then gives its owner
// every right back, so that the temporary folder can be removed.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(const QString& folder) : folder_(folder) {
    ok_ = QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
  }
  ~ReadOnlyFolder() {
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool ok() const { return ok_; }

 private:
  QString folder_;
  bool ok_ = false;
};

}  // namespace brondal::test
