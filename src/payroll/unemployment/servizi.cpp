/*
 * Decides whether one employee enters a declaration and turns his service rows into marks on the
 * calendar's day grid. The filter tests the surname range first, then fetches the rows from the
 * run's memory or by query, clips them to the period and packs each into a fixed-width text
 * element. The chosen school, qualification and appointment type are then looked for in those
 * elements. The grid step later cuts the same elements apart by position, so the widths written
 * and the offsets read must change together. The rows are read in start order, which decides whose
 * ATA flag is taken and which services fall beyond the maximum.
 */
#include "payroll/unemployment/servizi.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>

#include <algorithm>

namespace payroll::unemployment {

namespace {

// Every employee's services at once, with only the columns Leggi_Servizi_Anno reads; after the key,
// the key again as the rows' first field, which is never Null in an employee's row, as with "*".
const QString kServiziTutti = QStringLiteral(
    "SELECT fs_scol_dip_id, fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, fs_scol_sc_serv, "
    "fs_scol_doc_ata, fs_scol_cat, fs_scol_liv, fs_scol_pag, fn_scol_ore_cont, fn_scol_ore_comp, "
    "fs_scol_catted "
    "FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini, fs_scol_prog");
// Sorted like kServiziTutti within an employee, so both ways of reading hand over the services in
// the same sequence.
const QString kServiziUno =
    QStringLiteral("SELECT * FROM tb_per_scol WHERE fs_scol_dip_id = ? ORDER BY fd_scol_ini, fs_scol_prog");

// testo.leftJustified(larghezza, ' ', true) appended in place.
void appendiCampo(QString& elemento, const QString& testo, qsizetype larghezza) {
  // A longer text is cut and a shorter one padded, so the next field of the element starts at its
  // fixed offset whatever the table holds.
  const qsizetype n = std::min(testo.size(), larghezza);
  elemento.append(testo.constData(), n);
  for (qsizetype i = n; i < larghezza; ++i) elemento += QLatin1Char(' ');
}

const QString kInizio = QStringLiteral("fd_scol_ini");
const QString kFine = QStringLiteral("fd_scol_end");
const QString kScuola = QStringLiteral("fs_scol_sc_serv");
const QString kDocenteAta = QStringLiteral("fs_scol_doc_ata");
const QString kCattedra = QStringLiteral("fs_scol_catted");
const QString kOreContratto = QStringLiteral("fn_scol_ore_cont");
const QString kOreComplemento = QStringLiteral("fn_scol_ore_comp");
const QString kQualifica = QStringLiteral("fs_scol_liv");
const QString kNomina = QStringLiteral("fs_scol_cat");
const QString kPagante = QStringLiteral("fs_scol_pag");
const QString kProgressivo = QStringLiteral("fs_scol_prog");

// The hours of an element or a detail cell as a number: "C" (a full chair) counts 0.
double oreServizio(const QString& testo) {
  const QString t = testo.trimmed();
  if (t == QLatin1String("C")) return 0;
  return shell::Valore_Iniziale(t);
}

// Hours take exactly five characters, right-aligned: 18 gives "   18" and 18.5 gives " 18.5".
QString oreInCinque(double ore) { return QString::number(ore).rightJustified(5, QLatin1Char(' ')).right(5); }

}  // namespace

// `mese` indexes the calendar's table directly and must be 1..12. For "2010" and 6, with "30" as
// June's length, the result is 20100101, 20100630, 01/01/2010 and 30/06/2010.
Periodo Periodo_Anno(const Calendario& c, const QString& anno, int mese) {
  const QString mm = QString::number(mese).rightJustified(2, QLatin1Char('0'));
  const QString gg = c.Tot_Giorni_Mesi[mese];
  return Periodo{anno + QStringLiteral("0101"), anno + mm + gg, QStringLiteral("01/01/") + anno,
                 gg + QLatin1Char('/') + mm + QLatin1Char('/') + anno};
}

// Drops the blank before the first dash too: in "N01 - Supplenza" the dash is at 4, so the first 3
// characters remain. Without a dash, or with one in first place, the code is empty.
QString Codice_Voce_Lista(const QString& voce) {
  const int trattino = voce.indexOf(QLatin1Char('-'));
  return trattino < 1 ? QString() : voce.left(trattino - 1);
}

// Each bound is compared with as many leading characters of "SURNAME NAME" as it has itself, so
// both ends are inclusive: an upper bound "RO" still takes "ROSSI MARIO", because "RO" is not
// greater than "RO". The name is put in upper case here but the bounds are not, so they must
// arrive that way. An empty bound leaves its side open.
bool Nel_Intervallo_Cognomi(const Dipendente& d, const QString& Cod_In, const QString& Cod_Fi) {
  if (Cod_In.isEmpty() && Cod_Fi.isEmpty()) return true;
  const QString nome = (d.cognome + QLatin1Char(' ') + d.nome).toUpper();
  if (!Cod_In.isEmpty() && nome.left(Cod_In.size()) < Cod_In) return false;
  if (!Cod_Fi.isEmpty() && nome.left(Cod_Fi.size()) > Cod_Fi) return false;
  return true;
}

platform::db::Recordset Servizi_Dipendente(platform::Ambiente& ambiente, const QString& idDipendente) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  if (memo.attivo()) {
    if (const output::Righe_Per_Chiave* tutte = memo.righe(ambiente.connessione(), kServiziTutti)) {
      // When the rows are divided by key and this id is not among them, the memory's answer is not
      // used and the employee is asked of the database by the query below.
      if (tutte->conosce(idDipendente) || !tutte->divise()) return tutte->righe(idDipendente);
    }
  }
  return ambiente.connessione().query(kServiziUno, {idDipendente});
}

// Consumes `servizi` from its current row to the end. `Salta` stays 1 unless at least one service
// is kept, which is how the filter learns that the employee has nothing in the period.
Servizi_Anno Leggi_Servizi_Anno(platform::Ambiente& ambiente, const QString& titolo, const Dipendente& d,
                                platform::db::Recordset& servizi, const Selezioni& s, const Periodo& p,
                                const QString& codiceTesoro, bool primoDs22, QString& Dt_Fi_Tri) {
  Servizi_Anno esito;
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  if (servizi.eof()) return esito;
  // The fields' places, found once for the rows (a missing field is told where it is read).
  const int campoInizio = servizi.fieldIndex(kInizio);
  const int campoFine = servizi.fieldIndex(kFine);
  const int campoScuola = servizi.fieldIndex(kScuola);
  const int campoDocenteAta = servizi.fieldIndex(kDocenteAta);
  const int campoCattedra = servizi.fieldIndex(kCattedra);
  const int campoOreContratto = servizi.fieldIndex(kOreContratto);
  const int campoOreComplemento = servizi.fieldIndex(kOreComplemento);
  const int campoQualifica = servizi.fieldIndex(kQualifica);
  const int campoNomina = servizi.fieldIndex(kNomina);
  const int campoPagante = servizi.fieldIndex(kPagante);
  const int campoProgressivo = servizi.fieldIndex(kProgressivo);
  const auto testo = [&servizi](int campo, const QString& nome) {
    return platform::text::valueToText(servizi.valueAt(campo, nome));
  };
  for (; !servizi.eof(); servizi.moveNext()) {
    // One try for each row: a row that fails is reported and the next one is still read. The
    // advance to the next row lies outside it, so an error there passes to the caller.
    try {
      const QVariant& valoreInizio = servizi.valueAt(campoInizio, kInizio);
      if (platform::text::isNullValue(valoreInizio)) continue;
      QString inizio = shell::Data_Da_Valore(valoreInizio);
      // Turned to yyyymmdd, dates compare correctly as plain text; as dd/mm/yyyy, "02/01/2010"
      // would sort after "01/12/2010".
      const QString inizioRovesciato = shell::RovesciaData(inizio);
      if (inizioRovesciato > p.Dt_Fi_R) continue;
      QString fine;
      if (const QVariant& valoreFine = servizi.valueAt(campoFine, kFine);
          platform::text::isNullValue(valoreFine)) {
        // A service still open lasts to the end of the period. No further test is needed, as its
        // start is already known not to be later than that.
        fine = p.Dt_Fi_D;
      } else {
        fine = shell::Data_Da_Valore(valoreFine);
        const QString fineRovesciata = shell::RovesciaData(fine);
        if (fineRovesciata < p.Dt_In_R) continue;
        if (fineRovesciata > p.Dt_Fi_R) fine = p.Dt_Fi_D;
      }
      // Clipping works on the dd/mm/yyyy form that goes into the element. With a period from
      // 01/01/2010 to 30/06/2010, a service from 15/09/2009 to 31/08/2010 becomes exactly the
      // period.
      if (inizioRovesciato < p.Dt_In_R) inizio = p.Dt_In_D;
      const QString scuola = testo(campoScuola, kScuola);
      // Unless `No_Cnt` is set, the service's school must equal the last ten characters of an item
      // of the institute's list; with an empty list no service passes.
      if (!s.No_Cnt) {
        bool trovata = false;
        for (const QString& voce : s.Scuole_Istituto)
          if (scuola == QStringView(voce).right(10)) {
            trovata = true;
            break;
          }
        if (!trovata) continue;
      }
      // Tested after the period and school conditions, so only services that would be kept count.
      // The 101st ends the reading, but the first 100 stay and the employee is still taken. The
      // message's key holds employee and period, so other periods can show it again.
      if (esito.NrFile.size() + 1 > Massimo_Servizi) {
        if (memo.primaVolta(QStringLiteral("servizi massimi|") + d.id + QLatin1Char('|') + p.Dt_In_R + p.Dt_Fi_R))
          ambiente.host().messageBox(QStringLiteral("Raggiunto il numero massimo di servizi gestibili "),
                                     platform::mb::Critical);
        break;
      }
      QString ore;
      const QString docenteAta = testo(campoDocenteAta, kDocenteAta);
      const bool docente = shell::Valore_Iniziale(docenteAta) == 0;
      // Only a teacher, whose ATA field evaluates to 0, can get the full-chair mark; anyone else
      // gets hours even with "1" in the chair column.
      if (docente && QStringView(testo(campoCattedra, kCattedra)).trimmed() == QLatin1String("1")) {
        ore = QStringLiteral("    C");
      } else if (platform::text::isNullValue(servizi.valueAt(campoOreContratto, kOreContratto)) ||
                 platform::text::isNullValue(servizi.valueAt(campoOreComplemento, kOreComplemento))) {
        // If either figure is Null the hours stay blank, rather than passing half a sum off as the
        // total. With 16 and 2 the field is "   18".
        ore = QStringLiteral("     ");
      } else {
        ore = oreInCinque(servizi.valueAt(campoOreContratto, kOreContratto).toDouble() +
                          servizi.valueAt(campoOreComplemento, kOreComplemento).toDouble());
      }
      const QString qualifica = testo(campoQualifica, kQualifica);
      const QString nomina = testo(campoNomina, kNomina);
      const QVariant& valorePagante = servizi.valueAt(campoPagante, kPagante);
      const QString pagante = platform::text::valueToText(valorePagante);
      // The element of 60 characters made at once, in its own room.
      QString elemento;
      // The 35 is the sum of the four padded fields (10 + 10 + 10 + 5); hours and two dates add 5
      // + 10 + 10, which makes 60.
      elemento.reserve(35 + ore.size() + inizio.size() + fine.size());
      appendiCampo(elemento, scuola, 10);
      appendiCampo(elemento, qualifica, 10);
      appendiCampo(elemento, nomina, 10);
      appendiCampo(elemento, pagante, 5);
      elemento += ore;
      elemento += inizio;
      elemento += fine;
      esito.NrFile << elemento;
      // The warning concerns a paying body that is present but empty, not a Null one, and leaves
      // out appointment "N01". The once-only test comes last, so it is consulted only for a row
      // that really calls for the message.
      if (!platform::text::isNullValue(valorePagante) && pagante.isEmpty() &&
          nomina != QLatin1String("N01") &&
          memo.primaVolta(QStringLiteral("ente pagante|") + d.id + QLatin1Char('|') +
                          testo(campoProgressivo, kProgressivo)))
        ambiente.host().messageBox(
            QStringLiteral("Attenzione!!! Si presume che il dipendente ") + d.cognome + QLatin1Char(' ') + d.nome +
                QStringLiteral(" sia retribuito dalla DPT, mentre nella sezione <ALTRI DATI> del servizio non risulta "
                               "l'ente pagante (") +
                codiceTesoro + QLatin1Char(')'),
            platform::mb::Information, titolo);
      // Uses the clipped last day, so a service cannot push the date past the period's end. The
      // date is only ever raised, so a later one found for an earlier employee survives.
      if (primoDs22 && s.Ds22 && shell::RovesciaData(fine) > Dt_Fi_Tri) Dt_Fi_Tri = shell::RovesciaData(fine);
      esito.Salta = 0;
      // The size is 1 only just after the first service is added, so the flag comes from the
      // earliest kept service and later ones do not alter it.
      if (esito.NrFile.size() == 1) esito.Fl_Ata = static_cast<int>(shell::Valore_Iniziale(docenteAta));
    } catch (const platform::Errore& e) {
      // Error 3021 ends the reading without a message and keeps the services gathered so far; the
      // others are shown and the loop goes on.
      if (e.numero() == 3021) break;
      shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Servizi_Anno"), e);
    }
  }
  return esito;
}

Servizi_Anno Filtra_Selezioni(platform::Ambiente& ambiente, const QString& titolo, const Dipendente& d,
                              const Selezioni& s, const Periodo& p, const QString& codiceTesoro, bool primoDs22,
                              QString& Dt_Fi_Tri) {
  Servizi_Anno esito;
  if (!Nel_Intervallo_Cognomi(d, s.Cod_In, s.Cod_Fi)) return esito;
  // Year "9999" takes the employee on his name alone: no service is read and `NrFile` stays empty.
  if (s.Anno_Sel == QLatin1String("9999")) {
    esito.Salta = 0;
    return esito;
  }
  platform::db::Recordset righe = Servizi_Dipendente(ambiente, d.id);
  esito = Leggi_Servizi_Anno(ambiente, titolo, d, righe, s, p, codiceTesoro, primoDs22, Dt_Fi_Tri);
  if (esito.Salta == 1) return esito;
  // Offsets 0, 10 and 20 are the element's school, qualification and appointment fields; trimming
  // removes the padding before the comparison.
  const auto qualcuno = [&](int da, int larghezza, const QString& valore) {
    for (const QString& e : esito.NrFile)
      if (e.mid(da, larghezza).trimmed() == valore) return true;
    return false;
  };
  // Each choice may be met by a different service: one at the chosen school and another with the
  // chosen qualification are enough together. A choice that nobody meets sets `Salta` to 1 but
  // leaves `NrFile` filled.
  if ((!s.Scuola.isEmpty() && !qualcuno(0, 10, s.Scuola.right(10))) ||
      (!s.Qualifica.isEmpty() && !qualcuno(10, 10, Codice_Voce_Lista(s.Qualifica))) ||
      (!s.Tipo_Nomina.isEmpty() && !qualcuno(20, 10, Codice_Voce_Lista(s.Tipo_Nomina))))
    esito.Salta = 1;
  return esito;
}

// Adds to whatever the grid already holds, service after service, so overlapping services build on
// each other's days. The holiday marks "**" must be in the grid beforehand, since they decide
// between "SS" and "PA".
void Tratta_Servizi_Utili(Calendario& c, const QStringList& NrFile, const QString& anno,
                          const std::array<bool, 6>& giorniLavorati, const QString& codiceTesoro) {
  if (NrFile.isEmpty()) return;
  const int a = anno.toInt();
  // Once for the services: the grid's month lengths, and the weekday of the first of each month of
  // the year with the month's real length (none for a year that is not one), so that a day's
  // weekday is that of QDate(a, mese, giorno).
  std::array<int, 13> lunghezze{};
  std::array<int, 13> primoDelMese{};
  std::array<int, 13> giorniVeri{};
  for (int m = 1; m <= 12; ++m) {
    lunghezze[m] = c.Giorni_Mese(m);
    const QDate primo(a, m, 1);
    if (!primo.isValid()) continue;
    primoDelMese[m] = primo.dayOfWeek();
    giorniVeri[m] = primo.daysInMonth();
  }
  const auto lunghezza = [&lunghezze](int m) { return m >= 1 && m <= 12 ? lunghezze[m] : 0; };
  const auto giornoDellaSettimana = [&](int m, int g) {  // Monday 1 .. Sunday 7, 0 for no such day
    // If the 1st is a Wednesday (3), the 6th gives (3 - 1 + 6 - 1) % 7 + 1 = 1, a Monday.
    return g >= 1 && g <= giorniVeri[m] ? (primoDelMese[m] - 1 + g - 1) % 7 + 1 : 0;
  };
  for (const QString& e : NrFile) {
    const QDate inizio = platform::text::dateOfText(e.mid(40, 10));
    const QDate fine = platform::text::dateOfText(e.mid(50, 10));
    if (!inizio.isValid() || !fine.isValid()) continue;
    // Both ends count: from the 10th to the 12th is 3 days. An end before the start gives zero or
    // less, and the loop does not run.
    const qint64 giorni = inizio.daysTo(fine) + 1;
    int mese = static_cast<int>(shell::Valore_Iniziale(e.mid(43, 2)));
    // One day back, because the loop steps forward before it marks.
    int giorno = static_cast<int>(shell::Valore_Iniziale(e.mid(40, 2))) - 1;
    const bool tesoro = e.mid(30, 4) == codiceTesoro;
    // The detail of a day of this service alone, and its hours: the same for all its days.
    const QString dettaglioServizio =
        tesoro ? e.mid(2, 2) + e.mid(10, 5) + e.mid(35, 5) + QStringLiteral("  100") : QString();
    const double oreElemento = tesoro ? oreServizio(e.mid(35, 5)) : 0;
    for (qint64 k = 0; k < giorni; ++k) {
      ++giorno;
      // The walk follows the grid's own month lengths: after 31 January, day 32 exceeds 31 and
      // becomes 1 February.
      if (giorno > lunghezza(mese)) {
        giorno = 1;
        ++mese;
      }
      // Stops a service that runs past December, or starts from an unusable date, before it
      // indexes outside the grid.
      if (mese < 1 || mese > 12 || giorno > 31) break;
      QString& cella = c.Giorni_Mesi[mese][giorno];
      // Only an empty or holiday cell changes here; one already marked by an earlier service keeps
      // its mark.
      if (cella.isEmpty())
        cella = QStringLiteral("SS");
      else if (cella == QLatin1String("**"))
        cella = QStringLiteral("PA");
      if (tesoro) {
        QString& dettaglio = c.Dettaglio_Giorni_Mesi[mese][giorno];
        // On a day shared by two Treasury-paid services the hours add up, "   12" and 6 giving "
        // 18", while school and qualification stay those of the first. An empty detail, or one
        // with a full chair, takes this service's detail whole.
        if (!dettaglio.isEmpty() && QStringView(dettaglio).mid(7, 5).trimmed() != QLatin1String("C"))
          dettaglio.replace(7, 5, oreInCinque(oreServizio(dettaglio.mid(7, 5)) + oreElemento));
        else
          dettaglio = dettaglioServizio;
      }
      const int giornoSettimana = giornoDellaSettimana(mese, giorno);
      // Done last so that "PT" overrides the mark just set. Sunday (7) and an unknown weekday (0)
      // are kept out, since `giorniLavorati` has places only for Monday to Saturday.
      if (giornoSettimana >= 1 && giornoSettimana <= 6 && !giorniLavorati[giornoSettimana - 1])
        cella = QStringLiteral("PT");
    }
  }
}

}  // namespace payroll::unemployment
