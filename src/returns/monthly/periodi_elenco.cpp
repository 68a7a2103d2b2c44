/*
 * Builds and prints the period columns of one payroll row. The employee's periods of the month
 * come from the run's shared index or from a query of their own, and those that match the row each
 * become a line. While the cells are made, the part-time days and hours are summed; afterwards
 * these sums give the percentage and the expected INPS hours, which are compared with the row's
 * own. Printing waits until then, because the mark of a difference goes into the first line.
 */
#include "returns/monthly/periodi_elenco.h"

#include "output/formatta.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "returns/letture_invii.h"
#include "returns/monthly/note_cedolino.h"
#include "returns/monthly/qualifiche_inpdap.h"
#include "returns/monthly/record_dm10.h"
#include "returns/monthly/righe_del_mese.h"
#include "shell/messaggi.h"

#include <algorithm>
#include <cmath>

namespace returns::monthly {

namespace {

namespace tipo = output::Tipi_FormattaStringa;
using platform::Errore;

// A Null met in a calculation is no fault of the data: the field is given up without a message.
// Other errors are shown, and the caller goes on with the next column in both cases.
void erroreCampoPeriodo(platform::Ambiente& ambiente, int codice, const Errore& e) {
  if (e.numero() == platform::codici::UsoNonValidoNull) return;
  ambiente.host().messageBox(QStringLiteral("Si è verificato un errore sul campo ") + shell::Str(codice) +
                                 QStringLiteral(" della Sub ") + QStringLiteral("RigaDiStampa_da_Periodi") +
                                 QStringLiteral(". L'elaboraz.ne riprende dal campo successivo:") +
                                 shell::ACapo + shell::Str(e.numero()) + QStringLiteral("-") +
                                 e.descrizione(),
                             platform::mb::Critical);
}

bool nullo(const QVariant& v) {
  return v.isNull() || !v.isValid();
}

// Throws on Null instead of giving 0, so that a missing figure stops the field's calculation and
// erroreCampoPeriodo passes over it silently.
double numeroPeriodo(const QVariant& v) {
  if (nullo(v)) throw Errore(platform::codici::UsoNonValidoNull);
  return v.toDouble();
}

// A period of the employee's month and whether it belongs to the payroll row (Null equals anything).
struct Periodo_Elenco {
  QVariant Anno, Mese, Istituto, Struttura;
  QVariant Giorni, Ore, Su_Ore, Cat, Livello, Scuola;
};

// Only the period's side may be Null and match; an empty text in the payroll row is compared like
// any other.
bool uguale(const QVariant& v, const QString& t) {
  return nullo(v) || v.toString() == t;
}

bool delCedolino(const Periodo_Elenco& p, const Riga_Cedolino& riga) {
  return uguale(p.Anno, riga.Anno) && uguale(p.Mese, riga.Mese) && uguale(p.Istituto, riga.Istituto) &&
         uguale(p.Struttura, riga.Struttura);
}

// The employee's periods of the month: inside a run from the run's index of the month, otherwise
// (or when the index cannot answer) read into `propri`.
const std::vector<Periodo_Elenco>& Leggi_Tutti_Periodi_Servizio(platform::Ambiente& ambiente,
                                                                const Riga_Cedolino& riga,
                                                                const Stato_Periodi& stato,
                                                                std::vector<Periodo_Elenco>& propri) {
  using Gruppi = Gruppi_Del_Mese<Periodo_Elenco>;
  // Column 0 is the group key and columns 1 to 10 fill Periodo_Elenco by position, so the SELECT
  // list and the struct's fields must keep the same order. Sorting by employee and then period
  // keeps the lines in the order of the query further down.
  const Gruppi* mese = Righe_Del_Mese<Periodo_Elenco>::Della_Corsa(
      ambiente,
      QStringLiteral("SELECT fs_rtpe_dip_id, fs_rtpe_anno, fs_rtpe_mese, fs_rtpe_ist_liq, fs_rtpe_strl_id, "
                     "fi_rtpe_gg, fdc_rtpe_ore, fdc_rtpe_su_ore, fs_rtpe_cat, fs_rtpe_liv_id, fs_rtpe_sc_id "
                     "FROM tb_sti_rst_per WHERE fs_rtpe_anno = ? AND fs_rtpe_mese = ? "
                     "ORDER BY fs_rtpe_dip_id, fs_rtpe_per_id"),
      {stato.Anno_Sel, stato.Mese_Sel}, [](const platform::db::Recordset& rs, Gruppi& gruppi) {
        const auto v = [&rs](int c) { return rs.value(c); };
        gruppi.aggiungiDi({rs.value(0)},
                          Periodo_Elenco{v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10)});
      });
  if (mese)
    if (const std::vector<Periodo_Elenco>* righe = mese->gruppoDi({riga.Dipendente})) return *righe;
  std::vector<Periodo_Elenco>& periodi = propri;
  // If this query fails, the message is shown and the periods read so far are returned, possibly
  // none; the row is still printed.
  periodi.clear();
  try {
    platform::db::Recordset rs = ambiente.connessione().query(
        QStringLiteral("SELECT * FROM tb_sti_rst_per WHERE fs_rtpe_dip_id = ? AND fs_rtpe_anno = ? AND "
                       "fs_rtpe_mese = ? ORDER BY fs_rtpe_per_id"),
        {riga.Dipendente, stato.Anno_Sel, stato.Mese_Sel});
    const auto v = [&rs](const char* c) { return rs.value(QString::fromLatin1(c)); };
    for (; !rs.eof(); rs.moveNext())
      periodi.push_back(Periodo_Elenco{v("fs_rtpe_anno"), v("fs_rtpe_mese"), v("fs_rtpe_ist_liq"),
                                       v("fs_rtpe_strl_id"), v("fi_rtpe_gg"), v("fdc_rtpe_ore"),
                                       v("fdc_rtpe_su_ore"), v("fs_rtpe_cat"), v("fs_rtpe_liv_id"),
                                       v("fs_rtpe_sc_id")});
  } catch (const Errore& e) {
    ambiente.host().messageBox(QStringLiteral("Si è verificato il seguente errore nella Sub ") +
                                   QStringLiteral("Leggi_Periodi_Servizio") + QStringLiteral(" :") +
                                   shell::ACapo + shell::Str(e.numero()) + QStringLiteral("-") +
                                   e.descrizione(),
                               platform::mb::Critical);
  }
  return periodi;
}

// A sum kept as a 16-bit whole number: rounded, halves to even.
double interoPeriodo(double v) {
  return std::nearbyint(v);
}

}  // namespace

QString Periodo_Vuoto(const QString& Br, const std::array<int, 40>& Lunghezze_Area_4) {
  // Asked for on every line without periods, always with the run's separator and widths: made
  // once for them.
  thread_local QString separatore;
  // Kept per thread and made again when the separator or one of the four widths changes; a null
  // `vuoto` marks the first call.
  thread_local std::array<int, 4> larghezze{};
  thread_local QString vuoto;
  const std::array<int, 4> queste = {Lunghezze_Area_4[0], Lunghezze_Area_4[1], Lunghezze_Area_4[2],
                                     Lunghezze_Area_4[3]};
  if (vuoto.isNull() || Br != separatore || queste != larghezze) {
    QString fatto;
    for (const int spazi : queste) {
      fatto.append(QString(std::max(spazi, 0), QLatin1Char(' ')));
      fatto.append(Br);
    }
    separatore = Br;
    larghezze = queste;
    vuoto = fatto;
  }
  return vuoto;
}

double Ore_Inps_Ricalcolate(double giorni, double media) {
  // Weekly hours become monthly by 52/12, and the days are taken over a month of 30. For example,
  // 8 days at 20 hours give 8 * 86.667 / 30 = 23.111111111.
  const double p = giorni * (media * 52 / 12) / 30;
  const QString t = QString::number(std::fabs(p), 'f', 9);
  const qsizetype punto = t.indexOf(QLatin1Char('.'));
  double intera = t.left(punto).toDouble();
  // Both texts have nine digits, so comparing them as text is comparing the numbers. 111111111 is
  // above the limit, so 23.111111111 counts as 24, while a fraction of exactly 0.111 adds nothing.
  if (t.mid(punto + 1) > QLatin1String("111000000")) intera += 1;
  return p < 0 ? -intera : intera;
}

void RigaDiStampa_da_Periodi(platform::Ambiente& ambiente, const Scelte_Elenco& scelte, Stato_Elenco& elenco,
                             const Riga_Cedolino& riga, const Colonne_Inps& inps, Stato_Periodi& stato,
                             QString& Riga) {
  const QString& Br = scelte.Br;
  // A row without the withholding part gets its blank columns, so that the periods stand in
  // their own columns like on every other line.
  const QString& vuota = elenco.Righe_Intestazione[8];
  const int inizioPeriodi = Inizio_Area_Periodi(scelte);
  if (Riga.size() < inizioPeriodi && vuota.size() >= inizioPeriodi)
    Riga += vuota.mid(Riga.size(), inizioPeriodi - Riga.size());
  const qsizetype L = Riga.size();
  // The caller must have set Emens and Totali, which are used without a test; Correzioni may be
  // null.
  Vettori_Emens& emens = *stato.Emens;
  auto& T = stato.Totali->Totali_DM10;

  QStringList righe;
  // Over the part-time periods, D sums the days and H the days times weekly hours. E is the
  // full-time reference: the looked-up hours of the latest "S" period, or else Su_Ore of the first
  // part-time one.
  double D = 0;
  double H = 0;
  double E = 0;
  std::vector<Periodo_Elenco> propri;
  const std::vector<Periodo_Elenco>& periodi = Leggi_Tutti_Periodi_Servizio(ambiente, riga, stato, propri);
  if (periodi.empty()) {
    emens.Qualifica_Dip = riga.Qualifica;
    righe << Riga + Periodo_Vuoto(Br, scelte.Lunghezze_Area_4);
  } else {
    for (const Periodo_Elenco& p : periodi) {
      if (!delCedolino(p, riga)) continue;
      // The first matching period continues the payroll row's own text; the later ones start from
      // blanks of the same length, so their columns line up.
      QString linea = righe.isEmpty() ? Riga : vuota.left(L);
      // The fields of area 4 in the order of its columns ("00010203").
      for (const int codice : {0, 1, 2, 3}) {
        int kind = tipo::Testo_Sinistra;
        bool totale = false;
        QString valore;
        try {
          switch (codice) {
            case 0:
              kind = tipo::Testo_Destra;
              totale = true;
              valore = Testo_Valore(p.Giorni);
              break;
            case 1: {
              // The order of the lookups matters: the qualification and the school order are both
              // arguments of the hours lookup that follows.
              QString codici;
              Leggi_Id_Qualifica(ambiente, p.Livello.toString(), 0, codici, emens.Qualifica_Dip,
                                 {riga.Dipendente, stato.Istituto_Principale});
              QString ordine;
              Leggi_Id_Scuola_Servizio(ambiente, p.Scuola.toString(), ordine);
              if (ordine.trimmed().isEmpty()) ordine = QStringLiteral("MM");
              double R = 0;
              Leggi_Id_Ore_Servizio(ambiente, emens.Qualifica_Dip, ordine, R);
              const double ore = numeroPeriodo(p.Ore);
              // Two characters with a leading zero: a text of 6 gives 06, and 18 stays 18.
              const QString testoOre =
                  (QStringLiteral("0") + Testo_Valore(p.Ore).remove(QLatin1Char(' '))).right(2);
              if (p.Cat.toString() == QLatin1String("S")) {
                E = R;
                valore = testoOre + QLatin1Char('/') + Testo_Valore(R);
                emens.Orario_Emens[3] = interoPeriodo(E);
              } else {
                valore = testoOre + QLatin1Char('/') + Testo_Valore(p.Su_Ore);
                emens.Orario_Emens[3] = interoPeriodo(numeroPeriodo(p.Su_Ore));
              }
              // Fewer hours than the reference makes the period part time. A Null in Giorni throws
              // before D and H are touched, so neither sum gets half of a period, while the cell
              // text already made is still printed.
              if (ore < emens.Orario_Emens[3]) {
                if (E == 0) E = numeroPeriodo(p.Su_Ore);
                const double giorni = numeroPeriodo(p.Giorni);
                D = interoPeriodo(D + giorni);
                H = interoPeriodo(H + giorni * ore);
              }
              break;
            }
            case 2: Leggi_Si_No(p.Cat.toString(), valore); break;
            // Column 3 stays blank here; the mark of the INPS hours may be put into it after the
            // loop.
            default: break;
          }
          if (totale) {
            if (valore.trimmed().isEmpty()) throw Errore(platform::codici::TipoNonCorrispondente);
            T[static_cast<std::size_t>(stato.TpSer)][Colonna_DM10::Giorni] += Valore_Numerico(valore);
          }
        } catch (const Errore& e) {
          erroreCampoPeriodo(ambiente, codice, e);
        }
        // Outside the try on purpose of alignment: a field that failed still gets its cell, and
        // the columns after it keep their places.
        output::Aggiungi_Cella(ambiente, linea, valore, kind,
                               scelte.Lunghezze_Area_4[static_cast<std::size_t>(codice)]);
        linea += Br;
      }
      righe << linea;
    }
    // There are periods, but none belongs to this payroll row. One blank-period line is still
    // needed, as righe.first() and righe.last() below require an element.
    if (righe.isEmpty()) {
      righe << Riga + Periodo_Vuoto(Br, scelte.Lunghezze_Area_4);
      if (emens.Qualifica_Dip.isEmpty()) emens.Qualifica_Dip = riga.Qualifica;
    }
  }

  double P = 0;
  if (D != 0 && stato.TpSer != 2) {
    // Average weekly hours weighted by days: 10 days at 12 hours and 20 at 9 give 300 / 30 = 10.
    // The test on D prevents a division by zero.
    const double A = H / D;
    if (E != 0) {
      T[static_cast<std::size_t>(stato.TpSer)][Colonna_DM10::Percentuali_Part_Time] += A * 100 / E;
      // Kept as the percentage times 100, cut and not rounded: 10 of 18 hours is 55.555...%,
      // stored as 5555.
      if (A < E) emens.Orario_Emens[4] = std::trunc(A * 100 / E * 100);
    }
    P = Ore_Inps_Ricalcolate(D, A);
  }
  // The INPS hours of the payroll row against those its part-time periods give.
  const double oreRiga = nullo(inps.Ore) ? 0 : inps.Ore.toDouble();
  // Differences up to and including 2 hours are tolerated. Row hours of 0 or Null get their own
  // mark, (**), and note slot 1; other differences use (*) and slot 0.
  if (stato.TpSer != 2 && P != 0 && std::fabs(P - oreRiga) > 2) {
    const bool zero = oreRiga == 0;
    const QString segno = zero ? QStringLiteral("(**)") : QStringLiteral("(*)");
    stato.Totali->Note_Ore_Inps[zero ? 1 : 0] = segno;
    QString& prima = righe.first();
    const QString testo =
        (Testo_Valore(P).remove(QLatin1Char(' ')).left(6) + segno + QStringLiteral("   ")).left(6);
    // Into the "Ore Ri" column, the last of the periods.
    const auto& w = scelte.Lunghezze_Area_4;
    // Skips the first three period columns with their separators: widths 3, 5 and 2 with a
    // one-character separator put the mark 13 characters after the start of the periods. Exactly
    // six characters are replaced, so nothing behind them moves.
    const int oreRi = inizioPeriodi + w[0] + w[1] + w[2] + 3 * int(Br.size());
    if (prima.size() >= oreRi + 6) {
      prima.replace(oreRi, 6, testo);
    } else {
      erroreCampoPeriodo(ambiente, 3, Errore(platform::codici::IndiceFuoriIntervallo));
    }
    // Only rows without INPS hours are offered for correction, and once the list is full the
    // further ones are still marked and printed.
    if (zero && stato.Correzioni && stato.Correzioni->size() < Massimo_Correzioni_Ore_Inps)
      stato.Correzioni->append({P, riga.Dipendente, riga.Anno, riga.Mese, riga.Istituto, riga.Struttura});
  }
  for (QString& linea : righe) Stampa_Riga(ambiente, scelte, elenco, linea);
  // The caller gets back the last line, which is not the one with the mark when there are several
  // periods.
  Riga = righe.last();
}

}  // namespace returns::monthly
