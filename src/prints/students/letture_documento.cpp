/*
 * Reads the current student's school situations and the subjects of a study plan into fixed arrays
 * whose slots count from 1, then averages the marks held in such subject lines. A situation is
 * kept as one text, its year followed by its number, which is later cut apart again to reopen the
 * full row in Sit. A subject is kept as one line of fixed-width columns, so the code that builds
 * the lines and the code that averages them must agree on every offset. Database errors are shown
 * under the procedure's name and do not reach the caller.
 */
#include "prints/students/letture_documento.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "prints/students/letture_valutazioni.h"
#include "prints/students/qvalstal.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <cmath>
#include <cstdint>

namespace prints::students {

namespace {

QString scuolaSceltaDocumento(QVALSTAL& f) {
  return f.Scuola_Sel.text().left(4);
}

}  // namespace

// Takes the text before the first hyphen, less the one character that precedes it: "12 - x" has
// its hyphen at 3, so left(2) gives "12". A hyphen that is absent or comes first raises error 5.
QString Frazione_Scelta(const QString& voce) {
  const qsizetype trattino = voce.indexOf(QLatin1Char('-'));
  if (trattino < 1) throw platform::Errore(5);
  return voce.left(trattino - 1);
}

// Slot 0 stays empty and at most ten situations are kept. Ncur becomes -1 when there are none, but
// keeps its former value if the query fails.
void Leggi_Id_Curricoli(QVALSTAL& f, const QString& idAlunno, std::array<QString, 11>& Id_Cur) {
  Stato_Documento& d = f.Documento;
  Id_Cur.fill(QString());
  try {
    platform::db::Recordset rs = f.ambiente().connessione().query(
        QStringLiteral("SELECT fs_sit_as, fs_sit_progr FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND "
                       "fs_sit_flg_act = ? AND fs_sit_sc_id = ? ORDER BY fs_sit_as, fs_sit_progr"),
        {idAlunno, f.Tipo_Ricerca_Alunni, scuolaSceltaDocumento(f)});
    int n = 0;
    while (!rs.eof() && n < 10) {
      Id_Cur[std::size_t(++n)] = rs.text(QStringLiteral("fs_sit_as")) + rs.text(QStringLiteral("fs_sit_progr"));
      rs.moveNext();
    }
    d.Ncur = n > 0 ? n : -1;
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("Leggi_Id_Curricoli"), e);
  }
}

void RiLeggi_Id_Curricoli(QVALSTAL& f, int n) {
  try {
    if (f.Sit.isOpen()) f.Sit.close();
    // An n outside 0 to 10 is treated as an empty slot. Otherwise the first four characters are
    // the year and up to four more the number: "20231" asks for year "2023", number "1".
    const QString voce = n >= 0 && n <= 10 ? f.Documento.Lista_Curricoli[std::size_t(n)] : QString();
    // An empty slot matches no row: Sit then stands on none.
    f.Sit = f.ambiente().connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_alu_sit WHERE fs_sit_alu_id = ? AND fs_sit_as = ? AND fs_sit_progr = ? "
            "AND fs_sit_sc_id = ?"),
        {f.Alu.text(QStringLiteral("fs_alu_id")), voce.isEmpty() ? QStringLiteral("-") : voce.left(4),
         voce.mid(4, 4), scuolaSceltaDocumento(f)});
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(f.ambiente(), QStringLiteral("RiLeggi_Id_Curricoli"), e);
  }
}

void Leggi_Id_Materie_Piano_Studi(QVALSTAL& f, const QString& piano, std::array<QString, 21>& Des_Mat,
                                  int TpLt, int& Tot_Rec) {
  const QString nomeSub = QStringLiteral("Leggi_Id_Materie_Piano_Studi");
  platform::Ambiente& ambiente = f.ambiente();
  const bool debiti = f.Solo_Materie_Con_Debito.isTicked();
  const int tipo = TpLt == 3 ? 3 : 0;
  QString anno;
  QString frazione;
  if (TpLt != 3) {
    anno = debiti ? f.Anno_Deb1.text() : f.Anno_Sc1.text();
    // A choice without a usable hyphen is reported, yet the subjects are still read, with an empty
    // fraction.
    try {
      frazione = Frazione_Scelta(f.Lista_Fraz_Temp.text());
    } catch (const std::exception& e) {
      shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    }
  }
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT fs_pmat_mat_id, fi_pmat_h_sett FROM tb_alu_pmat WHERE fs_pmat_id = ? "
                       "ORDER BY fi_pmat_prg_pag"),
        {piano});
    // A plan without rows leaves both Tot_Rec and Des_Mat as the caller passed them.
    if (rs.eof()) return;
    Tot_Rec = 0;
    const QString alunno = f.Alu.text(QStringLiteral("fs_alu_id"));
    for (; !rs.eof(); rs.moveNext()) {
      // The list holds 20 subjects: any further one is passed over.
      if (Tot_Rec >= 20) break;
      const QString materia = rs.text(QStringLiteral("fs_pmat_mat_id"));
      QString descrizione;
      Leggi_Id_Materie(ambiente, materia, descrizione, tipo);
      if (descrizione.isEmpty()) continue;
      // Each field is padded or cut to its width: description at 0, subject code at 50, weekly
      // hours at 60. The marks therefore start at 62, where Calcolo_Media_Voti looks for them.
      QString riga = descrizione.leftJustified(50, QLatin1Char(' '), true) +
                     materia.leftJustified(10, QLatin1Char(' '), true) +
                     rs.text(QStringLiteral("fi_pmat_h_sett")).leftJustified(2, QLatin1Char(' '), true);
      if (TpLt == 1) {
        QString valutazione;
        Leggi_Id_Valutazione(ambiente, alunno, materia, anno, frazione, valutazione);
        // Skipping before the counter moves means a subject left out takes no slot.
        if (debiti && !valutazione.contains(QLatin1String("6*"))) continue;
        riga += valutazione;
      }
      Des_Mat[std::size_t(++Tot_Rec)] = riga;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
}

// Media is left untouched when no mark counts or an error occurs.
void Calcolo_Media_Voti(QVALSTAL& f, QString& Media) {
  const Stato_Documento& d = f.Documento;
  if (d.Ok_Pstu <= 0) return;
  platform::Ambiente& ambiente = f.ambiente();
  try {
    // The sum is a whole number, rounded after every mark (a half to the even neighbour).
    std::int16_t somma = 0;
    int voti = 0;
    for (int r = 1; r <= d.Ok_Pstu && r <= 20; ++r) {
      const QString& riga = d.Materie_Piano[std::size_t(r)];
      QString media;
      Leggi_Id_Materie(ambiente, riga.mid(50, 10).remove(QLatin1Char(' ')), media, 9);
      if (media != QLatin1String("1")) continue;
      for (int k = 0; k < 4; ++k) {
        // The four marks are three characters wide, at 62, 65, 68 and 71; a blank one does not
        // count in the divisor.
        const QString voto = riga.mid(62 + 3 * k, 3).remove(QLatin1Char(' '));
        if (voto.isEmpty()) continue;
        QString valore;
        Leggi_Id_Voti(ambiente, voto, valore, 9);
        // Two marks worth 6.5 give 6, then 12.5 rounded to 12, so the average is 6.
        const double nuova = std::nearbyint(double(somma) + shell::Valore_Iniziale(valore));
        // The range is tested before narrowing to 16 bits; error 6 ends the whole calculation.
        if (nuova > 32767 || nuova < -32768) throw platform::Errore(6);
        somma = std::int16_t(nuova);
        ++voti;
      }
    }
    if (voti > 0) Media = shell::Str(double(somma) / voti);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Calcolo_Media_Voti"), e);
  }
}

}  // namespace prints::students
