/*
 * Reads the columns the school has added from the column catalogue into a table of names and
 * labels, then uses that table to caption the picker boxes and to fetch one free value of a
 * record. Leggi_Campi_Liberi has to fill the table first, because both later steps find a column
 * only through the names stored there. The number in the last four characters of a name links a
 * column to its box or field. Errors met while reading end in a message, not in the caller.
 */
#include "prints/students/campi_liberi.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"

namespace prints::students {

namespace {

// The number a text begins with, its leading blanks skipped; 0 when it begins with no digit.
int numeroIniziale(const QString& testo) {
  qsizetype i = 0;
  while (i < testo.size() && testo.at(i) == QLatin1Char(' ')) ++i;
  long valore = 0;
  // Reading stops at the first character that is no digit: "0007" gives 7 and "u_id" gives 0, so a
  // missing number and a written zero look the same to the caller.
  for (; i < testo.size() && testo.at(i) >= QLatin1Char('0') && testo.at(i) <= QLatin1Char('9'); ++i) {
    valore = valore * 10 + (testo.at(i).unicode() - '0');
    if (valore > 9999) break;
  }
  return int(valore);
}

}  // namespace

std::array<QString, 40> Didascalie_Varie(const Etichette_Campi_Liberi& etichette) {
  std::array<QString, 40> didascalie = {QStringLiteral("Nomade"),
                                        QStringLiteral("Annotazioni"),
                                        QStringLiteral("Medico"),
                                        QStringLiteral("Tel. Medico"),
                                        QStringLiteral("Intolleranze Alimen."),
                                        QStringLiteral("Allergie"),
                                        QStringLiteral("A.S.L. Codice"),
                                        QStringLiteral("A.S.L. descrizione"),
                                        QStringLiteral("Gruppo Sangue"),
                                        QStringLiteral("Fattore Rh")};
  // The default captions restart in each group: box 10 is "Libero 1", box 19 "Libero 10" and box
  // 20 "Libero 1" again.
  for (int k = 10; k < 40; ++k) didascalie[std::size_t(k)] = QStringLiteral("Libero %1").arg(k % 10 + 1);
  for (std::size_t colonna = 0; colonna < 3; ++colonna) {
    const int base = 10 + 10 * int(colonna);
    for (std::size_t riga = 1; riga <= 10; ++riga) {
      const QString& nome = etichette.Nomi[riga][colonna];
      if (nome.isEmpty()) break;
      const int numero = numeroIniziale(nome.right(4));
      // Column 1 has base 20, so a name ending in "0003" captions box 23. A 0 is accepted, which
      // gives a key column such as fs_caalu_alu_id the first box of its group. Without this limit
      // a number of 10 would write into the next group, or past the array in the last one.
      if (numero > 9) continue;
      didascalie[std::size_t(base + numero)] = etichette.Etichette[riga][colonna].left(22);
    }
  }
  return didascalie;
}

namespace {

// The free-field tables by kind: the table, the column its row is sought by, and the key column
// that field 1 reads.
struct Tabella_Libera {
  const char* tabella;
  const char* ricerca;
  const char* chiave;
};
// The position here is the IdTab value and also the column Leggi_Campi_Liberi fills for the same
// table, so the two orders must change together.
constexpr Tabella_Libera kTabelleLibere[] = {
    {"tb_alu_caalu", "fs_caalu_alu_id", "fs_caalu_alu_id"},
    {"tb_alu_catut", "fs_catut_tut_id", "fs_catut_tut_id"},
    {"tb_alu_casit", "fs_casit_alu_id", "fs_casit_sc_id"},
};

}  // namespace

void Leggi_Par_Campi_Liberi(platform::Ambiente& ambiente, const QString& tabella, int tipo,
                            Etichette_Campi_Liberi& etichette) {
  const QString nomeSub = QStringLiteral("Leggi_Par_Campi_Liberi");
  try {
    platform::db::Recordset rs =
        ambiente.connessione().query(QStringLiteral("SELECT * FROM pbcatcol WHERE pbc_tnam = ?"), {tabella});
    std::size_t riga = 0;
    for (; !rs.eof(); rs.moveNext()) {
      // The database compares names without regard to case; the catalogue's own rows are told
      // apart exactly, by table and owner.
      if (rs.text(QStringLiteral("pbc_tnam")) != tabella ||
          rs.text(QStringLiteral("pbc_ownr")) != Proprietario_Tabelle_Host)
        continue;
      ++riga;
      // Rows 1 to 10 fit; an eleventh matching column raises the error, which the catch below
      // turns into a message, and the ten already stored remain. The row is counted before the
      // null tests, so a column without a name still uses up a slot.
      if (riga >= etichette.Nomi.size() || tipo < 0 || std::size_t(tipo) >= etichette.Nomi[0].size())
        throw platform::Errore(platform::codici::IndiceFuoriIntervallo);
      // A missing name or label leaves the slot's text as it was.
      const QVariant nome = rs.value(QStringLiteral("pbc_cnam"));
      if (!nome.isNull()) etichette.Nomi[riga][std::size_t(tipo)] = platform::text::valueToText(nome);
      const QVariant etichetta = rs.value(QStringLiteral("pbc_labl"));
      if (!etichetta.isNull())
        etichette.Etichette[riga][std::size_t(tipo)] = platform::text::valueToText(etichetta);
    }
    rs.close();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
}

void Leggi_Campi_Liberi(platform::Ambiente& ambiente, Etichette_Campi_Liberi& etichette) {
  Leggi_Par_Campi_Liberi(ambiente, QStringLiteral("tb_alu_caalu"), 0, etichette);
  Leggi_Par_Campi_Liberi(ambiente, QStringLiteral("tb_alu_catut"), 1, etichette);
  Leggi_Par_Campi_Liberi(ambiente, QStringLiteral("tb_alu_casit"), 2, etichette);
}

void Leggi_Id_Campo_Agg(platform::Ambiente& ambiente, const Etichette_Campi_Liberi& etichette, int IdTab,
                        const QString& id, int NCa, QString& Descr) {
  Descr.clear();
  if (IdTab < 0 || IdTab > 2) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Campo_Agg"),
                             platform::Errore(platform::codici::IndiceFuoriIntervallo));
    return;
  }
  const Tabella_Libera& t = kTabelleLibere[IdTab];
  try {
    // Each value is the record's own: read every time.
    platform::db::Recordset Cag = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM ") + QLatin1String(t.tabella) + QStringLiteral(" WHERE ") +
            QLatin1String(t.ricerca) + QStringLiteral(" = ?"),
        {id});
    // The inner block absorbs the expected lack of a value, so the recordset is still closed
    // below; other errors go on to the outer block and its message.
    try {
      for (std::size_t i = 1; i <= 10; ++i) {
        const QString& nome = etichette.Nomi[i][std::size_t(IdTab)];
        const int k = numeroIniziale(nome.right(4));
        // Field 4 matches the name ending in "0003" (3 + 1). A name that reads as 0 can match only
        // as the key column of field 1, so empty slots are passed over.
        if ((NCa == 1 && nome == QLatin1String(t.chiave)) || (k > 0 && k + 1 == NCa)) {
          const QVariant valore = Cag.value(nome);
          if (valore.isNull()) throw platform::Errore(platform::codici::UsoNonValidoNull);
          Descr = platform::text::valueToText(valore);
          break;
        }
      }
    } catch (const platform::Errore& e) {
      // A column the table lacks, a record without free fields or an empty field: no value.
      const long n = e.numero();
      if (n != platform::codici::ElementoNonTrovato && n != platform::codici::NessunRecordCorrente &&
          n != platform::codici::UsoNonValidoNull)
        throw;
      Descr.clear();
    }
    Cag.close();
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Id_Campo_Agg"), e);
  }
}

}  // namespace prints::students
