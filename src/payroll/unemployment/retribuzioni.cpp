/*
 * Works out what an employee was paid in a year and what one day of service is worth. For the
 * first, the pay rows from Voci_Dipendente are added up by item and month, and
 * Calcola_Retrib_Lorda_Mensile shares out one month of them. For the second, a service cell is
 * split into its fields and priced with the rates read through Tariffe, and Paga_Giornaliera_Anno
 * remembers each result. Reads go to the rows held in memory when they can and otherwise to a
 * query for one key. Several loops stop early or compare text, so the ORDER BY clauses and
 * two-digit months are part of the logic.
 */
#include "payroll/unemployment/retribuzioni.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/text/value.h"
#include "shell/date.h"
#include "shell/numeri.h"

#include <algorithm>
#include <charconv>

namespace payroll::unemployment {

namespace {

// The rows of one year, for all the employees: the table holds every year of them. Only the
// columns Esamina_Retrib_Percepite reads; after the key, the key again as the rows' first field,
// which is never Null in an employee's row, as with "*".
const QString kVociAnno = QStringLiteral(
    "SELECT fs_rpvo_dip_id, fs_rpvo_dip_id, fs_rpvo_anno, fs_rpvo_mese, fs_rpvo_strl_id, fs_rpvo_voce_id, "
    "fdc_rpvo_imp, fdc_rpvo_imp_rid FROM tb_sti_rsp_voci WHERE fs_rpvo_anno = ? ORDER BY fs_rpvo_dip_id, "
    "fs_rpvo_anno, "
    "fs_rpvo_mese, fs_rpvo_voce_id, fi_rpvo_id");
// Has no condition on the year, so it returns every year of the employee; Esamina_Retrib_Percepite
// drops the others.
const QString kVociUna = QStringLiteral(
    "SELECT * FROM tb_sti_rsp_voci WHERE fs_rpvo_dip_id = ? ORDER BY fs_rpvo_anno, fs_rpvo_mese, fs_rpvo_voce_id, "
    "fi_rpvo_id");
// The key comes first in both the columns and the ordering, and the remaining order matches the
// query for one key. Leggi_IIS stops at the first later year, so both ways of reading must deliver
// ascending years.
const QString kIisTutte =
    QStringLiteral("SELECT fs_iis_liv_id, * FROM tb_sti_iis ORDER BY fs_iis_liv_id, fs_iis_anno, fi_iis_id");
const QString kIisUna = QStringLiteral("SELECT * FROM tb_sti_iis WHERE fs_iis_liv_id = ? ORDER BY fs_iis_anno, fi_iis_id");
const QString kStipTutte = QStringLiteral(
    "SELECT fs_stip_liv_id, * FROM tb_sti_stip ORDER BY fs_stip_liv_id, fd_stip_dec, fi_stip_pos");
const QString kStipUna =
    QStringLiteral("SELECT * FROM tb_sti_stip WHERE fs_stip_liv_id = ? ORDER BY fd_stip_dec, fi_stip_pos");
// Two leading key columns here, level and year, matching the two values Leggi_Retr_Individuale
// passes as its key.
const QString kTivrTutte = QStringLiteral(
    "SELECT fs_tivr_liv_id, fs_tivr_anno, * FROM tb_sti_ca_tivr ORDER BY fs_tivr_liv_id, fs_tivr_anno, "
    "fs_tivr_mese, fs_tivr_vret_id");
const QString kTivrUna = QStringLiteral(
    "SELECT * FROM tb_sti_ca_tivr WHERE fs_tivr_liv_id = ? AND fs_tivr_anno = ? ORDER BY fs_tivr_mese, "
    "fs_tivr_vret_id");

// QString::number(codice).rightJustified(4, '0') in `testo`, without a string of its own: the item
// codes are compared with the parameters' month after month.
QLatin1StringView codiceQuattroCifre(int codice, char (&testo)[16]) {
  // Twelve characters hold any 32-bit int, sign included. The view returned points into testo, so
  // the caller's buffer must outlive it. 63 becomes "0063", while 12345 is already longer than
  // four and stays as it is.
  char cifre[12];
  char* fine = std::to_chars(cifre, cifre + sizeof cifre, codice).ptr;
  const qsizetype n = fine - cifre;
  qsizetype k = 0;
  for (; k + n < 4; ++k) testo[k] = '0';
  std::copy(cifre, fine, testo + k);
  return QLatin1StringView(testo, k + n);
}

const QString kAnnoVoce = QStringLiteral("fs_rpvo_anno");
const QString kMeseVoce = QStringLiteral("fs_rpvo_mese");
const QString kStrutturaVoce = QStringLiteral("fs_rpvo_strl_id");
const QString kImportoVoce = QStringLiteral("fdc_rpvo_imp");
const QString kRiduzioneVoce = QStringLiteral("fdc_rpvo_imp_rid");
const QString kCodiceVoce = QStringLiteral("fs_rpvo_voce_id");

}  // namespace

// A null year skips the memory and gives the employee's rows of all years. With a year, the memory
// answers if it knows the employee or if its rows are not divided by key; otherwise the single
// query runs. The result may therefore hold one year or all of them, and the reader has to filter.
platform::db::Recordset Voci_Dipendente(platform::Ambiente& ambiente, const QString& idDipendente,
                                        const QString& anno) {
  output::Memo_Letture& memo = output::memo_letture(ambiente);
  if (memo.attivo() && !anno.isNull()) {
    if (const output::Righe_Per_Chiave* tutte = memo.righe(ambiente.connessione(), kVociAnno, {anno})) {
      if (tutte->conosce(idDipendente) || !tutte->divise()) return tutte->righe(idDipendente);
    }
  }
  return ambiente.connessione().query(kVociUna, {idDipendente});
}

// Reads from the current row to the end and leaves the recordset there, so it cannot be read twice
// without going back. No rows give an empty result.
Retribuzioni_Percepite Esamina_Retrib_Percepite(platform::db::Recordset& voci, const QString& anno,
                                                const QString& meseFine,
                                                const std::array<QString, 13>& Strutture_Escluse) {
  Retribuzioni_Percepite r;
  if (voci.eof()) return r;
  // The fields' places, found once for the rows (a missing field is told where it is read).
  const int campoAnno = voci.fieldIndex(kAnnoVoce);
  const int campoMese = voci.fieldIndex(kMeseVoce);
  const int campoStruttura = voci.fieldIndex(kStrutturaVoce);
  const int campoImporto = voci.fieldIndex(kImportoVoce);
  const int campoRiduzione = voci.fieldIndex(kRiduzioneVoce);
  const int campoCodice = voci.fieldIndex(kCodiceVoce);
  // An employee's rows nearly all have one structure: the answer for the last one is kept.
  QString ultimaStruttura;
  bool ultimaEsclusa = false;
  // Tells "no structure seen yet" from an empty structure text: without it, a first empty text
  // would equal the initial ultimaStruttura and skip the search.
  bool unaStruttura = false;
  for (; !voci.eof(); voci.moveNext()) {
    // The employee's rows of other years are most of them: the year and month are looked at first.
    if (platform::text::valueToText(voci.valueAt(campoAnno, kAnnoVoce)) != anno) continue;
    const QString meseVoce = platform::text::valueToText(voci.valueAt(campoMese, kMeseVoce));
    // A comparison of strings, right only while both months have two digits.
    if (meseVoce > meseFine) continue;
    // A row with a Null structure is never looked up among the exclusions, so it counts.
    if (const QVariant& valore = voci.valueAt(campoStruttura, kStrutturaVoce);
        !platform::text::isNullValue(valore)) {
      const QString struttura = platform::text::valueToText(valore);
      if (!unaStruttura || struttura != ultimaStruttura) {
        ultimaEsclusa = std::find(Strutture_Escluse.cbegin(), Strutture_Escluse.cend(), struttura) !=
                        Strutture_Escluse.cend();
        ultimaStruttura = struttura;
        unaStruttura = true;
      }
      if (ultimaEsclusa) continue;
    }
    const double importo = voci.valueAt(campoImporto, kImportoVoce).toDouble();
    // Dropped only when both amounts are zero. A row with just a reduction still enters its item
    // in the list, but adds 0: the reduction itself is not summed.
    if (importo == 0 && voci.valueAt(campoRiduzione, kRiduzioneVoce).toDouble() == 0) continue;
    const int voce = static_cast<int>(
        shell::Valore_Iniziale(platform::text::valueToText(voci.valueAt(campoCodice, kCodiceVoce))));
    const int mese = static_cast<int>(shell::Valore_Iniziale(meseVoce));
    // Tested before the item is added, so a bad month leaves no empty item behind. Month 0 is
    // accepted and has its own slot, which Calcola_Retrib_Lorda_Mensile does not read because it
    // starts at 1.
    if (mese < 0 || mese > 12) continue;
    qsizetype i = r.Id_Voci_Retrib.indexOf(voce);
    if (i < 0) {
      r.Id_Voci_Retrib << voce;
      // The two lists run in parallel: index i is the same item in both, so they must grow
      // together.
      r.Importi_Voci_Retrib << std::array<double, 13>{};
      i = r.Id_Voci_Retrib.size() - 1;
    }
    r.Importi_Voci_Retrib[i][mese] += importo;
  }
  return r;
}

// Shares the month's pay between the two counts of days. With 1300 in s, GG_Si_Lav 20 and
// GG_No_Lav 6, a day is 1300 / 26 = 50, giving 1000 and 300. When both counts are zero the whole
// amount goes to the Si_Lav side, which also avoids dividing by zero.
Retribuzione_Mensile Calcola_Retrib_Lorda_Mensile(const Retribuzioni_Percepite& r, int mm,
                                                  const std::array<QString, 11>& Codici_Voci, int GG_Si_Lav,
                                                  int GG_No_Lav) {
  Retribuzione_Mensile m;
  if (mm < 1 || mm > 12) return m;
  double s = 0;
  double t = 0;
  for (qsizetype i = 0; i < r.Id_Voci_Retrib.size(); ++i) {
    const double importo = r.Importi_Voci_Retrib[i][mm];
    if (importo == 0) continue;
    char testo[16];
    const QLatin1StringView codice = codiceQuattroCifre(r.Id_Voci_Retrib[i], testo);
    int posizione = -1;
    for (int p = 0; p < 10 && posizione < 0; ++p)
      if (Codici_Voci[p] == codice) posizione = p;
    // An item not in the list goes to s, one at positions 0 to 3 goes to t, and one at positions 4
    // to 9 is left out of both. The position in Codici_Voci thus decides the treatment, and the
    // first match wins.
    if (posizione < 0)
      s += importo;
    else if (posizione <= 3)
      t += importo;
  }
  const int giorni = GG_Si_Lav + GG_No_Lav;
  if (s != 0) {
    if (giorni != 0) {
      m.Ret_Si_Lav = s / giorni * GG_Si_Lav;
      m.Ret_No_Lav = s / giorni * GG_No_Lav;
    } else {
      m.Ret_Si_Lav = s;
    }
  }
  if (t != 0) {
    if (giorni != 0) {
      m.Tre_Si_Lav = t / giorni * GG_Si_Lav;
      m.Tre_No_Lav = t / giorni * GG_No_Lav;
    } else {
      m.Tre_Si_Lav = t;
    }
  }
  return m;
}

// The full weekly hours against which part-time hours are measured. A blank code gives no value,
// and the caller must handle that before dividing.
std::optional<int> Ore_Rif_Qual(const QString& id, const QString& OrdSc) {
  const QString q = id.trimmed();
  if (q.isEmpty()) return std::nullopt;
  if (q == QLatin1String("K4")) return OrdSc == QLatin1String("AA") ? 25 : 24;
  if (q == QLatin1String("K5") || q == QLatin1String("K6") || q == QLatin1String("K7")) return 18;
  return 36;
}

// The same key serves both ways: as text for the rows in memory and as bound values for the single
// query. Its size says how many leading columns of sqlTutte form the key, so values and columns
// must be in the same order.
platform::db::Recordset Tariffe_Voved::righe(const QString& sqlTutte, const QString& sqlUno, const QVariantList& chiave) {
  output::Memo_Letture& memo = output::memo_letture(ambiente_);
  if (memo.attivo()) {
    if (const output::Righe_Per_Chiave* tutte =
            memo.righe(ambiente_.connessione(), sqlTutte, {}, 0, static_cast<int>(chiave.size()))) {
      const QString testo = output::Righe_Per_Chiave::Chiave(chiave);
      if (tutte->conosce(testo) || !tutte->divise()) return tutte->righe(testo);
    }
  }
  return ambiente_.connessione().query(sqlUno, chiave);
}

// Takes the latest year not after the one asked: with rows for 1997, 1998 and 2000, the year 1999
// gets the 1998 amount. The strict comparison keeps the first row of a year. Unlike the two
// methods below, an error here reaches the caller.
double Tariffe_Voved::Leggi_IIS(const QString& qualifica, const QString& anno) {
  double importo = 0;
  double massimo = 0;
  const double annoLav = shell::Valore_Iniziale(anno);
  auto r = righe(kIisTutte, kIisUna, {qualifica});
  for (; !r.eof(); r.moveNext()) {
    const double a = shell::Valore_Iniziale(r.text(QStringLiteral("fs_iis_anno")));
    if (a > annoLav) break;
    if (a > massimo) {
      massimo = a;
      importo = r.value(QStringLiteral("fdc_iis_att")).toDouble();
    }
  }
  return importo;
}

double Tariffe_Voved::Leggi_Stipendio(int ms, const QString& qualifica, const QString& anno) {
  double importo = 0;
  QString ultima;
  // Year, month and day 01 as one text, such as "19990301" for March 1999. A rate starting on the
  // 1st applies to that month, one starting on the 2nd only from the next.
  const QString primoDelMese = anno + QString::number(ms).rightJustified(2, QLatin1Char('0')) + QStringLiteral("01");
  try {
    auto r = righe(kStipTutte, kStipUna, {qualifica});
    for (; !r.eof(); r.moveNext()) {
      const QString data = shell::RovesciaData(shell::Data_Da_Valore(r.value(QStringLiteral("fd_stip_dec"))));
      if (data > primoDelMese) break;
      if (data > ultima) {
        ultima = data;
        // Only the first row of each date gets here, the one with the lowest fi_stip_pos. If that
        // is not 1, the earlier amount stays. The amount is divided by 12 to get a month's share.
        if (r.value(QStringLiteral("fi_stip_pos")).toInt() == 1)
          importo = r.value(QStringLiteral("fdc_stip_imp")).toDouble() / 12;
      }
    }
  } catch (const platform::Errore&) {
    // The amount found so far stands.
  }
  return importo;
}

// The year is part of the key, so nothing carries over from the year before: a month ahead of the
// first "0063" row gives 0. Later rows up to the month replace earlier ones.
double Tariffe_Voved::Leggi_Retr_Individuale(int ms, const QString& qualifica, const QString& anno) {
  double importo = 0;
  const QString limite = anno + QString::number(ms).rightJustified(2, QLatin1Char('0'));
  try {
    auto r = righe(kTivrTutte, kTivrUna, {qualifica, anno});
    for (; !r.eof(); r.moveNext()) {
      if (r.text(QStringLiteral("fs_tivr_anno")) + r.text(QStringLiteral("fs_tivr_mese")) > limite) break;
      if (r.text(QStringLiteral("fs_tivr_vret_id")) == QLatin1String("0063"))
        importo = r.value(QStringLiteral("fdc_tivr_imp")).toDouble();
    }
  } catch (const platform::Errore&) {
    // The amount found so far stands.
  }
  return importo;
}

Retribuzione_Giornaliera Calcola_Retrib_Lorda_Giornaliera(Tariffe& t, const QString& anno, int mm,
                                                          const QString& servizio, bool Incl_Ria) {
  Retribuzione_Giornaliera g;
  // The cell has fixed-width fields: 2 characters for the order, then 5 each for qualification,
  // hours and percentage. Shifting one field breaks those after it.
  const QString ordine = servizio.left(2);
  const QString qualifica = servizio.mid(2, 5).trimmed();
  const QString ore = servizio.mid(7, 5).trimmed();
  const double perc = shell::Valore_Iniziale(servizio.mid(12, 5).trimmed());
  const std::optional<int> riferimento = Ore_Rif_Qual(qualifica, ordine);
  if (!riferimento) throw platform::Errore(11, QStringLiteral("Divisione per zero"));
  const double r = *riferimento;
  const double h = ore == QLatin1String("C") ? r : shell::Valore_Iniziale(ore);
  // With K6 the reference is 18 hours. For 9 hours, rates of 1000 and 800 give 500 + 400 = 900; at
  // 50 per cent that is 450, so 15 a day over 30 days and 1.25 as the thirteenth-month share.
  double stipendio = t.Leggi_IIS(qualifica, anno) * h / r + t.Leggi_Stipendio(mm, qualifica, anno) * h / r;
  if (perc != 100) stipendio = perc * stipendio / 100;
  double tredicesima = 0;
  if (stipendio > 0) {
    stipendio = stipendio / 30;
    tredicesima = stipendio / 12;
  }
  if (Incl_Ria) {
    double a = t.Leggi_Retr_Individuale(mm, qualifica, anno);
    // Reduced for part-time but never raised above the full amount, whereas the salary above also
    // grows when the hours exceed the reference.
    if (h < r) a = a * h / r;
    if (perc != 100) a = perc * a / 100;
    if (a > 0) a = a / 30;
    stipendio += a;
  }
  g.Stipendio = stipendio;
  g.Tr_Ma = tredicesima;
  return g;
}

// Remembers the pay for each pair of month and cell. Year and Incl_Ria are not in the key because
// they are fixed for the object; another year needs another object.
Retribuzione_Giornaliera Paga_Giornaliera_Anno::operator()(int mese, const QString& servizio) {
  // The days of a month one after another mostly have the same cell: the last pair is looked at first.
  if (ultima_ != calcolate_.end() && ultima_->first.first == mese && ultima_->first.second == servizio) {
    const Calcolata& c = ultima_->second;
    if (c.errore) throw *c.errore;
    return c.paga;
  }
  auto [posto, nuova] = calcolate_.try_emplace({mese, servizio});
  ultima_ = posto;
  Calcolata& c = posto->second;
  if (nuova) {
    try {
      c.paga = Calcola_Retrib_Lorda_Giornaliera(t_, anno_, mese, servizio, Incl_Ria_);
    } catch (const platform::Errore& err) {
      // The failure is stored as well, so the same pair throws again at once without a new reading
      // of the tables.
      c.errore = err;
    }
  }
  if (c.errore) throw *c.errore;
  return c.paga;
}

}  // namespace payroll::unemployment
