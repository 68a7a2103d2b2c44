#include "platform/db/ordine_qui.h"

#include "platform/db/dialect.h"
#include "platform/db/tabelle.h"

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

namespace {

std::optional<Recordset> ordinateQui(Connessione& c, const Ordine& o, const QVariantList& valori) {
  std::optional<Senza_Ordine> letti = Leggi_Senza_Ordine(c, o, valori);
  if (!letti) return std::nullopt;
  Recordset& tutte = letti->righe;
  const qsizetype colonne = o.colonne.size();
  const auto righe = std::size_t(tutte.recordCount());
  std::string chiavi;
  chiavi.reserve(righe * std::size_t(colonne) * 8);
  std::vector<std::size_t> inizio;
  inizio.reserve(righe + 1);
  for (; !tutte.eof(); tutte.moveNext()) {
    inizio.push_back(chiavi.size());
    if (!Tipi_Della_Riga(*letti)) return std::nullopt;
    for (qsizetype i = 0; i < colonne; ++i)
      if (!Aggiungi_Valore_Ordine(chiavi, tutte.valueAt(letti->campi.at(i)), o.testo.at(i),
                                  letti->minuscole.at(i)))
        return std::nullopt;
  }
  inizio.push_back(chiavi.size());
  const auto chiave = [&](int riga) {
    return std::string_view(chiavi.data() + inizio[std::size_t(riga)],
                            inizio[std::size_t(riga) + 1] - inizio[std::size_t(riga)]);
  };
  std::vector<int> ordine(righe);
  std::iota(ordine.begin(), ordine.end(), 0);
  std::sort(ordine.begin(), ordine.end(), [&](int a, int b) { return chiave(a) < chiave(b); });
  // Two rows the same as the table compares them: their order is SQLite's to choose.
  for (std::size_t k = 1; k < ordine.size(); ++k)
    if (chiave(ordine[k - 1]) == chiave(ordine[k])) return std::nullopt;
  return tutte.view(QList<int>(ordine.begin(), ordine.end()), letti->primoCampo);
}

}  // namespace

std::optional<Senza_Ordine> Leggi_Senza_Ordine(Connessione& c, const Ordine& o, const QVariantList& valori) {
  if (!c.isSqliteEngine()) return std::nullopt;
  if (o.testo.size() != o.colonne.size()) return std::nullopt;
  // Through ODBC an integer beyond 32 bits is not read as it is stored: its order is the database's.
  if (c.backend() != Backend::Sqlite && o.testo.contains(false)) return std::nullopt;
  // The texts are ordered by the collation the table declares for them.
  const std::optional<QString> schema = istruzioneCreazione(c, o.tabella);
  if (!schema) return std::nullopt;
  const QString& create = *schema;
  const qsizetype colonne = o.colonne.size();
  Senza_Ordine letti;
  letti.minuscole.fill(false, colonne);
  QStringList controlli;
  for (qsizetype i = 0; i < colonne; ++i) {
    const QString& colonna = o.colonne.at(i);
    const QByteArray nome = colonna.toLatin1();
    if (o.testo.at(i)) {
      const std::optional<dialect::Collation> collazione =
          dialect::declaredTextCollation(create, QLatin1StringView(nome));
      if (!collazione) return std::nullopt;
      letti.minuscole[i] = *collazione == dialect::Collation::NoCase;
      // Through ODBC a value is read by its column's declared type: a blob of a text column would
      // come as a text, which SQLite orders after every text.
      if (c.backend() != Backend::Sqlite)
        controlli << QStringLiteral("typeof(") + o.alias + QLatin1Char('.') + colonna +
                         QStringLiteral(") = 'text'");
    }
    // Directly on SQLite (the only way an order has integers) the read itself tells how they are
    // kept, without typeof() asked of every row: see below.
  }
  // Only the rows read through ODBC have the first field that tells their kinds; directly the table's
  // fields come alone.
  const QString tipi = controlli.isEmpty()
                           ? QString()
                           : QStringLiteral("CASE WHEN ") + controlli.join(QStringLiteral(" AND ")) +
                                 QStringLiteral(" THEN 1 ELSE 0 END, ");
  letti.primoCampo = controlli.isEmpty() ? 0 : 1;
  QString campi;
  if (o.campi.isEmpty()) {
    campi = o.alias + QStringLiteral(".*");
  } else {
    for (const QString& campo : o.campi) {
      if (!campi.isEmpty()) campi += QStringLiteral(", ");
      campi += o.alias + QLatin1Char('.') + campo;
    }
  }
  letti.righe = c.query(QStringLiteral("SELECT ") + tipi + campi + QStringLiteral(" FROM ") + o.tabella +
                            QLatin1Char(' ') + o.alias + QStringLiteral(" WHERE ") + o.dove,
                        valori);
  for (qsizetype i = 0; i < colonne; ++i) {
    const int campo = letti.righe.fieldIndex(o.colonne.at(i));
    if (campo < letti.primoCampo) return std::nullopt;
    // Every value of an integer of the order kept as an integer, as typeof() would tell it row by row.
    if (!o.testo.at(i) && letti.righe.storageClasses(campo) != 0 &&
        letti.righe.storageClasses(campo) != 1 << SQLITE_INTEGER)
      return std::nullopt;
    letti.campi.append(campo);
  }
  return letti;
}

bool Tipi_Della_Riga(const Senza_Ordine& letti) {
  if (letti.primoCampo == 0) return true;
  const QVariant& tipi = letti.righe.valueAt(0);
  return tipi.typeId() == QMetaType::LongLong && tipi.toLongLong() == 1;
}

bool Aggiungi_Valore_Ordine(std::string& chiave, const QVariant& valore, bool testo, bool minuscole) {
  const std::size_t inizio = chiave.size();
  if (testo) {
    if (valore.typeId() != QMetaType::QString) return false;
    const QString& t = *static_cast<const QString*>(valore.constData());
    // Written in place, room made once for the text and its zero.
    chiave.resize(inizio + std::size_t(t.size()) + 1);
    char* byte = chiave.data() + inizio;
    for (const QChar carattere : t) {
      char16_t u = carattere.unicode();
      if (u == 0 || u >= 0x80) {
        chiave.resize(inizio);
        return false;
      }
      if (minuscole && u >= u'A' && u <= u'Z') u = char16_t(u - u'A' + u'a');
      *byte++ = char(u);
    }
    *byte = '\0';
    return true;
  }
  if (valore.typeId() != QMetaType::LongLong && valore.typeId() != QMetaType::Int) return false;
  // The sign bit turned: the eight bytes, one after the other, compare as the integers do.
  const auto n = quint64(valore.toLongLong()) ^ (quint64(1) << 63);
  chiave.resize(inizio + 8);
  for (int byte = 7; byte >= 0; --byte)
    chiave[inizio + std::size_t(7 - byte)] = char(quint8(n >> (8 * byte)));
  return true;
}

bool Valore_Ordinabile(const QVariant& valore, bool testo) {
  const int tipo = valore.typeId();
  if (!testo) return tipo == QMetaType::LongLong || tipo == QMetaType::Int;
  if (tipo != QMetaType::QString) return false;
  const QString& t = *static_cast<const QString*>(valore.constData());
  const char16_t* carattere = reinterpret_cast<const char16_t*>(t.constData());
  for (const char16_t* const fine = carattere + t.size(); carattere != fine; ++carattere)
    if (*carattere == 0 || *carattere >= 0x80) return false;
  return true;
}

int Confronta_Valori_Ordine(const QVariant& a, const QVariant& b, bool testo, bool minuscole) {
  if (!testo) {
    const qlonglong x = a.toLongLong();
    const qlonglong y = b.toLongLong();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  // Character by character, then the shorter first: its closing zero is below any character.
  const QString& s = *static_cast<const QString*>(a.constData());
  const QString& t = *static_cast<const QString*>(b.constData());
  const char16_t* x = reinterpret_cast<const char16_t*>(s.constData());
  const char16_t* y = reinterpret_cast<const char16_t*>(t.constData());
  const qsizetype n = std::min(s.size(), t.size());
  for (qsizetype i = 0; i < n; ++i) {
    char16_t u = x[i];
    char16_t v = y[i];
    if (minuscole && u >= u'A' && u <= u'Z') u = char16_t(u - u'A' + u'a');
    if (minuscole && v >= u'A' && v <= u'Z') v = char16_t(v - u'A' + u'a');
    if (u != v) return u < v ? -1 : 1;
  }
  return s.size() < t.size() ? -1 : s.size() > t.size() ? 1 : 0;
}

std::optional<Recordset> Ordinate_Qui(Connessione& connessione, const Ordine& ordine,
                                      const QVariantList& valori) {
  try {
    return ordinateQui(connessione, ordine, valori);
  } catch (const std::exception&) {
    // The read with its own ORDER BY meets the error and gives it.
    return std::nullopt;
  }
}

}  // namespace platform::db
