/*
 * Reads marks, subjects and evaluations of a student and lays them out as short texts, two of them
 * with fixed positions. Each reader first gives `Descr` its result for "nothing found" and then
 * overwrites it from the row, so an early return leaves a valid text. Three of them read inside a
 * callback of the shared search helper; the third-area reader queries the table itself, because it
 * must tell a missing table from other failures. The fixed layouts are filled through scriviDa,
 * which keeps their length unchanged.
 */
#include "prints/students/letture_valutazioni.h"

#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/tabelle.h"
#include "platform/text/value.h"
#include "shell/messaggi.h"
#include "students/letture_codici.h"

namespace prints::students {

using ::students::Lettura_Codice;

using platform::Ambiente;
using platform::Errore;
namespace codici = platform::codici;

namespace {

// Used both for the query and for the check that the table exists.
const QString kTabella3Area = QStringLiteral("tb_alu_vd3_brondal");

// Writes `testo` into `Descr` from position `da` (from 0) over as many characters as it has, never
// past the end of `Descr`.
void scriviDa(QString& Descr, qsizetype da, const QString& testo) {
  // Limits the text to the room left, so the length of `Descr` does not change: "10" written at 15
  // of a 16-character text gives quanti 1 and stores "1". A start past the end gives a negative
  // count and writes nothing.
  const qsizetype quanti = std::min(testo.size(), Descr.size() - da);
  if (quanti > 0) Descr.replace(da, quanti, testo.left(quanti));
}

}  // namespace

// The code column is read first to learn whether a row exists; then Tp picks the value, and the
// outcome flag decides on the asterisk. With value "5" and outcome 0, Tp 0 gives "5*" and Tp 9
// gives "5". `codice` and `Descr` must be different strings, since `Descr` is emptied before the
// search.
void Leggi_Id_Voti(Ambiente& ambiente, const QString& codice, QString& Descr, int Tp) {
  const QString nomeSub = QStringLiteral("Leggi_Id_Voti");
  Descr.clear();
  ::students::detail::Cerca(ambiente, nomeSub, QStringLiteral("tb_alu_vt"), {QStringLiteral("fs_vt_id")},
                            {codice},
                            {QStringLiteral("fs_vt_id"), QStringLiteral("fs_vt_val_lett"),
                             QStringLiteral("fi_vt_val_num"), QStringLiteral("fi_vt_esito")},
                            true, [&](const Lettura_Codice& l) {
                              // A code the table does not hold is printed as it is.
                              try {
                                Descr = l.testoNonNullo(0);
                              } catch (const Errore& e) {
                                // Just the "no current record" error means an unknown code; other
                                // errors go on to the caller of this callback.
                                if (e.numero() != codici::NessunRecordCorrente) throw;
                                Descr = codice;
                                return;
                              }
                              // Each step goes on after its own failure, with the result emptied.
                              try {
                                if (Tp == 1)
                                  Descr = l.testoNonNullo(1);
                                else if (Tp == 0 || Tp == 9)
                                  Descr = ::students::detail::Numero_Semplice(l.valore(2));
                              } catch (const std::exception& e) {
                                shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
                                Descr.clear();
                              }
                              // Read outside the try above, so the asterisk is still decided after
                              // a failed value. A null outcome adds none.
                              const QVariant esito = l.valore(3);
                              if (Tp != 9 && !esito.isNull() && esito.toDouble() == 0)
                                Descr += QLatin1Char('*');
                            });
}

void Leggi_Id_Materie(Ambiente& ambiente, const QString& codice, QString& Descr, int TipoR) {
  Descr.clear();
  ::students::detail::Cerca(
      ambiente, QStringLiteral("Leggi_Id_Materie"), QStringLiteral("tb_alu_mat"),
      {QStringLiteral("fs_mat_id")}, {codice},
      {QStringLiteral("fs_mat_desc"), QStringLiteral("fs_mat_flg_ce"), QStringLiteral("fs_mat_flg_tm")}, true,
      [&](const Lettura_Codice& l) {
        // 0 and 9 are taken as requests here, so they cannot serve as subject types to filter on.
        if (TipoR == 0) {
          Descr = l.testoNonNullo(0);
        } else if (TipoR == 9) {
          Descr = l.testoNonNullo(1);
        } else {
          const QVariant tipo = l.valore(2);
          bool numero = false;
          const double valore = tipo.toString().trimmed().toDouble(&numero);
          // The type is compared as a number, so a stored " 3 " matches TipoR 3. A null or
          // non-numeric type matches nothing and leaves `Descr` empty.
          if (!tipo.isNull() && numero && valore == TipoR) Descr = l.testoNonNullo(0);
        }
      });
}

void Leggi_Id_Valutazione(Ambiente& ambiente, const QString& idAlunno, const QString& materia,
                          const QString& Anno_Sce, const QString& Quadrimestre, QString& Descr) {
  // The layout is marks at 0, 3, 6 and 9, hours at 12 and flag at 15. Null marks and hours leave
  // their blanks.
  Descr = QString(16, QLatin1Char(' '));
  // A student's own evaluations: read every time.
  ::students::detail::Cerca(
      ambiente, QStringLiteral("Leggi_Id_Valutazione"), QStringLiteral("tb_alu_vad"),
      {QStringLiteral("fs_vad_as"), QStringLiteral("fs_vad_ft_id"), QStringLiteral("fs_vad_mat_id"),
       QStringLiteral("fs_vad_alu_id")},
      {Anno_Sce, Quadrimestre, materia, idAlunno},
      {QStringLiteral("fs_vad_vt_1_id"), QStringLiteral("fs_vad_vt_2_id"), QStringLiteral("fs_vad_vt_3_id"),
       QStringLiteral("fs_vad_vt_4_id"), QStringLiteral("fi_vad_ass_h"), QStringLiteral("fs_vad_rec_dfmt")},
      false, [&](const Lettura_Codice& l) {
        try {
          // Reading a first column is the test for a row: without one the 16 blanks stand.
          l.valore(0);
        } catch (const Errore& e) {
          if (e.numero() == codici::NessunRecordCorrente) return;
          throw;
        }
        // Mark i starts at 3 * i, so the fourth (i = 3) starts at 9 and ends before the hours at
        // 12.
        for (int i = 0; i < 4; ++i) {
          const QVariant voto = l.valore(i);
          if (!voto.isNull()) scriviDa(Descr, 3 * i, platform::text::valueToText(voto));
        }
        const QVariant ore = l.valore(4);
        if (!ore.isNull()) scriviDa(Descr, 12, ::students::detail::Numero_Semplice(ore));
        const QVariant flag = l.valore(5);
        // Written after the hours, so it takes position 15 even if their text has four characters.
        // A null flag counts as "0", and a longer one is cut to its first character.
        scriviDa(Descr, 15, flag.isNull() ? QStringLiteral("0") : platform::text::valueToText(flag).left(1));
      });
}

void Leggi_Id_Val_3_Area(Ambiente& ambiente, const QString& idAlunno, const QString& Id_Scuola,
                         const QString& Anno_Sce, const QString& Quadrimestre, QString& Descr) {
  const QString nomeSub = QStringLiteral("Leggi_Id_Val_3_Area");
  // Seventeen characters whose dashes stand for values not found; they remain after a failed
  // query, a missing row or a null column.
  Descr = QStringLiteral("|-----|----|----|");
  // Stays empty when the query throws, which lets the code after the handlers tell a failure from
  // a result.
  std::optional<Lettura_Codice> lettura;
  try {
    // The suite's own table, written by the window between runs: read every time.
    lettura = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), kTabella3Area,
        {QStringLiteral("fs_vd3_sc_id"), QStringLiteral("fs_vd3_as"), QStringLiteral("fs_vd3_ft_id"),
         QStringLiteral("fs_vd3_alu_id")},
        {Id_Scuola, Anno_Sce, Quadrimestre, idAlunno},
        {QStringLiteral("fs_vd3_ore_lez"), QStringLiteral("fs_vd3_ass_h"), QStringLiteral("fs_vd3_vt")},
        false);
  } catch (const Errore& e) {
    // The table is made when the third-area input is first switched on; before that it is missing,
    // which the host reports as a generic failure and the embedded database as an unknown table.
    if (e.numero() == codici::ErroreGenerico || !platform::db::tabellaPresente(ambiente.connessione(), kTabella3Area)) {
      ambiente.host().messageBox(
          QStringLiteral(
              "Attenzione, la tabella <tb_alu_vd3_brondal> relativa alla valutazione della 3^ Area "
              "non esiste") +
              shell::ACapo + QStringLiteral("-") + e.descrizione(),
          platform::mb::Critical);
      return;
    }
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
  }
  if (!lettura) return;
  // Column, first position and width of the three runs between the bars: 1 to 5, 7 to 10 and 12 to
  // 15. The positions must follow the template text above.
  const struct {
    int colonna;
    qsizetype da;
    int larghezza;
  } valori[] = {{0, 1, 5}, {1, 7, 4}, {2, 12, 4}};
  for (const auto& v : valori) {
    try {
      // Padding on the left and then taking the last characters aligns to the right: "12" in a run
      // of 5 becomes "   12". A text longer than its run loses its first characters.
      const QVariant valore = lettura->valore(v.colonna);
      if (!valore.isNull())
        scriviDa(Descr, v.da,
                 (QString(v.larghezza, QLatin1Char(' ')) + platform::text::valueToText(valore))
                     .right(v.larghezza));
    } catch (const Errore& e) {
      // No row ends the loop with the dashes in place; another error is shown and the next column
      // is still tried.
      if (e.numero() == codici::NessunRecordCorrente) return;
      shell::Mostra_Errore_Sub(ambiente, nomeSub, e);
    }
  }
}

}  // namespace prints::students
