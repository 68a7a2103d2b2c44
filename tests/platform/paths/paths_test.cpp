/*
 * Checks how Windows path text becomes a native path, how an existing file is found whatever the
 * case of its name, and how a folder is listed by wildcard. The mapper tests work on text alone
 * and get their drive folders from a callback. The other tests fill a fresh temporary folder in
 * SetUp and compare results with the names really on disk. They need a file system that tells
 * upper from lower case, since some entries differ only by that.
 */
#include "platform/paths/paths.h"

#include "../common/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace platform::paths;

TEST(PathMapper, MapsWindowsPaths) {
  // Collects the drive letters handed to the callback in call order, so that one comparison after
  // the loop checks their case and the number of calls.
  QString asked;
  const PathMapper mapper([&](QChar drive) {
    asked.append(drive);
    return QStringLiteral("/drives/") + drive;
  });
  struct Case {
    const char* windows;
    const char* native;
  };
  // The drive prefix gives way to the callback's folder, and every backslash becomes a slash.
  // "C:EXPORT" has no separator after the drive, so one is put in: "/drives/C" + "/" + "EXPORT". A
  // trailing separator is kept when given and not added when missing.
  const Case cases[] = {
      {R"(C:\EXPORT\ALUNNI\)", "/drives/C/EXPORT/ALUNNI/"},
      {R"(c:\export\alunni)", "/drives/C/export/alunni"},
      {R"(D:\Dati\Lista.txt)", "/drives/D/Dati/Lista.txt"},
      {"C:", "/drives/C"},
      {R"(C:\)", "/drives/C/"},
      {"C:EXPORT", "/drives/C/EXPORT"},
      {R"(C:/EXPORT\mixed)", "/drives/C/EXPORT/mixed"},
      {R"(\\server\share\dir\)", "//server/share/dir/"},
      {R"(relative\path.txt)", "relative/path.txt"},
      {"/home/user/already/native", "/home/user/already/native"},
      {"plain.txt", "plain.txt"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mapper.toNative(QString::fromUtf8(c.windows)), QString::fromUtf8(c.native)) << c.windows;
  }
  // Seven of the twelve rows carry a drive, so seven letters also prove a single call for each of
  // them.
  EXPECT_EQ(asked, QStringLiteral("CCDCCCC"));  // upper case, and only for paths with a drive
}

TEST(PathMapper, OneSeparatorBetweenDriveFolderAndPath) {
  // The folder already ends with a slash: joined to "\X\" it must not give "/data/C//X/", and a
  // bare "C:" drops that slash.
  const PathMapper withSlash([](QChar) { return QStringLiteral("/data/C/"); });
  EXPECT_EQ(withSlash.toNative(QStringLiteral(R"(C:\X\)")), QStringLiteral("/data/C/X/"));
  EXPECT_EQ(withSlash.toNative(QStringLiteral("C:")), QStringLiteral("/data/C"));
  // At the root the slash is the whole folder, so a bare "C:" must keep it rather than give an
  // empty path.
  const PathMapper atRoot([](QChar) { return QStringLiteral("/"); });
  EXPECT_EQ(atRoot.toNative(QStringLiteral(R"(C:\X)")), QStringLiteral("/X"));
  EXPECT_EQ(atRoot.toNative(QStringLiteral("C:")), QStringLiteral("/"));
}

class OnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = dir_.path();
    // "Dup" and "DUP" must stay two folders, because the tests look for a different file in each.
    for (const char* folder : {"Export/Alunni", "Dup", "DUP", "Vuota"}) {
      ASSERT_TRUE(QDir(root_).mkpath(QString::fromUtf8(folder)));
    }
    // The files stay empty, as only their names are looked up.
    for (const char* file : {"Export/Alunni/Lista.TXT", "Export/Alunni/lista.txt.bak", "Dup/uno.txt",
                             "DUP/due.txt", "Città.ini"}) {
      QFile f(root_ + QLatin1Char('/') + QString::fromUtf8(file));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
  }

  QString at(const char* relative) const { return root_ + QLatin1Char('/') + QString::fromUtf8(relative); }

  QTemporaryDir dir_;
  QString root_;
};

// Every part of the path is matched on its own. Doubled slashes shrink to one, a trailing slash
// stays, and ".." is kept in the text while the search goes on from the parent folder. "CITTÀ.INI"
// shows that accented letters are matched without case too.
TEST_F(OnDisk, FindsNamesWhateverTheirCase) {
  struct Case {
    const char* given;
    const char* found;
  };
  const Case cases[] = {
      {"Export/Alunni/Lista.TXT", "Export/Alunni/Lista.TXT"},
      {"EXPORT/ALUNNI/LISTA.TXT", "Export/Alunni/Lista.TXT"},
      {"export/alunni/lista.txt", "Export/Alunni/Lista.TXT"},
      {"EXPORT/ALUNNI/", "Export/Alunni/"},
      {"export//alunni", "Export/Alunni"},
      {"CITTÀ.INI", "Città.ini"},
      // The exact name wins over another spelling of it.
      {"DUP/due.txt", "DUP/due.txt"},
      {"Dup/uno.txt", "Dup/uno.txt"},
      {"dup", "DUP"},  // otherwise the first in name order
      // What does not exist keeps its name inside what was found.
      {"EXPORT/ALUNNI/Nuovo.txt", "Export/Alunni/Nuovo.txt"},
      {"EXPORT/NUOVA/Nuovo.txt", "Export/NUOVA/Nuovo.txt"},
      {"Nessuna/Cartella/", "Nessuna/Cartella/"},
      {"export/alunni/../ALUNNI", "Export/Alunni/../Alunni"},
  };
  for (const Case& c : cases) EXPECT_EQ(findCaseInsensitive(at(c.given)), at(c.found)) << c.given;
  EXPECT_EQ(findCaseInsensitive(QString()), QString());
}

TEST_F(OnDisk, FindsRelativePaths) {
  // The current folder belongs to the whole process, so it is put back at the end. The checks in
  // between are EXPECT, which do not leave the test early on a failure.
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(root_));
  EXPECT_EQ(findCaseInsensitive(QStringLiteral("export/ALUNNI/lista.txt")),
            QStringLiteral("Export/Alunni/Lista.TXT"));
  // A relative path stays relative, and its leading "./" is kept.
  EXPECT_EQ(findCaseInsensitive(QStringLiteral("./export")), QStringLiteral("./Export"));
  EXPECT_EQ(findCaseInsensitive(QStringLiteral("nuovo.txt")), QStringLiteral("nuovo.txt"));
  QDir::setCurrent(saved);
}

class Wildcards : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder whose name fits "*.xls" and "*": it must never turn up in a list of files.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("cartella.xls")));
    for (const char* name :
         {"a.xls", "B.XLS", "c.xlsx", "a.b.xls", "x.001", "x.01", "y.0ab", "x.1000", "z.0001",
          "Lista_Dip.txt", "Lista_Dip", "lista_dip2.txt", "noext", "QVALIEVO.PDF"}) {
      QFile f(dir_.filePath(QString::fromUtf8(name)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
  }
  QTemporaryDir dir_;
};

TEST_F(Wildcards, MatchTheWholeNameAsWindowsDoes) {
  struct Case {
    const char* pattern;
    QStringList names;
  };
  const Case cases[] = {
      {"*.xls", {"a.b.xls", "a.xls", "B.XLS"}},
      {"*.XLSX", {"c.xlsx"}},
      {"*.0??", {"x.001", "x.01", "y.0ab"}},
      {"?.xls", {"a.xls", "B.XLS"}},
      {"Lista_Dip.*", {"Lista_Dip", "Lista_Dip.txt"}},
      {"lista_dip*", {"Lista_Dip", "Lista_Dip.txt", "lista_dip2.txt"}},
      {"X.001", {"x.001"}},
      {"*.pdf", {"QVALIEVO.PDF"}},
      {"*x*",
       {"a.b.xls", "a.xls", "B.XLS", "c.xlsx", "Lista_Dip.txt", "lista_dip2.txt", "noext", "x.001", "x.01",
        "x.1000"}},
      {"n?ext", {"noext"}},
      {"no?ext", {}},
      {"nothing*", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(listWildcard(dir_.path(), QString::fromUtf8(c.pattern)), c.names) << c.pattern;
  }
}

TEST_F(Wildcards, StarListsEveryFileAndNoFolder) {
  const QStringList all = {"a.b.xls",       "a.xls",          "B.XLS", "c.xlsx",       "Lista_Dip",
                           "Lista_Dip.txt", "lista_dip2.txt", "noext", "QVALIEVO.PDF", "x.001",
                           "x.01",          "x.1000",         "y.0ab", "z.0001"};
  EXPECT_EQ(listWildcard(dir_.path(), QStringLiteral("*")), all);
  // "*.*" means every file here, including "noext" and "Lista_Dip", which have no dot.
  EXPECT_EQ(listWildcard(dir_.path(), QStringLiteral("*.*")), all);
}

TEST_F(Wildcards, FolderFoundWhateverItsCaseAndMissingFolderIsEmpty) {
  const QString upper = dir_.path() + QStringLiteral("/sub");
  ASSERT_TRUE(QDir().mkpath(upper + QStringLiteral("/Inner")));
  QFile f(upper + QStringLiteral("/Inner/f.TXT"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The folder's own path is matched without case as well, and the result holds bare file names
  // without the folder.
  EXPECT_EQ(listWildcard(dir_.path() + QStringLiteral("/SUB/inner/"), QStringLiteral("*.txt")),
            QStringList{"f.TXT"});
  EXPECT_TRUE(listWildcard(dir_.path() + QStringLiteral("/missing"), QStringLiteral("*")).isEmpty());
}

}  // namespace
