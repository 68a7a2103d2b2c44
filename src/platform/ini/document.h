#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace platform::ini {

// The text of one settings file as the profile functions see it, kept line by line with each
// line's own end, so that a change touches one line and every other byte stays as it was.
// A line "[name]" opens a section (the name runs to the last "]" and is trimmed); a line
// "key=value" is a key; lines beginning with ";" are comments; other lines are kept and ignored.
// Only the first section of a name counts, and in it the first key of a name.
class Document {
 public:
  explicit Document(QStringView text);

  // The raw value: trimmed, with one pair of enclosing quotes ("" or '') removed.
  std::optional<QString> value(QStringView section, QStringView key) const;
  // The line (from 1) that value() reads the key from.
  std::optional<qsizetype> line(QStringView section, QStringView key) const;
  QStringList sections() const;
  QStringList keys(QStringView section) const;
  // The keys of the section with their values, in file order, as keys() and value() give them:
  // one pass over the section, for readers of a whole section.
  QList<std::pair<QString, QString>> entries(QStringView section) const;

  // Sets a key, adding it after the last key of its section, or a new section at the end of the
  // text. Returns whether the text changed.
  bool set(QStringView section, QStringView key, QStringView value);
  // Removes every line of that key from the section. Returns whether the text changed.
  bool remove(QStringView section, QStringView key);

  QString text() const;

  // One line as the document sees it; parse() and valueOf() serve the readers that go through a
  // file a line at a time as well.
  enum class Kind { Other, Comment, Section, Key };
  struct Line {
    QString text;
    QString end;  // "\r\n", "\n", "\r" or "" for a last line without one
    Kind kind = Kind::Other;
    QString name;              // of the section or the key
    qsizetype valueStart = 0;  // just after the "=" of a key
  };
  static Line parse(QString text, QString end);
  // The value of a key line: trimmed, one pair of enclosing quotes removed.
  static QString valueOf(const Line& line);
  // A name as sections and keys are matched: trimmed of the blanks the profile functions trim.
  static QStringView trimmedName(QStringView name);

 private:
  struct Range {
    std::size_t header;
    std::size_t end;  // one past the section's last line
  };

  std::optional<Range> find(QStringView section) const;
  void insert(std::size_t at, const QString& text);

  std::vector<Line> lines_;
  QString newline_;  // the file's own line end, for the lines we add
};

}  // namespace platform::ini
