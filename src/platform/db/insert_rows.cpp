#include "platform/db/insert_rows.h"

#include "platform/db/db_errors.h"
#include "platform/db/tabelle.h"
#include "platform/errors/errore.h"

#include <QHash>
#include <QStringView>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <unordered_map>

namespace platform::db {

namespace {

// A letter or "_", then letters, digits, "_", "$", "#" and "@" (ASCII only): checked by hand, as the
// names of every statement are checked and a pattern match costs more than the insert of a row.
bool plainColumn(QStringView name) {
  if (name.isEmpty()) return false;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
    const bool other = (c >= u'0' && c <= u'9') || c == u'$' || c == u'#' || c == u'@';
    if (!letter && (i == 0 || !other)) return false;
  }
  return true;
}

// A plain name, or two joined by one ".".
bool plainName(QStringView name) {
  const qsizetype dot = name.indexOf(u'.');
  if (dot < 0) return plainColumn(name);
  return plainColumn(name.left(dot)) && plainColumn(name.mid(dot + 1));
}

// Rows given a list of values each; `Rows` const when they are copied, not taken over.
template <typename Rows>
struct RowLists {
  Rows& rows;
  qsizetype count() const { return rows.size(); }
  void check(qsizetype width) const {
    for (const QVariantList& row : rows)
      if (row.size() != width)
        throw Errore(codici::ErroriNelComando,
                     QStringLiteral("La riga ha %1 valori per %2 colonne").arg(row.size()).arg(width));
  }
  void appendTo(QVariantList& values, qsizetype r, qsizetype count = 1) const {
    for (qsizetype i = r; i < r + count; ++i) {
      if constexpr (std::is_const_v<Rows>) {
        values += rows[i];
      } else {
        for (QVariant& value : rows[i]) values.append(std::move(value));
      }
    }
  }
};

// Rows given one after the other in one list of values.
struct FlatRows {
  const QVariantList& values;
  qsizetype width;
  qsizetype count() const { return width > 0 ? values.size() / width : 0; }
  void check(qsizetype) const {
    if (width > 0 && values.size() % width != 0)
      throw Errore(codici::ErroriNelComando,
                   QStringLiteral("%1 valori non fanno righe di %2 colonne").arg(values.size()).arg(width));
  }
  void appendTo(QVariantList& to, qsizetype r, qsizetype count = 1) const {
    to.append(values.constBegin() + r * width, values.constBegin() + (r + count) * width);
  }
};

template <typename Rows>
void checkNames(const QString& table, const QStringList& fixedColumns, const QVariantList& fixedValues,
                const QStringList& columns, const Rows& rows) {
  if (!plainName(table))
    throw Errore(codici::ErroriNelComando, QStringLiteral("Nome di tabella non valido: '%1'").arg(table));
  if (columns.isEmpty())
    throw Errore(codici::ErroriNelComando, QStringLiteral("Nessuna colonna da inserire"));
  for (const QStringList* names : {&fixedColumns, &columns})
    for (const QString& column : *names)
      if (!plainColumn(column))
        throw Errore(codici::ErroriNelComando,
                     QStringLiteral("Nome di colonna non valido: '%1'").arg(column));
  if (fixedValues.size() != fixedColumns.size())
    throw Errore(
        codici::ErroriNelComando,
        QStringLiteral("%1 valori comuni per %2 colonne").arg(fixedValues.size()).arg(fixedColumns.size()));
  rows.check(columns.size());
}

QString marks(qsizetype count) {
  return QLatin1Char('(') + QStringLiteral("?, ").repeated(count - 1) + QStringLiteral("?)");
}

template <typename Rows>
int insertRowsOf(Connessione& connessione, const QString& table, const QStringList& fixedColumns,
                 const QVariantList& fixedValues, const QStringList& columns, const Rows& rows) {
  checkNames(table, fixedColumns, fixedValues, columns, rows);
  const qsizetype rowCount = rows.count();
  if (rowCount == 0) return 0;
  const QString rowMarks = marks(columns.size());
  const bool sqlite = connessione.isSqliteEngine();
  QString head = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                 (fixedColumns + columns).join(QStringLiteral(", ")) + QStringLiteral(") ");
  if (!sqlite || fixedColumns.isEmpty()) {
    head += QStringLiteral("VALUES ");
    if (!fixedColumns.isEmpty()) {
      // Each row a statement of its own, the shared values first.
      const QString sql = head + marks(fixedColumns.size() + columns.size());
      int inserted = 0;
      QVariantList values;
      for (qsizetype r = 0; r < rowCount; ++r) {
        values = fixedValues;
        rows.appendTo(values, r);
        inserted += connessione.execute(sql, values);
      }
      return inserted;
    }
  } else {
    // The shared values bound once, selected beside each row of a list of values.
    head += QStringLiteral("SELECT ") + QStringLiteral("?, ").repeated(fixedColumns.size());
    for (qsizetype c = 1; c <= columns.size(); ++c) {
      if (c > 1) head += QStringLiteral(", ");
      head += QStringLiteral("column") + QString::number(c);
    }
    head += QStringLiteral(" FROM (VALUES ");
  }
  const QString tail = sqlite && !fixedColumns.isEmpty() ? QStringLiteral(")") : QString();
  // 999 values to a statement: the least any SQLite allows; a list of values of at most 500 rows.
  const qsizetype perStatement =
      !sqlite                  ? 1
      : fixedColumns.isEmpty() ? std::max<qsizetype>(1, 999 / columns.size())
                               : std::clamp<qsizetype>((999 - fixedColumns.size()) / columns.size(), 1, 500);
  int inserted = 0;
  QVariantList values;
  const QString nextMarks = QStringLiteral(", ") + rowMarks;
  for (qsizetype from = 0; from < rowCount; from += perStatement) {
    const qsizetype count = std::min(perStatement, rowCount - from);
    QString sql = head;
    sql.reserve(head.size() + count * nextMarks.size() + tail.size());
    sql += rowMarks;
    sql += nextMarks.repeated(count - 1);
    sql += tail;
    values.clear();
    values.reserve(fixedValues.size() + count * columns.size());
    values += fixedValues;
    rows.appendTo(values, from, count);
    inserted += connessione.execute(sql, values);
  }
  return inserted;
}

}  // namespace

int insertRows(Connessione& connessione, const QString& table, const QStringList& columns,
               const QList<QVariantList>& rows) {
  return insertRowsOf(connessione, table, {}, {}, columns, RowLists<const QList<QVariantList>>{rows});
}

int insertRows(Connessione& connessione, const QString& table, const QStringList& columns,
               QList<QVariantList>&& rows) {
  QList<QVariantList> taken = std::move(rows);
  rows.clear();
  return insertRowsOf(connessione, table, {}, {}, columns, RowLists<QList<QVariantList>>{taken});
}

int insertRows(Connessione& connessione, const QString& table, const QStringList& fixedColumns,
               const QVariantList& fixedValues, const QStringList& columns, const QList<QVariantList>& rows) {
  return insertRowsOf(connessione, table, fixedColumns, fixedValues, columns,
                      RowLists<const QList<QVariantList>>{rows});
}

int insertRowsOneAfterAnother(Connessione& connessione, const QString& table, const QStringList& fixedColumns,
                              const QVariantList& fixedValues, const QStringList& columns,
                              const QVariantList& values) {
  return insertRowsOf(connessione, table, fixedColumns, fixedValues, columns,
                      FlatRows{values, columns.size()});
}

// The statement of the rows that give the columns `others` (those with a default, or that the
// table does not list) besides any of the columns without a default met so far.
struct RowInserter::Plan {
  QString key;                         // the others' names in capitals, joined
  QHash<QString, qsizetype> othersAt;  // by name in capitals: its column
  qsizetype columns = 0;               // the row's columns, before the fixed ones
  Comando statement;
};

struct RowInserter::Impl {
  Impl(Connessione& c, const QString& t) : connessione(c), table(t) {}

  Connessione& connessione;
  QString table;
  QStringList fixedColumns;
  QVariantList fixedValues;
  // On SQLite, the table's columns without a default value in the table's order, found by their
  // names in capitals: a row that leaves one out stores Null there, as a Null bound to it stores.
  // Every statement names those that rows have given so far (bound Null where a row gives none),
  // so that rows whose columns differ only among them share one statement, prepared once.
  bool columnsRead = false;
  QStringList withoutDefault;
  QHash<QString, qsizetype> withoutDefaultAt;
  QList<qsizetype> atColumn;  // for each of withoutDefault, its column; -1 until a row gives it
  qsizetype shared = 0;       // how many of them rows have given
  // The names met, as given: what each is (-2 a fixed column, -1 another, k the k-th without a
  // default) and its capitals.
  struct Name {
    qsizetype kind;
    QString upper;
  };
  std::unordered_map<QString, Name> names;  // its entries stay where they are
  std::unordered_map<QString, Plan> plans;  // by key; made again when `shared` grows
  Plan* plan = nullptr;
  QVariantList params;      // of the row being written: its own values, then the fixed ones
  QList<qsizetype> filled;  // the columns the row before gave: the first `filledCount`
  qsizetype filledCount = 0;
  QList<const Name*> kinds;  // of the values of the row being written
  QStringList lastNames;     // the names they were found for
  // Where each value of the row goes in `params` (-1 a fixed column's), while the plan and the
  // names stay those of the row before: rows of one shape find their places once.
  QList<qsizetype> places;
  bool placesValid = false;

  void readColumns() {
    columnsRead = true;
    const std::optional<StrutturaTabella> struttura = strutturaTabella(connessione, table);
    if (!struttura) return;
    for (const QString& name : struttura->senzaPredefinito) {
      if (!plainColumn(name)) continue;
      const QString key = name.toUpper();
      if (withoutDefaultAt.contains(key) || fixedColumns.contains(name, Qt::CaseInsensitive)) continue;
      withoutDefaultAt.insert(key, withoutDefault.size());
      withoutDefault << name;
    }
    atColumn.fill(-1, withoutDefault.size());
  }

  const Name& nameOf(const QString& n) {
    if (const auto it = names.find(n); it != names.end()) return it->second;
    if (!plainColumn(n))
      throw Errore(codici::ErroriNelComando, QStringLiteral("Nome di colonna non valido: '%1'").arg(n));
    Name name{-1, n.toUpper()};
    if (fixedColumns.contains(n, Qt::CaseInsensitive))
      name.kind = -2;
    else
      name.kind = withoutDefaultAt.value(name.upper, -1);
    return names.emplace(n, std::move(name)).first->second;
  }

  // The plan of the row whose values are of `kinds`.
  void choose(const Values& values) {
    // A column without a default that no row gave before joins the statements, in the table's order.
    bool grown = false;
    for (const Name* k : std::as_const(kinds))
      if (k->kind >= 0 && atColumn[k->kind] < 0) {
        atColumn[k->kind] = 0;
        grown = true;
      }
    if (grown) {
      shared = 0;
      for (qsizetype& at : atColumn)
        if (at >= 0) at = shared++;
      plans.clear();
      plan = nullptr;
    }
    QStringList others;
    for (qsizetype i = 0; i < values.size(); ++i)
      if (kinds[i]->kind == -1 && !others.contains(kinds[i]->upper)) others << kinds[i]->upper;
    const QString key = others.join(QLatin1Char(','));
    if (plan && !grown && plan->key == key) return;
    placesValid = false;
    auto it = plans.find(key);
    if (it == plans.end()) {
      Plan p;
      p.key = key;
      QStringList columns;
      for (qsizetype k = 0; k < withoutDefault.size(); ++k)
        if (atColumn[k] >= 0) columns << withoutDefault[k];
      for (qsizetype i = 0; i < values.size(); ++i)
        if (kinds[i]->kind == -1 && !p.othersAt.contains(kinds[i]->upper)) {
          p.othersAt.insert(kinds[i]->upper, columns.size());
          columns << values[i].first;
        }
      if (columns.isEmpty() && fixedColumns.isEmpty())
        throw Errore(codici::ErroriNelComando, QStringLiteral("Nessuna colonna da inserire"));
      p.columns = columns.size();
      p.statement =
          connessione.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                              (columns + fixedColumns).join(QStringLiteral(", ")) +
                              QStringLiteral(") VALUES ") + marks(columns.size() + fixedColumns.size()));
      it = plans.emplace(key, std::move(p)).first;
    }
    plan = &it->second;
    placesValid = false;
    // A column the row gives no value is bound Null.
    params.clear();
    params.resize(plan->columns);
    params += fixedValues;
    filledCount = 0;
  }
};

RowInserter::RowInserter(Connessione& connessione, const QString& table, const Values& fixed)
    : d(std::make_unique<Impl>(connessione, table)) {
  if (!plainName(table))
    throw Errore(codici::ErroriNelComando, QStringLiteral("Nome di tabella non valido: '%1'").arg(table));
  for (const auto& v : fixed) {
    if (!plainColumn(v.first))
      throw Errore(codici::ErroriNelComando, QStringLiteral("Nome di colonna non valido: '%1'").arg(v.first));
    const auto same = [&](const QString& c) { return c.compare(v.first, Qt::CaseInsensitive) == 0; };
    const auto at = std::find_if(d->fixedColumns.cbegin(), d->fixedColumns.cend(), same);
    if (at != d->fixedColumns.cend()) {
      d->fixedValues[at - d->fixedColumns.cbegin()] = v.second;
      continue;
    }
    d->fixedColumns << v.first;
    d->fixedValues << v.second;
  }
}

RowInserter::~RowInserter() = default;

int RowInserter::insert(const Values& values) {
  Impl& m = *d;
  if (!m.columnsRead) m.readColumns();
  const qsizetype count = values.size();
  if (m.kinds.size() != count) {
    m.kinds.resize(count);
    m.lastNames.resize(count);
    m.places.resize(count);
    m.placesValid = false;
  }
  // It keeps the columns the row before gave until they are bound Null again: it never shrinks.
  if (m.filled.size() < count) m.filled.resize(count);
  // Written through their data: a row is many values, and each lookup of a list's item by index
  // would check again that the list is not shared.
  const QPair<QString, QVariant>* given = values.constData();
  const Impl::Name** kinds = m.kinds.data();
  QString* lastNames = m.lastNames.data();
  const auto stessoTesto = [](const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
  };
  // The name the row before had just before this place, kept when this row's took its place: a row
  // that gives one value more or one less than the row before finds its names one place away.
  QString nomePrima;
  const Impl::Name* tipoPrima = nullptr;
  bool primaAlSuoPosto = false;
  bool other = false, grows = false;
  for (qsizetype i = 0; i < count; ++i) {
    const QString& name = given[i].first;
    // The names are nearly always those of the row before: the very texts (kept here, so not
    // another's), or the same letters.
    QString& last = lastNames[i];
    const Impl::Name* qui = kinds[i];
    const bool same = qui && (stessoTesto(name, last) || name == last);
    if (same) {
      primaAlSuoPosto = true;
    } else {
      const Impl::Name* k = nullptr;
      if (i + 1 < count && kinds[i + 1] && stessoTesto(name, lastNames[i + 1]))
        k = kinds[i + 1];
      else if (i > 0 && primaAlSuoPosto && kinds[i - 1] && stessoTesto(name, lastNames[i - 1]))
        k = kinds[i - 1];
      else if (i > 0 && !primaAlSuoPosto && tipoPrima && stessoTesto(name, nomePrima))
        k = tipoPrima;
      if (!k) k = &m.nameOf(name);
      nomePrima = std::move(last);
      tipoPrima = qui;
      primaAlSuoPosto = false;
      kinds[i] = k;
      last = name;
      m.placesValid = false;
    }
    const Impl::Name& n = *kinds[i];
    grows = grows || (n.kind >= 0 && m.atColumn.at(n.kind) < 0);
    other = other || n.kind == -1;
  }
  // Rows of the columns without a default met so far alone keep the plan they share; a row of
  // the names of the row before keeps its plan too, unless it brings a column to the statements.
  if (!m.plan || grows || (!m.placesValid && (other || !m.plan->key.isEmpty()))) m.choose(values);
  Plan& p = *m.plan;
  QVariant* params = m.params.data();
  qsizetype* filled = m.filled.data();
  qsizetype* places = m.places.data();
  if (!m.placesValid) {
    // The values go to other columns than the row before's: those are bound Null again (a row of
    // the same places writes over them all).
    for (qsizetype k = 0; k < m.filledCount; ++k) params[filled[k]] = QVariant();
    for (qsizetype i = 0; i < count; ++i) {
      const Impl::Name& n = *kinds[i];
      places[i] = n.kind == -2 ? -1 : n.kind >= 0 ? m.atColumn.at(n.kind) : p.othersAt.value(n.upper);
    }
    m.placesValid = true;
  }
  qsizetype filledCount = 0;
  for (qsizetype i = 0; i < count; ++i) {
    const qsizetype at = places[i];
    if (at < 0) continue;
    params[at] = given[i].second;
    filled[filledCount++] = at;
  }
  m.filledCount = filledCount;
  return p.statement.execute(m.params);
}

}  // namespace platform::db
