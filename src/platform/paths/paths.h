#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::paths {

// Turns the Windows paths that the settings keep ("C:\EXPORT\ALUNNI\") into native ones: a drive
// letter maps to a folder given by the resolver, "\" becomes "/", a trailing separator is kept.
// A path that is already native (no drive letter, no "\") comes back unchanged.
class PathMapper {
 public:
  using DriveResolver = std::function<QString(QChar driveLetter)>;
  explicit PathMapper(DriveResolver resolver);

  QString toNative(const QString& windowsPath) const;

 private:
  DriveResolver resolver_;
};

// The existing file or folder whose path matches `path` without regard to the case of each name
// in it; `path` itself when nothing matches (so a file about to be created keeps the given name).
QString findCaseInsensitive(const QString& path);

// The names (not paths) of the files in `folder` that match a Windows wildcard ("*.xls", "*.0??",
// "Lista_Dip.*") as a whole, without regard to case, sorted by name without regard to case.
// "*" matches any run, "?" one character, with the file system's rules for dots: "*.0??" takes
// "x.001" and "x.01", "Lista_Dip.*" takes "Lista_Dip" too. Folders and hidden (dot) files are
// left out; `folder` is found whatever its case, and a missing folder gives an empty list.
QStringList listWildcard(const QString& folder, const QString& pattern);

}  // namespace platform::paths
