/*
 * Produces the rows of the central payroll's selection lists: saved lists, chapters, compensations
 * and their sub-entries. The request arrives as one text with filters at fixed positions, which
 * each function cuts out and trims. The two database lists read their whole table in order and
 * filter row by row in code, while the compensation lists query a catalogue by code. The
 * registration at the end ties the list numbers to these functions and has to run before the lists
 * can be requested by number.
 */
#include "payroll/central/liste_cu.h"

#include "output/list_rec_tipi.h"
#include "payroll/central/compensi_cu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"

namespace payroll::cedolino_unico {

// The key is year 4, month 2, chapter 4, plan 2, compensation 4, area 1: "20240345550512340" reads
// as 2024, 03, 4555, 05, 1234 and 0. Blanks must hold the place of an unused filter, and a key
// that ends early leaves the remaining filters empty.
QStringList Righe_Liste_Salvate(platform::Ambiente& ambiente, const QString& valore) {
  const QString anno = valore.mid(0, 4).trimmed();
  const QString mese = valore.mid(4, 2).trimmed();
  const QString capitolo = valore.mid(6, 4).trimmed();
  const QString piano = valore.mid(10, 2).trimmed();
  const QString compenso = valore.mid(12, 4).trimmed();
  const QString area = valore.mid(16, 1).trimmed();
  QStringList righe;
  // Descending order puts the highest movement number at the top of the list.
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT prg_movimento, fs_tes_anno, fs_tes_mese, fs_tes_capitolo, fs_tes_sottoconto, "
                     "fs_tes_Str_Retr, fs_tes_oggetto, fs_tes_nome_file, fs_tes_flg1 FROM tb_sti_cu_tes_brondal "
                     "ORDER BY prg_movimento DESC"));
  // An empty filter admits any value. The recordset is captured by reference, so the test reads
  // the row the loop stands on.
  const auto uguale = [&rs](const QString& filtro, const char* colonna) {
    return filtro.isEmpty() || rs.text(QString::fromLatin1(colonna)) == filtro;
  };
  for (; !rs.eof(); rs.moveNext()) {
    // The area has no wildcard: it is compared even when blank, unlike in Righe_Capitoli.
    if (rs.text(QStringLiteral("fs_tes_flg1")) != area) continue;
    // "9999" stands for every year; a blank year is compared as it is and does not widen the
    // search.
    if (anno != QStringLiteral("9999") && rs.text(QStringLiteral("fs_tes_anno")) != anno) continue;
    if (!uguale(mese, "fs_tes_mese") || !uguale(capitolo, "fs_tes_capitolo") ||
        !uguale(piano, "fs_tes_sottoconto") || !uguale(compenso, "fs_tes_Str_Retr"))
      continue;
    // The file name stands in only for a NULL object; an object stored as empty text stays empty.
    const QString descrizione = rs.isNull(QStringLiteral("fs_tes_oggetto")) ? rs.text(QStringLiteral("fs_tes_nome_file"))
                                                                             : rs.text(QStringLiteral("fs_tes_oggetto"));
    // The number is padded to six places so that the separators line up; a longer number is not
    // cut.
    righe << rs.text(QStringLiteral("prg_movimento")).rightJustified(6, QLatin1Char(' ')) + QLatin1Char('|') +
                 rs.text(QStringLiteral("fs_tes_anno")) + QLatin1Char('|') + rs.text(QStringLiteral("fs_tes_mese")) +
                 QLatin1Char('|') + rs.text(QStringLiteral("fs_tes_capitolo")) + QLatin1Char('/') +
                 rs.text(QStringLiteral("fs_tes_sottoconto")) + QLatin1Char('|') + descrizione;
  }
  return righe;
}

// The key is year 4, chapter 4, plan 2, area 1: "99994555051" asks for chapter 4555, plan 05, area
// 1 in every year.
QStringList Righe_Capitoli(platform::Ambiente& ambiente, const QString& valore) {
  const QString anno = valore.mid(0, 4).trimmed();
  const QString capitolo = valore.mid(4, 4).trimmed();
  const QString piano = valore.mid(8, 2).trimmed();
  const QString area = valore.mid(10, 1).trimmed();
  QStringList righe;
  platform::db::Recordset rs = ambiente.connessione().query(
      QStringLiteral("SELECT fs_fi_tes_anno, fs_fi_tes_capitolo, fs_fi_tes_sottoconto, fs_fi_tes_des_cap, "
                     "fs_fi_tes_flg1 FROM tb_sti_cu_fi_tes_brondal ORDER BY fs_fi_tes_anno, fs_fi_tes_capitolo, "
                     "fs_fi_tes_sottoconto"));
  for (; !rs.eof(); rs.moveNext()) {
    // A header with a NULL flag counts as area "0", so it is found under that area and not under
    // "1".
    const QString flag =
        rs.isNull(QStringLiteral("fs_fi_tes_flg1")) ? QStringLiteral("0") : rs.text(QStringLiteral("fs_fi_tes_flg1"));
    // A blank area admits the chapters of both areas.
    if (!area.isEmpty() && flag != area) continue;
    if (anno != QStringLiteral("9999") && rs.text(QStringLiteral("fs_fi_tes_anno")) != anno) continue;
    if (!capitolo.isEmpty() && rs.text(QStringLiteral("fs_fi_tes_capitolo")) != capitolo) continue;
    if (!piano.isEmpty() && rs.text(QStringLiteral("fs_fi_tes_sottoconto")) != piano) continue;
    righe << rs.text(QStringLiteral("fs_fi_tes_anno")) + QLatin1Char('|') + rs.text(QStringLiteral("fs_fi_tes_capitolo")) +
                 QLatin1Char('|') + rs.text(QStringLiteral("fs_fi_tes_sottoconto")) + QLatin1Char('|') +
                 rs.text(QStringLiteral("fs_fi_tes_des_cap"));
  }
  return righe;
}

QStringList Righe_Compensi(const QString& valore, bool stipendi) {
  const QString filtro = valore.left(4).trimmed();
  short non_trovato = 0;
  QString compenso;
  QString sotto;
  // A key with a code asks for that entry alone, whichever half it belongs to, and gives one row
  // or none.
  if (!filtro.isEmpty()) {
    Leggi_Lista_Compensi_CU(non_trovato, filtro, QString(), compenso, sotto);
    return non_trovato == 0 ? QStringList{compenso} : QStringList{};
  }
  // Code "0" does not name an entry: the catalogue answers it with the number of its entries, as
  // text.
  Leggi_Lista_Compensi_CU(non_trovato, QStringLiteral("0"), QString(), compenso, sotto);
  const int voci = compenso.toInt();
  // The last three entries form the salary half and the others the ordinary one. With 12 entries
  // the salary list runs from 10 to 12 and the other from 1 to 9, so the catalogue's order
  // matters.
  const int da = stipendi ? voci - 2 : 1;
  const int a = stipendi ? voci : voci - 3;
  QStringList righe;
  for (int i = da; i <= a; ++i) {
    Leggi_Lista_Compensi_CU(non_trovato, QString::number(i), QString(), compenso, sotto);
    // A number without an entry is passed over and leaves no blank row.
    if (non_trovato == 0) righe << compenso;
  }
  return righe;
}

// The key is code 4 and sub-code 4. With both given, the matching sub-entry is returned alone; if
// that pair is not found, the whole list of the code follows instead.
QStringList Righe_Sotto_Compensi(const QString& valore) {
  const QString codice = valore.mid(0, 4).trimmed();
  const QString sotto_codice = valore.mid(4, 4).trimmed();
  short non_trovato = 0;
  QString compenso;
  QString sotto;
  if (!codice.isEmpty() && !sotto_codice.isEmpty()) {
    Leggi_Lista_Compensi_CU(non_trovato, codice, sotto_codice, compenso, sotto);
    if (non_trovato == 0) return {sotto};
  }
  // Without a sub-code the sub-entries come back joined in one text, to be cut into rows below.
  Leggi_Lista_Compensi_CU(non_trovato, codice, QString(), compenso, sotto);
  QStringList righe;
  if (compenso.isEmpty()) return righe;
  // Rows have a fixed width and no separator between them; a shorter piece left at the end is
  // dropped.
  for (qsizetype i = 0; i + Larghezza_Sotto_Riga <= sotto.size(); i += Larghezza_Sotto_Riga) {
    const QString riga = sotto.mid(i, Larghezza_Sotto_Riga);
    // Placeholder rows fill a position in the joined text and are not offered for choice.
    if (!Sotto_Riga_Segnaposto(riga)) righe << riga;
  }
  return righe;
}

// The functions registered capture nothing and use the environment passed at each request, so they
// hold no reference to the one given here.
void Registra_Liste_Cedolino_Unico(platform::Ambiente& ambiente) {
  output::Lista_Record_Tipi& tipi = output::lista_record_tipi(ambiente);
  tipi.registra(Lista_Liste_Salvate, {[](platform::Ambiente& a, const QString& v) {
                  return output::Lista_Record{Righe_Liste_Salvate(a, v), {}};
                }});
  tipi.registra(Lista_Capitoli, {[](platform::Ambiente& a, const QString& v) {
                  return output::Lista_Record{Righe_Capitoli(a, v), {}};
                }});
  tipi.registra(Lista_Compensi, {[](platform::Ambiente&, const QString& v) {
                  return output::Lista_Record{Righe_Compensi(v, false), {}};
                }});
  tipi.registra(Lista_Sotto_Compensi, {[](platform::Ambiente&, const QString& v) {
                  return output::Lista_Record{Righe_Sotto_Compensi(v), {}};
                }});
  // Both column lists show the salary half of the catalogue, which Lista_Compensi leaves out
  // unless its key names a code.
  for (const int tipo : {Lista_Compensi_Colonna_7, Lista_Compensi_Colonna_8})
    tipi.registra(tipo, {[](platform::Ambiente&, const QString& v) {
                    return output::Lista_Record{Righe_Compensi(v, true), {}};
                  }});
}

}  // namespace payroll::cedolino_unico
