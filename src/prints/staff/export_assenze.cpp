// The absences of the TFR export: each absence that overlaps an exported service, cut to it and
// laid out in its pay tranches.

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/italian.h"
#include "prints/staff/export_comuni.h"
#include "prints/staff/export_tfr.h"
#include "prints/staff/inpdap.h"
#include "prints/staff/qvdistdi.h"
#include "prints/staff/righe_comuni.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <algorithm>
#include <array>

namespace prints::staff {

namespace {

using namespace export_tfr;
namespace tipi = output::Tipi_FormattaStringa;

// Turns the absences open in form.Asse into export rows for one service. Each absence is cut to
// the service and split into up to three tranches, each a number of days at a percentage of pay.
// Tranches at full pay give no row, those at 0 go to the file of unpaid absences and the others to
// that of reduced pay. Rows are added to the form's export arrays under its shared counters, whose
// limits can stop the work.
struct Tranche {
  int giorni = 0;
  int percentuale = 0;
};

}  // namespace

// Dt_In and Dt_Fi come in as the service's dates and are overwritten with those of the last
// tranche written, so the service is read from them once, at the start. Ok_Exportato is set to 1
// by a written row and never cleared here. Salta ends as 2 only when a file is full.
void Filtra_Ass_X_Export(QVDISTDI& form, QString& Dt_In, QString& Dt_Fi, const QString& Testa_rec,
                         const QString& Coda_Rec, int& Ok_Exportato, int& Salta) {
  platform::Ambiente& env = form.ambiente();
  platform::db::Recordset& asse = form.Asse;
  Salta = 0;
  const QString inizioServizio = shell::RovesciaData(Dt_In);
  const QString fineServizio = shell::RovesciaData(Dt_Fi);
  const bool ancheEsportate = form.Arrays.Selezioni_Stampa[Area_Export].mid(18, 1) == QLatin1String("1");
  if (!asse.isOpen() || (asse.eof() && asse.bof())) return;

  for (asse.moveFirst(); !asse.eof(); asse.moveNext()) {
    Salta = 0;
    try {
      const QString inizio = detail::Data_Testo(asse, QStringLiteral("fd_assdip_dt_ini"));
      const QString fine = detail::Data_Testo(asse, QStringLiteral("fd_assdip_dt_end"));
      const QString primo = shell::RovesciaData(inizio);
      const QString ultimo = shell::RovesciaData(fine);
      // As yyyymmdd the texts compare in date order. Both ends count: an absence ending on the
      // service's first day still overlaps it.
      if (ultimo < inizioServizio || primo > fineServizio) continue;
      // The absence cut to the service.
      const QDate da = detail::Data_Da_Testo(shell::RaddrizzaData(std::max(primo, inizioServizio)));
      const QDate a = detail::Data_Da_Testo(shell::RaddrizzaData(std::min(ultimo, fineServizio)));

      // Empty tranche columns of older rows are tranches of no days.
      std::array<Tranche, 3> tranche{};
      for (int t = 0; t < 3; ++t) {
        tranche[std::size_t(t)].giorni = Intero(asse.value(QStringLiteral("fi_assdip_gg%1").arg(t + 1)));
        tranche[std::size_t(t)].percentuale =
            Intero(asse.value(QStringLiteral("fn_assdip_perc%1").arg(t + 1)));
      }
      // A value of 1 marks an absence as exported; it is passed over unless the selection asks for
      // those too. An empty column counts as not exported.
      if (!ancheEsportate && !asse.isNull(QStringLiteral("fs_assdip_sc")) &&
          shell::Valore_Iniziale(asse.text(QStringLiteral("fs_assdip_sc"))) == 1)
        continue;

      // The tranches follow one another from the absence's own first day; each goes out for the
      // days of it that fall inside the cut absence.
      QDate giorno = detail::Data_Da_Testo(inizio);
      // Example: an absence from 01/03 has 30 days at 100 and 31 at 80, and the service runs from
      // 15/03 to 15/04. The first tranche gives no row but moves the start to 31/03; the second,
      // 31/03 to 30/04, goes out as 31/03 to 15/04 with 20.
      for (const Tranche& t : tranche) {
        if (t.giorni <= 0) continue;
        const QDate primoTranche = std::max(giorno, da);
        const QDate ultimoTranche = std::min(giorno.addDays(t.giorni - 1), a);
        // Moved on before the skips below, since a tranche that gives no row still uses up its
        // days.
        giorno = giorno.addDays(t.giorni);
        if (t.percentuale == 100 || primoTranche > ultimoTranche) continue;
        Dt_In = platform::text::formatDate(primoTranche);
        Dt_Fi = platform::text::formatDate(ultimoTranche);
        QString campi =
            output::FormattaStringa(env, Data_Trattini(Dt_In), tipi::Testo_Sinistra, 10) + form.Br +
            output::FormattaStringa(env, Data_Trattini(Dt_Fi), tipi::Testo_Sinistra, 10) + form.Br;
        const bool senzaAssegni = t.percentuale == 0;
        if (senzaAssegni) {
          QString codice;
          Leggi_Assenza_Inpdap(form, asse.text(QStringLiteral("fs_assdip_assen")), codice);
          campi += output::Formatta_Campo_Record(env, codice, tipi::Testo_Destra, 4);
        } else {
          // What is written is the part of pay lost, not the part kept.
          campi += Numero_Export(env, QString::number(100 - t.percentuale));
        }
        campi += form.Br;
        const int file = senzaAssegni ? File_Assenze_Zero : File_Assenze_Ridotte;
        const int massimo = Massimo_Righe(form, file);
        // Tested before the counter moves, so a full file keeps its rows and its count as they
        // are.
        if (form.Conta_Righe_Export[std::size_t(file)] + 1 > massimo) {
          form.host().messageBox(
              QStringLiteral("E' stato raggiunto il numero massimo di assenze con ") +
                  (senzaAssegni ? QStringLiteral("Stipendio= 0") : QStringLiteral("Stipendio ridotto")) +
                  QStringLiteral(" esportabili(") + shell::Str(massimo) +
                  QStringLiteral("). Impossibile proseguire."),
              platform::mb::Critical);
          Salta = 2;
          return;
        }
        Ok_Exportato = 1;
        // The row closes with the absence's own dates, not the cut ones, so rows from one absence
        // carry the same ending dates.
        Riga_Export(form, file, ++form.Conta_Righe_Export[std::size_t(file)]) =
            Testa_rec + campi + Coda_Rec + inizio + fine;
      }
    } catch (const std::exception& e) {
      // The error costs only the rest of this absence: rows already written for it stay, and the
      // loop moves to the next.
      shell::Mostra_Errore_Sub(env, QStringLiteral("Tratta_Ass_X_Export"), e);
    }
  }
}

}  // namespace prints::staff
