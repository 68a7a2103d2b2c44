#pragma once

#include "platform/db/connessione.h"
#include "platform/db/engine.h"
#include "platform/db/sql_tokens.h"
#include "platform/db/value_kinds.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace platform::db {

// The fields of a recordset: names, kinds and the case-blind index of names.
struct FieldLayout {
  QStringList names;
  QList<ValueKind> kinds;
  QHash<QString, int> index;  // lower-case name -> first field of that name
  QList<bool> firstOfName;     // per field: no field before it has its name

  FieldLayout(QStringList fieldNames, QList<ValueKind> fieldKinds);
  int find(const QString& name) const;  // -1 when missing
  // As find(), trying field `hint` first: a caller reading the fields in their order names the one
  // after the last it found.
  int find(const QString& name, int hint) const {
    if (hint >= 0 && hint < names.size() && firstOfName[hint]) {
      const QString& candidate = names[hint];
      if (candidate.size() == name.size() && (candidate.constData() == name.constData() || candidate == name))
        return hint;
    }
    return find(name);
  }
};

// How the rows of a recordset map back to one table.
struct EditTarget {
  std::shared_ptr<const TableInfo> table;
  QString tableText;   // the table as the query names it
  QString selectList;  // to read a row again as the query reads it
  QString fromText;
  bool rereadable = true;  // false when the list itself takes values
  QList<int> fieldColumn;  // per field: its column in `table`, -1 for an expression
  QList<int> keyFields;    // per key column: its field; empty when the fields lack part of the key
};

struct Recordset::Impl {
  enum class Mode { None, Edit, Add };

  Impl() = default;
  ~Impl();  // gives the room of large cells back to the engine for its next read
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  std::weak_ptr<Engine> engine;
  std::shared_ptr<const FieldLayout> layout;
  std::optional<EditTarget> target;  // empty: read-only
  QList<QVariant> cells;             // rows one after the other, layout->names.size() values each
  qsizetype rows = 0;
  // Per field, the storage classes of its values as SQLite gave them to the read (see
  // Recordset::storageClasses()); empty when the rows were not read off SQLite's own statement.
  std::vector<quint8> storageClasses;
  // A view (see Recordset::view) shares the cells of the recordset it shows and reads them through
  // these: its rows as rows of `cells`, the values per row there, and the first field it shows.
  QList<int> viewRows;
  int viewStride = 0;
  int viewFrom = 0;
  bool view = false;
  qsizetype pos = 0;  // -1 before the first row (BOF), rows after the last (EOF)
  bool currentDeleted = false;
  Mode mode = Mode::None;
  QList<QVariant> buffer;  // the row being edited or added
  QList<bool> changed;
  qsizetype posBeforeAdd = 0;
  // The fields from `tailFrom` on, shared by the copies that leave the first fields out.
  mutable std::shared_ptr<const FieldLayout> tailLayout;
  mutable int tailFrom = -1;
  mutable int nextField = 0;  // the field after the one last named

  int columns() const { return int(layout->names.size()); }
  const QVariant& cell(qsizetype row, int field) const {
    if (view) return cells[qsizetype(viewRows[row]) * viewStride + viewFrom + field];
    return cells[row * columns() + field];
  }

  // For copy() and view(): a row or field outside the recordset gives 5.
  void checkRows(const QList<int>& rowList, int firstField) const;
  // The fields from `firstField` on, kept for the next copy or view of the same fields.
  std::shared_ptr<const FieldLayout> layoutFrom(int firstField) const;

  // 3265 when missing.
  int field(const QString& name) const {
    const int f = layout->find(name, nextField);
    if (f < 0) throwUnknownField(name);
    nextField = f + 1 < columns() ? f + 1 : 0;
    return f;
  }
  void checkField(int index) const {  // 3265 when out of range
    if (index < 0 || index >= columns()) throwUnknownField(index);
  }
  bool hasCurrent() const {
    if (mode == Mode::Add) return true;
    return !currentDeleted && pos >= 0 && pos < rows;
  }
  void requireCurrent() const {  // 3021
    if (!hasCurrent()) throwNoCurrent();
  }
  void requireUpdatable() const;  // 3219
  QVariant value(int field) const;
  const QVariant& valueRef(int f) const {
    requireCurrent();
    if (mode != Mode::None) return buffer[f];
    return cell(pos, f);
  }

  void setValue(int field, const QVariant& value);
  void addNew();
  void update();
  void cancelUpdate();
  void deleteCurrent();
  // Before moving: a pending change is written, as ADO does, and a deleted row leaves the rows.
  void leaveCurrent();

 private:
  [[noreturn]] static void throwUnknownField(const QString& name);
  [[noreturn]] static void throwUnknownField(int index);
  [[noreturn]] static void throwNoCurrent();
  std::shared_ptr<Engine> liveEngine() const;  // 3709 once the connection is closed
  QString whereCurrent(const Engine& engine, QVariantList& params) const;
  // Exactly one row must answer to the current row's conditions.
  void requireOneRow(Engine& engine, const QString& where, const QVariantList& params) const;
  void updateRow();
  void insertRow();
  bool readBack(Engine& engine, const QString& where, const QVariantList& params, QList<QVariant>& row);
};

// How the fields of a single-table query map onto its table; empty when they cannot be written back.
std::optional<EditTarget> editTarget(Engine& engine, const QString& sql, const QList<sql::Token>& tokens,
                                     const FieldLayout& layout);

}  // namespace platform::db
