/*
 * Turns one payroll row into its listing line and adds its figures to the run's totals on the way.
 * The service kind is settled first, because it selects the withholding code and the row of totals
 * that the part builders add to. The withholding part is built in a text of its own, so that a
 * collaborator's further withholdings can be merged by column position before it is joined to the
 * general part. The joined line goes last to the period builder, with the listing state. Totals,
 * EMENS figures and the collaborator's record belong to the caller and are changed in place.
 */
#include "returns/monthly/riga_elenco.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "platform/text/value.h"
#include "returns/letture_invii.h"
#include "returns/monthly/note_cedolino.h"
#include "returns/monthly/record_dm10.h"

#include <QDate>

#include <cmath>

namespace returns::monthly {

namespace {

namespace tipo = output::Tipi_FormattaStringa;

double valoreRiga(const QVariant& v) {
  return platform::text::numberOfValue(v).value_or(0);
}

// The two-digit month chosen in the window's month list; the month of the return without one.
// Asked on every listing line: the name is compared where it lies and the number is a text made once.
QString meseScelto(const Scelte_Elenco& scelte) {
  // Paired by position with the numbers below, so both lists must keep calendar order: " marzo "
  // matches index 2 and gives "03".
  static const QLatin1StringView nomi[] = {
      QLatin1StringView("GENNAIO"), QLatin1StringView("FEBBRAIO"),  QLatin1StringView("MARZO"),
      QLatin1StringView("APRILE"),  QLatin1StringView("MAGGIO"),    QLatin1StringView("GIUGNO"),
      QLatin1StringView("LUGLIO"),  QLatin1StringView("AGOSTO"),    QLatin1StringView("SETTEMBRE"),
      QLatin1StringView("OTTOBRE"), QLatin1StringView("NOVEMBRE"),  QLatin1StringView("DICEMBRE")};
  static const QString numeri[] = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                   QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                   QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                   QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
  const QStringView scelto = QStringView(scelte.Mese_Sel).trimmed();
  for (int i = 0; i < 12; ++i)
    if (scelto.compare(nomi[i], Qt::CaseInsensitive) == 0) return numeri[i];
  return scelte.Mese_Ril;
}

// Replaces `larghezza` characters of `testo` from `inizio` (0-based) when it is that long.
void sostituisci(QString& testo, qsizetype inizio, qsizetype larghezza, const QString& nuovo) {
  // A longer text is cut to the width, but a shorter one is not padded and would pull the
  // following columns left, so callers pass texts of full width.
  if (testo.size() >= inizio + larghezza) testo.replace(inizio, larghezza, nuovo.left(larghezza));
}

}  // namespace

// The order of the tests is the precedence: a collaborator's contribution wins over INPS hours,
// and hours win over days and weeks. Null columns count as 0.
int Tipo_Servizio(const Riga_Scansione& r, const Variabili_Anno& v) {
  if (r.Pro[19] != 0) return Servizio_Collaboratore;
  if (valoreRiga(r.inps.Ore) != 0) return Servizio_Ore_Inps;
  if (valoreRiga(r.inps.Giorni) + valoreRiga(r.inps.Settimane) == 0) {
    // Pay without INPS days and weeks under an ordinary liquidation code is ordinary pay.
    const QString codice = r.Cod_Liq.trimmed();
    // A blank code must not enter the loop, where it would equal a blank entry of the table and
    // pass as ordinary pay.
    if (!codice.isEmpty())
      for (std::size_t i = 0; i <= 12; ++i)
        if (v.Codici_Liquidazione_Ordinari[i].trimmed() == codice) return Servizio_Ordinario;
    return Servizio_Accessorio;
  }
  return Servizio_Ordinario;
}

QString Record_Collaboratore(platform::Ambiente& ambiente, const QString& cod_dip, const QString& Mese_Ril,
                             const QString& Anno_Sel) {
  QString id = cod_dip;
  QString inps;
  Leggi_Id_Dipendente(ambiente, id, inps, 12);
  if (inps == QLatin1String("ERRORE")) inps.clear();
  // The code always fills 7 characters; with two dates of 10 the record is 27 long for a two-digit
  // month and four-digit year, the position where the rate is put later.
  const QString codice = inps.trimmed().isEmpty() ? QStringLiteral("1105   ") : inps.left(7).leftJustified(7);
  const QDate primo(Anno_Sel.toInt(), Mese_Ril.toInt(), 1);
  // A month or year that makes no valid date falls back to 30 days.
  const int giorni = primo.isValid() ? primo.daysInMonth() : 30;
  return codice + QStringLiteral("01/") + Mese_Ril + QLatin1Char('/') + Anno_Sel +
         QStringLiteral("%1").arg(giorni, 2, 10, QLatin1Char('0')) + QLatin1Char('/') + Mese_Ril + QLatin1Char('/') +
         Anno_Sel;
}

void Prepara_Riga_Elenco(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& elenco,
                         Riga_Scansione& r, const QString& precedente, int& TpSer, Contesto_Riga_Elenco& c) {
  const QString& Br = scelte.Br;
  const bool emens = scelte.Tipo_Rilevazione == Rilevazione_Emens || scelte.Tipo_Rilevazione == Rilevazione_UniEmens;
  QString codice = c.Variabili.Codici_Generali[2];
  TpSer = Tipo_Servizio(r, c.Variabili);
  if (TpSer == Servizio_Collaboratore) {
    codice = QStringLiteral("0016");
    // Must be set before the withholding part is built, since that builder appends the rate to
    // this text.
    c.Record_Collaboratore = Record_Collaboratore(ambiente, r.riga.Dipendente, scelte.Mese_Ril, scelte.Anno_Sel);
  } else if (TpSer == Servizio_Accessorio && emens && !r.riga.Qualifica.trimmed().isEmpty()) {
    double ore = 0;
    Leggi_Id_Ore_Servizio(ambiente, r.riga.Qualifica, r.Ordine_Scuola, ore);
    // Assigned, not summed: a later accessory row replaces the hours. The general builder leaves
    // kinds 2 and 3 out of the hours it gathers.
    c.Emens.Orario_Emens[3] = std::nearbyint(ore);
  }
  // The progressive is copied here, so lowering it further down does not alter the number this
  // line prints.
  Stato_Righe stato{.TpSer = TpSer,
                    .PrRiga = elenco.PrRiga,
                    .Totali = &c.Totali.Totali_DM10,
                    .Emens = &c.Emens,
                    .Record_Collaboratore = &c.Record_Collaboratore};
  // The line's parts get their room at once: a line holds some hundred and fifty characters, put in
  // cell by cell.
  QString ritenute;
  ritenute.reserve(64);
  RigaDiStampa_da_Ritenute(ambiente, scelte, r.riga, stato, ritenute, codice);
  if (TpSer == Servizio_Collaboratore) {
    auto& T = c.Totali.Totali_DM10[Servizio_Collaboratore];
    for (const char* altro : {"0017", "0019"}) {
      const std::optional<Riga_Ritenuta> rr = Leggi_Riga_Ritenuta(ambiente, r.riga, QString::fromLatin1(altro));
      if (!rr) continue;
      // When the earlier codes gave no line, this one builds it whole, and the builder already
      // adds its totals and rate; merging as well would count them twice.
      if (ritenute.isEmpty()) {
        RigaDiStampa_da_Ritenute(ambiente, scelte, r.riga, stato, ritenute, QString::fromLatin1(altro));
        continue;
      }
      // Its rate, withholding and adjustments go into the line's columns.
      const double aliquota =
          Valore_Numerico(ritenute.mid(11, 6)) + valoreRiga(rr->Per_Dat) + valoreRiga(rr->Per_Dip);
      sostituisci(ritenute, 11, 6, output::FormattaStringa(ambiente, Testo_Valore(aliquota), tipo::Testo_Sinistra, 6));
      if (c.Record_Collaboratore.size() < 27) c.Record_Collaboratore = c.Record_Collaboratore.leftJustified(27);
      // Cutting at 27 drops the rate written before, so the combined one replaces it: 24 on the
      // line plus 0.5 and 0.5 gives 25, written as "2500".
      c.Record_Collaboratore = c.Record_Collaboratore.left(27) + Testo_Valore(aliquota * 100).trimmed();
      const double trattenute = valoreRiga(rr->Rit_Dat) + valoreRiga(rr->Rit_Dip);
      // Only this code's amounts are added, as the builder has already counted those on the line.
      // The taxable pay is left as the first code wrote it.
      T[Colonna_DM10::Contributi] += trattenute;
      sostituisci(ritenute, 18, 7,
                  output::FormattaStringa(ambiente, Testo_Valore(Valore_Numerico(ritenute.mid(18, 7)) + trattenute),
                                          tipo::Numero, 7));
      const double conguagli = valoreRiga(rr->Con_Dat) + valoreRiga(rr->Con_Dip);
      if (conguagli != 0) {
        T[Colonna_DM10::Conguagli] += conguagli;
        sostituisci(ritenute, 26, 9,
                    output::FormattaStringa(ambiente, Testo_Valore(Valore_Numerico(ritenute.mid(26, 9)) + conguagli),
                                            tipo::Numero, 9));
      }
    }
  }
  QString riga;
  riga.reserve(256);
  riga += Br;
  RigaDiStampa_da_Generale(ambiente, scelte, r.riga, r.inps, stato, riga);
  if (emens) {
    if (r.riga.Dipendente == precedente) {
      // The blanks span 1+4+1+30+1+1+1 = 39 characters: progressive, name and sex, with their
      // separators. A further row of the same employee thus shows only its figures.
      sostituisci(riga, 0, 39,
                  Br + QString(4, QLatin1Char(' ')) + Br + QString(30, QLatin1Char(' ')) + Br + QLatin1Char(' ') + Br);
      // Further rows of an employee give their progressive back.
      --elenco.PrRiga;
    }
    // Overwrites the last two characters of the name column, and has to follow the blanking above,
    // which would erase the month.
    if (scelte.Riepilogo) sostituisci(riga, 34, 2, r.riga.Mese);
  }
  riga += ritenute;
  Stato_Periodi periodi{.TpSer = TpSer,
                        .Anno_Sel = scelte.Anno_Sel,
                        .Mese_Sel = meseScelto(scelte),
                        .Istituto_Principale = c.Variabili.Codici_Generali[0],
                        .Totali = &c.Totali,
                        .Emens = &c.Emens,
                        .Correzioni = &c.Correzioni};
  RigaDiStampa_da_Periodi(ambiente, scelte, elenco, r.riga, r.inps, periodi, riga);
  if (scelte.Riga_Sep) {
    Output_Riga(ambiente, scelte, elenco.Righe_Intestazione[5]);
    --elenco.Cr;
  }
}

}  // namespace returns::monthly
