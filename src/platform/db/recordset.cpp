/*
 * Keeps the rows of a read in memory as one flat list of cells, row after row, and writes changes
 * back to the table they came from. editTarget decides whether a select can be written back;
 * setValue and addNew then gather values in a buffer, which update turns into an UPDATE or an
 * INSERT. The moves go through leaveCurrent, which first writes a pending change and drops a
 * deleted row. Methods that need an open recordset reach its state through openImpl, which throws
 * when there is none. copy and view build further recordsets over chosen rows, the first with its
 * own cells, the second sharing them.
 */
#include "platform/db/recordset_impl.h"

#include "platform/db/db_errors.h"
#include "platform/db/select_shape.h"
#include "platform/text/value.h"

#include <algorithm>

namespace platform::db {

// Names are indexed in lower case and the first of equal names wins: for "Id", "Nome", "id" the
// index holds id at 0 and nome at 1, firstOfName is true, true, false, and the third field can be
// reached by its position alone.
FieldLayout::FieldLayout(QStringList fieldNames, QList<ValueKind> fieldKinds)
    : names(std::move(fieldNames)), kinds(std::move(fieldKinds)) {
  firstOfName.reserve(names.size());
  for (int i = 0; i < names.size(); ++i) {
    const QString key = names[i].toLower();
    firstOfName.append(!index.contains(key));
    if (firstOfName.back()) index.insert(key, i);
  }
}

int FieldLayout::find(const QString& name) const {
  // Features name their fields as the columns are written, mostly in lower case: the name as given
  // is looked up first (the keys are lower case, so only a lower-case name can match), and only
  // when it misses is it lowered.
  if (const auto it = index.constFind(name); it != index.constEnd()) return it.value();
  const bool lower = std::none_of(name.begin(), name.end(), [](QChar c) { return c.isUpper(); });
  return lower ? -1 : index.value(name.toLower(), -1);
}

// Matches the fields of the result with the columns of the one table the select reads. Nothing is
// returned when the match is not certain, and the recordset is then read-only: requireUpdatable
// throws for it.
std::optional<EditTarget> editTarget(Engine& engine, const QString& sql, const QList<sql::Token>& tokens,
                                     const FieldLayout& layout) {
  const auto shape = singleTableSelect(sql, tokens);
  if (!shape) return std::nullopt;
  auto table = engine.tableInfo(shape->table);
  if (!table) return std::nullopt;
  EditTarget target;
  target.table = table;
  target.tableText = shape->tableText;
  target.selectList = shape->selectList;
  target.fromText = shape->fromText;
  const QList<sql::Token> listTokens = sql::tokenize(shape->selectList);
  // A marker in the select list would need its parameter again when readBack repeats the list, and
  // readBack passes those of the WHERE alone.
  target.rereadable = std::none_of(listTokens.begin(), listTokens.end(),
                                   [](const sql::Token& t) { return t.isSymbol(QLatin1Char('?')); });
  // Each field of the result against the item of the list that gives it.
  QList<std::pair<int, QString>> expected;  // column (or -1) and the field's name
  // A star stands for the table's columns in their order; an item that is not a plain column still
  // takes a place, with -1, so that the places of the items after it stay right.
  for (const SelectShape::Item& item : shape->items) {
    if (item.star) {
      for (int c = 0; c < table->columns.size(); ++c) expected.append({c, table->columns[c]});
    } else if (!item.column.isEmpty()) {
      const int c = table->columnIndex(item.column);
      if (c < 0) return std::nullopt;
      expected.append({c, item.name});
    } else {
      expected.append({-1, QString()});
    }
  }
  // The count and the names must both agree with what the engine returned, or a value could be
  // written to the wrong column.
  if (expected.size() != layout.names.size()) return std::nullopt;
  bool anyColumn = false;
  for (int f = 0; f < expected.size(); ++f) {
    const auto& [column, name] = expected[f];
    if (column >= 0 && layout.names[f].compare(name, Qt::CaseInsensitive) != 0) return std::nullopt;
    target.fieldColumn.append(column);
    anyColumn = anyColumn || column >= 0;
  }
  if (!anyColumn) return std::nullopt;
  // The key serves only when it was read whole: with a key of two columns and one of them missing
  // from the list, keyFields is emptied and whereCurrent compares the columns read instead.
  for (const QString& keyColumn : table->primaryKey) {
    const int f = int(target.fieldColumn.indexOf(table->columnIndex(keyColumn)));
    if (f < 0) {
      target.keyFields.clear();
      break;
    }
    target.keyFields.append(f);
  }
  return target;
}

namespace {

// "col = ?" for a value, "col IS NULL" for a Null.
void addCondition(const Engine& engine, const QString& column, const QVariant& value, QStringList& terms,
                  QVariantList& params) {
  // In SQL a comparison with NULL is not true even for NULL, so "= ?" would miss the row; the IS
  // NULL form takes no parameter, which keeps params in step with the markers.
  if (!value.isValid() || value.isNull()) {
    terms << engine.quoteName(column) + QStringLiteral(" IS NULL");
  } else {
    terms << engine.quoteName(column) + QStringLiteral(" = ?");
    params << value;
  }
}

Errore rowNotFound(const QString& sql) {
  return Errore(codici::RigaNonTrovata, descrizioneErrore(codici::RigaNonTrovata), sql);
}

}  // namespace

Recordset::Impl::~Impl() {
  // A view's cells are those of the recordset it shows, whose room that one gives back; cells still
  // shared with a view stay with it.
  if (view || !cells.isDetached() || cells.capacity() < Engine::RoomFrom) return;
  // The engine may be gone before its recordsets; the cells are then simply freed.
  if (const auto e = engine.lock()) e->keepRoom(cells);
}

void Recordset::Impl::throwUnknownField(const QString& name) {
  throw Errore(codici::ElementoNonTrovato, descrizioneErrore(codici::ElementoNonTrovato), name);
}

void Recordset::Impl::throwUnknownField(int index) {
  throw Errore(codici::ElementoNonTrovato, descrizioneErrore(codici::ElementoNonTrovato),
               QString::number(index));
}

void Recordset::Impl::throwNoCurrent() {
  throw Errore(codici::NessunRecordCorrente);
}

void Recordset::Impl::requireUpdatable() const {
  if (!target)
    throw Errore(
        codici::OperazioneNonConsentita,
        QStringLiteral("Il recordset non si può aggiornare: la sua query non legge una sola tabella"));
}

QVariant Recordset::Impl::value(int f) const {
  return valueRef(f);
}

// The recordset does not keep its engine alive: rows already read stay readable after it is gone,
// while a write throws OggettoChiuso here. The pointer returned holds the engine for the length of
// the operation.
std::shared_ptr<Engine> Recordset::Impl::liveEngine() const {
  auto e = engine.lock();
  if (!e) throw Errore(codici::OggettoChiuso);
  return e;
}

// Conditions use the cells as read, not the buffer, so a changed key still finds its row: setting
// the key from 5 to 7 gives SET id = 7 with WHERE id = 5.
QString Recordset::Impl::whereCurrent(const Engine& e, QVariantList& params) const {
  QStringList terms;
  const TableInfo& table = *target->table;
  if (!target->keyFields.isEmpty()) {
    for (int i = 0; i < target->keyFields.size(); ++i)
      addCondition(e, table.primaryKey[i], cell(pos, target->keyFields[i]), terms, params);
  } else {
    // Without the key every column read must match, Nulls included.
    QList<int> seen;
    for (int f = 0; f < columns(); ++f) {
      const int c = target->fieldColumn[f];
      // Computed fields have no column to compare, and a column read twice needs one condition.
      if (c < 0 || seen.contains(c)) continue;
      seen << c;
      addCondition(e, table.columns[c], cell(pos, f), terms, params);
    }
  }
  return terms.join(QStringLiteral(" AND "));
}

// Without a key, two identical rows would both match and be changed together. Counting them before
// the write refuses that case while the table is still untouched; a count of zero means the row
// has changed or gone since it was read.
void Recordset::Impl::requireOneRow(Engine& e, const QString& where, const QVariantList& params) const {
  const QString sql =
      QStringLiteral("SELECT COUNT(*) FROM ") + target->tableText + QStringLiteral(" WHERE ") + where;
  if (e.scalar(sql, params).toLongLong() != 1) throw rowNotFound(sql);
}

void Recordset::Impl::setValue(int f, const QVariant& v) {
  requireUpdatable();
  if (target->fieldColumn[f] < 0)
    throw Errore(codici::OperazioneNonConsentita,
                 QStringLiteral("Il campo '%1' non si può aggiornare").arg(layout->names[f]));
  // The first value set on a row opens the edit with a copy of its cells; during an addNew the
  // buffer is already there. The cells themselves stay as read until update succeeds, so
  // cancelUpdate has only to drop the buffer.
  if (mode == Mode::None) {
    requireCurrent();
    buffer = cells.mid(pos * columns(), columns());
    changed = QList<bool>(columns(), false);
    mode = Mode::Edit;
  }
  buffer[f] = v;
  changed[f] = true;
}

void Recordset::Impl::addNew() {
  requireUpdatable();
  // A change still pending is written and a deleted row dropped before the new buffer is made.
  // posBeforeAdd must be taken after this, since both can move the position cancelUpdate goes back
  // to.
  leaveCurrent();
  buffer = QList<QVariant>(columns());
  changed = QList<bool>(columns(), false);
  posBeforeAdd = pos;
  mode = Mode::Add;
}

void Recordset::Impl::update() {
  if (mode == Mode::Edit)
    updateRow();
  else if (mode == Mode::Add)
    insertRow();
}

void Recordset::Impl::cancelUpdate() {
  if (mode == Mode::Add) pos = posBeforeAdd;
  mode = Mode::None;
  buffer.clear();
  changed.clear();
}

void Recordset::Impl::updateRow() {
  const auto e = liveEngine();
  QStringList assignments;
  QVariantList params;
  for (int f = 0; f < columns(); ++f) {
    if (!changed[f]) continue;
    assignments << e->quoteName(target->table->columns[target->fieldColumn[f]]) + QStringLiteral(" = ?");
    params << buffer[f];
  }
  if (assignments.isEmpty()) {
    cancelUpdate();
    return;
  }
  QVariantList whereParams;
  const QString where = whereCurrent(*e, whereParams);
  if (target->keyFields.isEmpty()) requireOneRow(*e, where, whereParams);
  const QString sql = QStringLiteral("UPDATE ") + target->tableText + QStringLiteral(" SET ") +
                      assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where;
  // The markers of SET come before those of WHERE in the text, so their parameters are joined in
  // that order.
  QSqlQuery query = e->run(sql, params + whereParams);
  // Reached before the cells or the mode change: after an error the edit is still open with its
  // values, and the caller can call update again or cancelUpdate.
  if (query.numRowsAffected() != 1) throw rowNotFound(sql);
  // The cells take the values sent, brought to the kind of their field, without reading the row
  // again.
  for (int f = 0; f < columns(); ++f)
    if (changed[f]) cells[pos * columns() + f] = normalizedValue(layout->kinds[f], buffer[f]);
  cancelUpdate();
}

// Gives true only when the condition finds exactly one row: the flat list then holds as many cells
// as there are fields. Otherwise `row` keeps what the caller put there.
bool Recordset::Impl::readBack(Engine& e, const QString& where, const QVariantList& params,
                               QList<QVariant>& row) {
  const QString sql = QStringLiteral("SELECT ") + target->selectList + QStringLiteral(" FROM ") +
                      target->fromText + QStringLiteral(" WHERE ") + where;
  QSqlQuery query = e.run(sql, params);
  QList<QVariant> read;
  e.readRows(query, layout->kinds, read, sql);
  if (read.size() != columns()) return false;
  row = read;
  return true;
}

// Writes the fields that were set and leaves the others to the table's defaults, then adds the row
// to the cells. With no field set the statement is INSERT with DEFAULT VALUES, as an empty column
// list would not be valid.
void Recordset::Impl::insertRow() {
  const auto e = liveEngine();
  const TableInfo& table = *target->table;
  QStringList names;
  QStringList markers;
  QVariantList params;
  for (int f = 0; f < columns(); ++f) {
    if (!changed[f]) continue;
    names << e->quoteName(table.columns[target->fieldColumn[f]]);
    markers << QStringLiteral("?");
    params << buffer[f];
  }
  const QString sql =
      names.isEmpty() ? QStringLiteral("INSERT INTO ") + target->tableText + QStringLiteral(" DEFAULT VALUES")
                      : QStringLiteral("INSERT INTO ") + target->tableText + QStringLiteral(" (") +
                            names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                            markers.join(QStringLiteral(", ")) + QLatin1Char(')');
  e->run(sql, params);

  // The new row as the table now holds it, defaults and generated numbers included. The row is
  // written by now: a failure to read it back leaves the values set, not an error that would make
  // the caller write it twice.
  QList<QVariant> row(columns());
  for (int f = 0; f < columns(); ++f)
    if (changed[f]) row[f] = normalizedValue(layout->kinds[f], buffer[f]);
  if (target->rereadable) {
    // The row can be found by its key only if each key field was given a value; a key the table
    // generates is not in the buffer.
    bool keySet = !target->keyFields.isEmpty();
    for (int f : target->keyFields) keySet = keySet && changed[f];
    try {
      if (keySet) {
        QStringList terms;
        QVariantList keyParams;
        for (int i = 0; i < target->keyFields.size(); ++i)
          addCondition(*e, table.primaryKey[i], buffer[target->keyFields[i]], terms, keyParams);
        readBack(*e, terms.join(QStringLiteral(" AND ")), keyParams, row);
      } else if (e->sqliteEngine()) {
        // SQLite keeps this number per connection, so it must be asked of the same engine before
        // another insert. On other engines a row without its key set is not read back, and the
        // fields left unset stay empty.
        const QVariant rowid = e->scalar(QStringLiteral("SELECT last_insert_rowid()"));
        readBack(*e, QStringLiteral("rowid = ?"), {rowid}, row);
      }
    } catch (const Errore&) {
    }
  }

  // The new row goes last whatever the order of the read, and becomes the current one.
  cells.append(row);
  ++rows;
  pos = rows - 1;
  currentDeleted = false;
  mode = Mode::None;
  buffer.clear();
  changed.clear();
}

// Deletes the row from the table at once but leaves its cells in place, marked by currentDeleted,
// until leaveCurrent removes them. Until then the position does not change, and recordCount
// already leaves the row out.
void Recordset::Impl::deleteCurrent() {
  requireUpdatable();
  requireCurrent();
  if (mode != Mode::None)
    throw Errore(codici::OperazioneNonConsentita,
                 QStringLiteral("Modifica in corso: chiamare update o cancelUpdate prima di eliminare"));
  const auto e = liveEngine();
  QVariantList params;
  const QString where = whereCurrent(*e, params);
  if (target->keyFields.isEmpty()) requireOneRow(*e, where, params);
  const QString sql = QStringLiteral("DELETE FROM ") + target->tableText + QStringLiteral(" WHERE ") + where;
  QSqlQuery query = e->run(sql, params);
  if (query.numRowsAffected() != 1) throw rowNotFound(sql);
  currentDeleted = true;
}

// Run by each move and by addNew before the position changes. If the pending update throws, the
// move does not happen and the change stays open. After a removal `pos` already stands on the row
// that followed, or on the end when there was none.
void Recordset::Impl::leaveCurrent() {
  if (mode != Mode::None) update();
  if (currentDeleted) {
    cells.remove(pos * columns(), columns());
    --rows;
    currentDeleted = false;
  }
}

// ---- Recordset

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

namespace {

template <class P>
auto& openImpl(const P& d) {
  if (!d) throw Errore(codici::OggettoNonAperto);
  return *d;
}

}  // namespace

bool Recordset::isOpen() const {
  return d != nullptr;
}

// Refuses to lose a pending change silently; closing a recordset that is already closed does
// nothing.
void Recordset::close() {
  if (d && d->mode != Impl::Mode::None)
    throw Errore(codici::OperazioneNonConsentita,
                 QStringLiteral("Modifica in corso: chiamare update o cancelUpdate prima di chiudere"));
  d.reset();
}

// A row being added counts as a current row, so neither end is reported during addNew, even with
// no rows. Otherwise an empty recordset is at both ends at once.
bool Recordset::eof() const {
  const Impl& r = openImpl(d);
  if (r.mode == Impl::Mode::Add) return false;
  return r.rows == 0 || r.pos >= r.rows;
}

bool Recordset::bof() const {
  const Impl& r = openImpl(d);
  if (r.mode == Impl::Mode::Add) return false;
  return r.rows == 0 || r.pos < 0;
}

void Recordset::moveNext() {
  Impl& r = openImpl(d);
  if (r.mode != Impl::Mode::Add && eof()) throw Errore(codici::NessunRecordCorrente);
  // Read before leaveCurrent, which clears it. With five rows and the third deleted at position 2,
  // the fourth moves to 2 and the position stays; without a deletion it goes to 3. After an addNew
  // the inserted row is last, so the move ends at eof.
  const bool deleted = r.currentDeleted;
  r.leaveCurrent();
  if (!deleted) ++r.pos;  // the rows after a deleted one moved up into its place
}

void Recordset::movePrevious() {
  Impl& r = openImpl(d);
  if (r.mode != Impl::Mode::Add && bof()) throw Errore(codici::NessunRecordCorrente);
  r.leaveCurrent();
  // Right after a deletion too, since the rows before the removed one keep their places. From the
  // first row it goes to -1, which is bof.
  --r.pos;
}

void Recordset::moveFirst() {
  Impl& r = openImpl(d);
  // Comes before the test for rows, because it can insert the first row or remove the last one.
  r.leaveCurrent();
  if (r.rows == 0) throw Errore(codici::NessunRecordCorrente);
  r.pos = 0;
}

void Recordset::moveLast() {
  Impl& r = openImpl(d);
  r.leaveCurrent();
  if (r.rows == 0) throw Errore(codici::NessunRecordCorrente);
  r.pos = r.rows - 1;
}

int Recordset::recordCount() const {
  const Impl& r = openImpl(d);
  return int(r.rows - (r.currentDeleted ? 1 : 0));
}

int Recordset::position() const {
  return int(openImpl(d).pos);
}

int Recordset::fieldCount() const {
  return openImpl(d).columns();
}

const QString& Recordset::fieldName(int index) const {
  const Impl& r = openImpl(d);
  r.checkField(index);
  return r.layout->names[index];
}

int Recordset::fieldIndex(const QString& name) const {
  return openImpl(d).layout->find(name);
}

bool Recordset::hasField(const QString& name) const {
  return openImpl(d).layout->find(name) >= 0;
}

QVariant Recordset::value(const QString& field) const {
  const Impl& r = openImpl(d);
  return r.value(r.field(field));
}

QVariant Recordset::value(int index) const {
  const Impl& r = openImpl(d);
  r.checkField(index);
  return r.value(index);
}

const QVariant& Recordset::valueAt(int index) const {
  // Asked for every cell of a print: the current row of a plain read is reached in place, with
  // its checks written out; every other case goes the common way, with its errors.
  const Impl* r = d.get();
  if (r != nullptr && r->mode == Impl::Mode::None && !r->currentDeleted) {
    const FieldLayout* layout = r->layout.get();
    const qsizetype colonne = layout != nullptr ? layout->names.size() : 0;
    if (index >= 0 && index < colonne && r->pos >= 0 && r->pos < r->rows) {
      // A view turns its position into a row of the shared cells: row 7 with a stride of 10,
      // fields from 3 and index 2 gives cell 75. The reference points into the cells and must not
      // be kept past a change of the recordset.
      const qsizetype inizio = r->view
                                   ? qsizetype(r->viewRows.constData()[r->pos]) * r->viewStride + r->viewFrom
                                   : r->pos * colonne;
      return r->cells.constData()[inizio + index];
    }
  }
  const Impl& impl = openImpl(d);
  impl.checkField(index);
  return impl.valueRef(index);
}

const QVariant& Recordset::valueAt(int index, const QString& name) const {
  if (index >= 0) return valueAt(index);
  const Impl& r = openImpl(d);
  return r.valueRef(r.field(name));
}

// Reads by row number without touching the current position; a row or field out of range throws
// ArgomentoNonValido instead of the error for a missing current row.
const QVariant& Recordset::valueAtRow(int row, int index) const {
  const Impl& r = openImpl(d);
  if (row < 0 || row >= r.rows || index < 0 || index >= r.columns()) throw Errore(codici::ArgomentoNonValido);
  return r.cell(row, index);
}

bool Recordset::isNull(const QString& field) const {
  const Impl& r = openImpl(d);
  const QVariant& v = r.valueRef(r.field(field));
  return !v.isValid() || v.isNull();
}

// The layout pointer serves as the identity of the set of fields: two separate reads with the same
// names have different ones. Holding it keeps the layout alive, so sameFields can compare
// addresses.
std::shared_ptr<const void> Recordset::fields() const {
  return openImpl(d).layout;
}

bool Recordset::sameFields(const std::shared_ptr<const void>& held) const {
  // Asked before every cell a print takes by its place: the open recordset answers at once.
  if (const Impl* r = d.get()) return r->layout.get() == held.get();
  return openImpl(d).layout.get() == held.get();
}

// Gives -1 where no classes are held for the field; copy and view do not carry them over.
int Recordset::storageClasses(int index) const {
  const Impl& r = openImpl(d);
  if (index < 0 || std::size_t(index) >= r.storageClasses.size()) return -1;
  return r.storageClasses[std::size_t(index)];
}

QString Recordset::text(const QString& field) const {
  const Impl& r = openImpl(d);
  const QVariant& v = r.valueRef(r.field(field));
  // Most values read are texts: a text is itself (as the conversion gives it, a Null one included),
  // told by its type alone.
  if (QMetaType(v.data_ptr().typeInterface()).id() == QMetaType::QString)
    return *static_cast<const QString*>(v.constData());
  return platform::text::valueToText(v);
}

// A firstField equal to the number of columns is accepted and leaves no fields. Rows may repeat
// and come in whatever order.
void Recordset::Impl::checkRows(const QList<int>& rowList, int firstField) const {
  if (firstField < 0 || firstField > columns()) throw Errore(codici::ArgomentoNonValido);
  for (const int row : rowList)
    if (row < 0 || row >= rows) throw Errore(codici::ArgomentoNonValido);
}

// Keeps the last shortened layout, so that copies and views cut at the same field share one and
// sameFields holds between them. Names are indexed anew: of "id", "nome", "id" cut from 1, "id" is
// now found at 1.
std::shared_ptr<const FieldLayout> Recordset::Impl::layoutFrom(int firstField) const {
  if (firstField == 0) return layout;
  if (tailFrom != firstField) {
    tailLayout = std::make_shared<FieldLayout>(layout->names.mid(firstField), layout->kinds.mid(firstField));
    tailFrom = firstField;
  }
  return tailLayout;
}

// The rows are laid out one after the other in the order asked for, so the copy is read as a plain
// recordset. It has no edit target and is read-only.
Recordset Recordset::copy(const QList<int>& rows, int firstField) const {
  const Impl& r = openImpl(d);
  r.checkRows(rows, firstField);
  auto impl = std::make_unique<Impl>();
  impl->engine = r.engine;
  impl->layout = r.layoutFrom(firstField);
  const int columns = r.columns();
  impl->cells.reserve(rows.size() * (columns - firstField));
  for (const int row : rows)
    for (int field = firstField; field < columns; ++field) impl->cells.append(r.cell(row, field));
  impl->rows = rows.size();
  Recordset copia;
  copia.d = std::move(impl);
  return copia;
}

// Takes only the row numbers, however many fields there are. Cells are shared as Qt lists are: if
// the source later changes, it gets its own list and the view keeps the values it had. A view has
// no edit target.
Recordset Recordset::view(const QList<int>& rows, int firstField) const {
  const Impl& r = openImpl(d);
  r.checkRows(rows, firstField);
  auto impl = std::make_unique<Impl>();
  impl->engine = r.engine;
  impl->layout = r.layoutFrom(firstField);
  impl->view = true;
  impl->cells = r.cells;  // shared, not copied
  if (r.view) {
    // A view of a view reads the first one's rows and fields.
    impl->viewRows.reserve(rows.size());
    // Row numbers are translated to the underlying cells, so views do not chain: if the first view
    // shows rows 4, 9, 6, its row 2 becomes 6. The starting fields add up, while the stride stays
    // that of the full row.
    for (const int row : rows) impl->viewRows.append(r.viewRows[row]);
    impl->viewStride = r.viewStride;
    impl->viewFrom = r.viewFrom + firstField;
  } else {
    impl->viewRows = rows;
    impl->viewStride = r.columns();
    impl->viewFrom = firstField;
  }
  impl->rows = rows.size();
  Recordset vista;
  vista.d = std::move(impl);
  return vista;
}

void Recordset::addNew() {
  openImpl(d).addNew();
}

void Recordset::setValue(const QString& field, const QVariant& value) {
  Impl& r = openImpl(d);
  r.setValue(r.field(field), value);
}

void Recordset::update() {
  openImpl(d).update();
}

void Recordset::cancelUpdate() {
  openImpl(d).cancelUpdate();
}

void Recordset::deleteCurrent() {
  openImpl(d).deleteCurrent();
}

}  // namespace platform::db
