/*
 * Builds a keyed SELECT and turns the row it lands on into one value or one error for each
 * requested column. Leggi_Colonne runs the query and hands the recordset to Leggi_Riga_Corrente,
 * which can also take one opened elsewhere. A platform::Errore met while reading a column is
 * stored, not thrown; Valore_Colonna throws it when that column is asked for, so one bad column
 * leaves the others usable.
 */
#include "output/lettura_codice.h"

#include "platform/db/connessione.h"

namespace output {

std::vector<Valore_Letto> Leggi_Colonne(platform::db::Connessione& connessione, const QString& tabella,
                                        const QStringList& chiavi, const QStringList& valori,
                                        const QStringList& colonne) {
  QStringList condizioni;
  QVariantList parametri;
  for (qsizetype i = 0; i < chiavi.size(); ++i) {
    condizioni << chiavi[i] + QStringLiteral(" = ?");
    // An index past the end of `valori` gives an empty string, so each mark still gets a
    // parameter.
    parametri << valori.value(i);
  }
  platform::db::Recordset rs =
      connessione.query(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE ") +
                            condizioni.join(QStringLiteral(" AND ")),
                        parametri);
  std::vector<Valore_Letto> letti = Leggi_Riga_Corrente(rs, colonne);
  rs.close();
  return letti;
}

std::vector<Valore_Letto> Leggi_Riga_Corrente(const platform::db::Recordset& rs, const QStringList& colonne) {
  std::vector<Valore_Letto> letti;
  letti.reserve(std::size_t(colonne.size()));
  // Without a row, the common answer of a lookup, each column that exists gives 3021 without a throw.
  const bool senzaRiga = rs.eof() || rs.bof();
  for (const QString& colonna : colonne) {
    Valore_Letto v;
    // A column the recordset lacks goes to the read below even without a row, so it gives its own
    // error and not 3021.
    if (senzaRiga && rs.hasField(colonna)) {
      v.errore = std::make_shared<const platform::Errore>(platform::codici::NessunRecordCorrente);
    } else {
      try {
        v.valore = rs.value(colonna);
      } catch (const platform::Errore& e) {
        v.errore = std::make_shared<const platform::Errore>(e);
      }
    }
    letti.push_back(std::move(v));
  }
  return letti;
}

QVariant Valore_Colonna(const std::vector<Valore_Letto>& valori, int colonna) {
  if (colonna < 0 || colonna >= int(valori.size()))
    throw platform::Errore(platform::codici::ElementoNonTrovato);
  const Valore_Letto& v = valori[std::size_t(colonna)];
  if (v.errore) throw *v.errore;
  return v.valore;
}

}  // namespace output
