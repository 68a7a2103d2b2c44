/*
 * Works out the gross pay of one service period by turning monthly salary-table amounts into daily
 * ones and adding them up day by day. Calcola_Retrib_Lorda_del_Periodo drives the work: it takes
 * the reference hours, calls the Leggi_ readers for pay, supplements and family data, then loops
 * over the days. The readers reach their rows through output::memo_letture, and three of them also
 * keep finished answers for the length of a run. Dates travel as eight-digit text, so comparing
 * strings compares dates. A reader that catches an exception shows a message and returns what it
 * has, so a 0 may also mean a failed read.
 */
#include "payroll/central/retribuzione_supplenti.h"

#include "output/memo_letture.h"
#include "payroll/central/capitoli_cu.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/text/italian.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringView>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace payroll::cedolino_unico {

namespace retribuzione_supplenti_detail {

// Null counts as 0. Text goes through Numero_Da_Testo because QVariant's own conversion gives 0
// for a number written with a decimal comma.
double Numero_Db_Stipendi(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return 0;
  if (v.typeId() == QMetaType::QString) return Numero_Da_Testo(v.toString());
  return v.toDouble();
}

// The queries of a salary table's rows: of every level (the level first) and of one level.
struct Sql_Livello_Stipendi {
  // Both queries put the rows of one level in the same order. Callers stop early or keep the first
  // match, so the two must not drift apart.
  QString tutte;
  QString sue;
  // The names are spliced into the SQL text and must be constants from the code; the level itself
  // is bound as a parameter. The multi-argument arg() fills all places in one pass.
  Sql_Livello_Stipendi(const QString& colonne, const QString& tabella, const QString& chiave,
                       const QString& ordine)
      : tutte(QStringLiteral("SELECT %1, %2 FROM %3 ORDER BY %1, %4").arg(chiave, colonne, tabella, ordine)),
        sue(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                .arg(colonne, tabella, chiave, ordine)) {}
};

// The rows of one pay level of a salary table in the order asked: inside a run all the levels are
// read once and kept, outside a run the level's rows are read by themselves.
platform::db::Recordset Righe_Livello_Stipendi(platform::Ambiente& ambiente, const Sql_Livello_Stipendi& sql,
                                               const QString& qualifica) {
  platform::db::Connessione& db = ambiente.connessione();
  if (const output::Righe_Per_Chiave* gruppi = output::memo_letture(ambiente).righe(db, sql.tutte)) {
    // Groups that report divise() are not used, and the level is then queried by itself below.
    if (!gruppi->divise()) return gruppi->righe(output::Righe_Per_Chiave::Chiave({qualifica}));
  }
  return db.query(sql.sue, {qualifica});
}

// The answers of Leggi_IIS and Leggi_Stipendio given in a run, by what they depend on: a loading
// asks the same level's amounts for every period of every teacher, and no run writes the salary
// tables nor the family declarations. An answer whose read met an error is not kept, so its message
// comes each time.
struct Stipendi_Della_Corsa {
  // Keyed by year and level.
  QHash<QString, double> iis;
  // Keyed as built in Leggi_Stipendio; first is the monthly pay, second the increase.
  QHash<QString, std::pair<double, double>> stipendio;
  // And Leggi_Familiari_x_Anf's, asked again for each period of the teacher's month.
  QHash<QString, Nucleo_Familiare> familiari;
};

// Closes each part with a separator, so that "1","23" and "12","3" give different keys. An empty
// part still leaves its separator and keeps its place.
QString Chiave_Stipendi(std::initializer_list<QStringView> parti) {
  QString chiave;
  for (const QStringView parte : parti) {
    chiave += parte;
    chiave += QChar(u'\x1f');
  }
  return chiave;
}

}  // namespace retribuzione_supplenti_detail

using retribuzione_supplenti_detail::Numero_Db_Stipendi;

namespace {

// A "yyyy-mm-dd" of ASCII digits that makes a valid date, read without the format parser (the dates
// of every service and absence); an invalid date for anything else, which the parser then reads.
QDate dataIsoCU(QStringView t) {
  if (t.size() != 10 || t.at(4) != QLatin1Char('-') || t.at(7) != QLatin1Char('-')) return {};
  int parti[3] = {0, 0, 0};
  int k = 0;
  for (qsizetype i = 0; i < t.size(); ++i) {
    if (i == 4 || i == 7) {
      // A hyphen moves on to the next of year, month and day.
      ++k;
      continue;
    }
    if (!platform::text::isAsciiDigit(t.at(i))) return {};
    parti[k] = parti[k] * 10 + (t.at(i).unicode() - u'0');
  }
  // QDate itself rejects impossible days: 2023-02-30 comes back invalid.
  return QDate(parti[0], parti[1], parti[2]);
}

}  // namespace

// Gives "yyyyMMdd", whose text order is the date order the readers compare by. A null or
// unreadable value gives an empty string, which sorts before every date, so callers must allow for
// it.
QString Data_Otto_Cifre_CU(const QVariant& valore) {
  if (!valore.isValid() || valore.isNull()) return {};
  QDate d;
  if (valore.typeId() == QMetaType::QDateTime)
    d = valore.toDateTime().date();
  else if (valore.typeId() == QMetaType::QDate)
    d = valore.toDate();
  else {
    const QString t = valore.toString().trimmed();
    // Ten characters leave out a time that follows the date, as in "2024-09-01 00:00:00".
    d = dataIsoCU(QStringView(t).left(10));
    if (!d.isValid()) d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
  }
  // A year of any other length would break the fixed eight digits and with them the text
  // comparison.
  if (!d.isValid() || d.year() < 1000 || d.year() > 9999) return {};
  // "yyyyMMdd" of a four-digit year, written digit by digit.
  QString otto(8, QLatin1Char('0'));
  // Fills a field from its last digit backwards: month 9 at position 4 puts 9 in place 5 and 0 in
  // place 4, giving "09".
  const auto cifre = [&otto](int da, int quante, int numero) {
    for (int i = da + quante - 1; i >= da; --i, numero /= 10) otto[i] = QLatin1Char(char('0' + numero % 10));
  };
  cifre(0, 4, d.year());
  cifre(4, 2, d.month());
  cifre(6, 2, d.day());
  return otto;
}

// A month outside 1 to 12 counts 30 days, and February of a year QDate does not accept counts 28.
int Giorni_Del_Mese_CU(int anno, int mese) {
  if (mese < 1 || mese > 12) return 30;
  if (mese == 2) {
    const QDate d(anno, 2, 1);
    return d.isValid() ? d.daysInMonth() : 28;
  }
  // Apart from February a month's length does not depend on the year, so any valid year serves.
  return QDate(2001, mese, 1).daysInMonth();
}

// Leaves ore untouched when the level is empty. The caller starts it at 0 and recognises from that
// a period without reference hours.
void Legge_Ore_Rif_Qual(const QString& qualifica, const QString& ordine_scuola, double& ore) {
  const QString q = qualifica.trimmed();
  if (q.isEmpty()) return;
  if (q == QStringLiteral("K4"))
    ore = ordine_scuola.trimmed() == QStringLiteral("AA") ? 25 : 24;
  else if (q == QStringLiteral("K5") || q == QStringLiteral("K6") || q == QStringLiteral("K7"))
    ore = 18;
  else
    ore = 36;
}

// Takes the amount of the latest year not after the one asked: with rows for 2005, 2007 and 2010,
// asking 2008 gives the 2007 amount. With no such row the result is 0, and that answer is kept
// too.
double Leggi_IIS(platform::Ambiente& ambiente, const QString& anno, const QString& qualifica) {
  using retribuzione_supplenti_detail::Stipendi_Della_Corsa;
  Stipendi_Della_Corsa* corsa = output::memo_letture(ambiente).dellaCorsa<Stipendi_Della_Corsa>();
  QString chiave;
  if (corsa) {
    chiave = retribuzione_supplenti_detail::Chiave_Stipendi({anno, qualifica});
    if (const auto letto = corsa->iis.constFind(chiave); letto != corsa->iis.constEnd()) return *letto;
  }
  double risultato = 0;
  try {
    static const retribuzione_supplenti_detail::Sql_Livello_Stipendi sql(
        QStringLiteral("fi_iis_id, fs_iis_anno, fdc_iis_att"), QStringLiteral("tb_sti_iis"),
        QStringLiteral("fs_iis_liv_id"), QStringLiteral("fs_iis_anno"));
    platform::db::Recordset rs =
        retribuzione_supplenti_detail::Righe_Livello_Stipendi(ambiente, sql, qualifica);
    const double annoPeriodo = shell::Valore_Iniziale(anno);
    double migliore = 0;
    for (; !rs.eof(); rs.moveNext()) {
      const double annoRiga = shell::Valore_Iniziale(rs.text(QStringLiteral("fs_iis_anno")));
      // Stopping here relies on the rows being ordered by year.
      if (annoPeriodo < annoRiga) break;
      // The strict comparison keeps the first row when a year appears twice.
      if (annoRiga > migliore) {
        migliore = annoRiga;
        risultato = Numero_Db_Stipendi(rs.value(QStringLiteral("fdc_iis_att")));
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_IIS"), e);
    return risultato;
  }
  if (corsa) corsa->iis.insert(chiave, risultato);
  return risultato;
}

// Finds the monthly pay at the last contract's date and the increase since then, in one pass over
// rows ordered by date. Phase 0 fills stipendio up to the contract date; phase 1 fills nuovo up to
// the first of the month. With contract 20180301, month 20190901 and yearly amounts 25200 from
// 20180301 and 26400 from 20190101, stipendio is 2100, nuovo 2200 and aumento 100. When
// Data_Ultima_IVC is set phase 1 is not entered and aumento stays 0.
void Leggi_Stipendio(platform::Ambiente& ambiente, const Parametri_Stipendi& parametri, const QString& anno,
                     int mese, const QString& qualifica, double& stipendio, double& aumento) {
  using retribuzione_supplenti_detail::Stipendi_Della_Corsa;
  Stipendi_Della_Corsa* corsa = output::memo_letture(ambiente).dellaCorsa<Stipendi_Della_Corsa>();
  QString chiave;
  if (corsa) {
    // Every value that decides the answer: the month's date, the contract's date and whether the
    // allowance has one, the level.
    chiave = retribuzione_supplenti_detail::Chiave_Stipendi(
        {anno, QString::number(mese), parametri.Data_Ultimo_Contratto,
         parametri.Data_Ultima_IVC.isEmpty() ? QStringView() : QStringView(u"IVC"), qualifica});
    if (const auto letto = corsa->stipendio.constFind(chiave); letto != corsa->stipendio.constEnd()) {
      stipendio = letto->first;
      aumento = letto->second;
      return;
    }
  }
  // Cleared before reading, so a level without rows does not keep the caller's old amounts.
  stipendio = 0;
  aumento = 0;
  double nuovo = 0;
  QString migliore;
  int fase = 0;
  const QString dataMese = anno + QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0')) + QStringLiteral("01");
  // Without a contract date the month's first day is the limit from the start.
  QString riferimento = parametri.Data_Ultimo_Contratto.isEmpty() ? dataMese : parametri.Data_Ultimo_Contratto;
  try {
    static const retribuzione_supplenti_detail::Sql_Livello_Stipendi sql(
        QStringLiteral("fd_stip_dec, fi_stip_pos, fdc_stip_imp"), QStringLiteral("tb_sti_stip"),
        QStringLiteral("fs_stip_liv_id"), QStringLiteral("fd_stip_dec, fi_stip_pos"));
    platform::db::Recordset rs =
        retribuzione_supplenti_detail::Righe_Livello_Stipendi(ambiente, sql, qualifica);
    bool fermo = false;
    for (; !rs.eof() && !fermo; rs.moveNext()) {
      const QString d = Data_Otto_Cifre_CU(rs.value(QStringLiteral("fd_stip_dec")));
      // Runs at most twice for a row: the row that passes the contract date is tested again
      // against the month's date, or its amount would be lost.
      for (;;) {
        if (d <= riferimento) {
          // Of several rows with one date the first counts. A row without a readable date is never
          // greater than migliore and is skipped.
          if (d > migliore) {
            migliore = d;
            if (rs.value(QStringLiteral("fi_stip_pos")).toInt() == 1)
              (fase == 0 ? stipendio : nuovo) = Numero_Db_Stipendi(rs.value(QStringLiteral("fdc_stip_imp"))) / 12;
          }
          break;
        }
        // The switch happens once, since fase is 1 afterwards; the next row beyond the limit ends
        // the reading.
        if (fase == 0 && parametri.Data_Ultima_IVC.isEmpty()) {
          riferimento = dataMese;
          fase = 1;
          continue;
        }
        fermo = true;
        break;
      }
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Stipendio"), e);
    // The increase is still worked out from the rows read before the error, but the answer is not
    // kept.
    if (nuovo > 0) aumento = nuovo - stipendio;
    return;
  }
  // A nuovo of 0 means no later amount was found; subtracting anyway would make the increase minus
  // the whole pay.
  if (nuovo > 0) aumento = nuovo - stipendio;
  if (corsa) corsa->stipendio.insert(chiave, {stipendio, aumento});
}

// Reads the amount for the exact year, month and level given; the pay calculation passes those of
// Data_Ultima_IVC, not of the service period.
double Leggi_IVC(platform::Ambiente& ambiente, const QString& anno, const QString& mese, const QString& qualifica) {
  try {
    const output::Lettura_Codice l = output::memo_letture(ambiente).leggi(
        ambiente.connessione(), QStringLiteral("tb_sti_ivc"),
        {QStringLiteral("fs_ivc_anno"), QStringLiteral("fs_ivc_mese"), QStringLiteral("fs_ivc_liv_id")},
        {anno, mese, qualifica}, {QStringLiteral("fdc_ivc_imp")}, true, true);
    // An error reported in the result gives 0 without a message from here, unlike an exception.
    if (l.numeroErrore(0) != 0) return 0;
    return Numero_Db_Stipendi(l.valore(0));
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_IVC"), e);
  }
  return 0;
}

// Returns the newest declaration dated from 1 January of the previous year to the first of the
// month asked. For month 3 of 2024 that is 20230101 to 20240301. If none fits, the default
// Nucleo_Familiare is returned and kept for the run.
Nucleo_Familiare Leggi_Familiari_x_Anf(platform::Ambiente& ambiente, const QString& dipendente,
                                       const QString& anno, const QString& mese) {
  using retribuzione_supplenti_detail::Stipendi_Della_Corsa;
  Stipendi_Della_Corsa* corsa = output::memo_letture(ambiente).dellaCorsa<Stipendi_Della_Corsa>();
  QString chiave;
  if (corsa) {
    chiave = retribuzione_supplenti_detail::Chiave_Stipendi({dipendente, anno, mese});
    if (const auto letto = corsa->familiari.constFind(chiave); letto != corsa->familiari.constEnd())
      return *letto;
  }
  Nucleo_Familiare n;
  try {
    const int a = anno.trimmed().toInt();
    const QString da = QString::number(a - 1) + QStringLiteral("0101");
    const QString a_ = QString::number(a) + QStringLiteral("1231");
    const QString limite =
        QString::number(a) + QStringLiteral("%1").arg(mese.trimmed().toInt(), 2, 10, QLatin1Char('0')) + QStringLiteral("01");
    // Inside a run every employee's declarations are read together, once.
    static const QString colonne = QStringLiteral(
        "fd_fam_dec, fi_fam_nucleo, fi_fam_an_fig, fi_fam_an_mag, fi_fam_an_alt, fi_fam_an_ina, "
        "fdc_fam_ann_pre");
    static const QString tutte =
        QStringLiteral("SELECT fs_fam_dip_id, %1 FROM tb_sti_fam ORDER BY fs_fam_dip_id, fd_fam_dec DESC")
            .arg(colonne);
    static const QString sue =
        QStringLiteral("SELECT %1 FROM tb_sti_fam WHERE fs_fam_dip_id = ? ORDER BY fd_fam_dec DESC")
            .arg(colonne);
    platform::db::Connessione& db = ambiente.connessione();
    const output::Righe_Per_Chiave* gruppi = output::memo_letture(ambiente).righe(db, tutte);
    // The employee's rows come newest first from either source, which is why the loop can stop at
    // the first date that fits.
    platform::db::Recordset rs = gruppi && !gruppi->divise()
                                     ? gruppi->righe(output::Righe_Per_Chiave::Chiave({dipendente}))
                                     : db.query(sue, {dipendente});
    for (; !rs.eof(); rs.moveNext()) {
      const QString d = Data_Otto_Cifre_CU(rs.value(QStringLiteral("fd_fam_dec")));
      if (d.isEmpty() || d < da || d > a_ || d > limite) continue;
      n.nucleo = rs.value(QStringLiteral("fi_fam_nucleo")).toInt();
      n.figli = rs.value(QStringLiteral("fi_fam_an_fig")).toInt();
      n.maggiorenni = rs.value(QStringLiteral("fi_fam_an_mag")).toInt();
      n.altri = rs.value(QStringLiteral("fi_fam_an_alt")).toInt();
      n.inabili = rs.value(QStringLiteral("fi_fam_an_ina")).toInt();
      n.reddito = Numero_Db_Stipendi(rs.value(QStringLiteral("fdc_fam_ann_pre")));
      break;
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Familiari_x_Anf"), e);
    return n;
  }
  if (corsa) corsa->familiari.insert(chiave, n);
  return n;
}

// Chooses the table code from the people left after children, adult children and others are taken
// out (p), and from whether inabili is above 0. A household of 4 with 2 figli has p = 2 and gets
// "0011", or "0014" with one inabile. An empty result means no table applies, and
// Leggi_Assegni_Mamiliari then returns 0.
QString Tabella_Assegni_Familiari(const Nucleo_Familiare& n) {
  const int p = n.nucleo - n.figli - n.maggiorenni - n.altri;
  const int f = n.figli, m = n.maggiorenni, a = n.altri, i = n.inabili;
  const char* const codici[3][3] = {{"0013", "0016", "0019"}, {"0012", "0015", "0031"}, {"0011", "0014", "0030"}};
  // Must come before the lookups, as p indexes the three rows of codici.
  if (p < 0 || p > 2) return {};
  if (f > 0 && i == 0) return QString::fromLatin1(codici[p][0]);
  if (f > 0 && i > 0) return QString::fromLatin1(codici[p][1]);
  if (f == 0 && a > 0 && i > 0) return QString::fromLatin1(codici[p][2]);
  if (p == 2 && f == 0 && m == 0 && a == 0 && i > 0) return QStringLiteral("0034");
  return {};
}

// Returns the amount of the first income band containing reddito, both ends included, or 0 if none
// does. An income lying exactly on a limit shared by two bands takes the lower band.
double Leggi_Assegni_Mamiliari(platform::Ambiente& ambiente, const QString& tabella, const QString& anno,
                               const QString& mese, int nucleo, double reddito) {
  if (tabella.isEmpty()) return 0;
  try {
    platform::db::Connessione& db = ambiente.connessione();
    const QString colonne = QStringLiteral("fdc_anf_da, fdc_anf_a, fdc_anf_imp_ass");
    const QString chiave = QStringLiteral("fs_anf_des_id, fs_anf_anno, fs_anf_mese, fi_anf_n_nucleo");
    platform::db::Recordset rs;
    bool letto = false;
    if (const output::Righe_Per_Chiave* gruppi = output::memo_letture(ambiente).righe(
            db, QStringLiteral("SELECT %1, %2 FROM tb_sti_anf ORDER BY %1, fdc_anf_da").arg(chiave, colonne), {}, 0, 4)) {
      if (!gruppi->divise()) {
        // The parts follow the order of the key columns in the SELECT, with the household size
        // turned into text.
        rs = gruppi->righe(output::Righe_Per_Chiave::Chiave({tabella, anno, mese, QString::number(nucleo)}));
        letto = true;
      }
    }
    // A flag is needed because a group without rows is a valid answer and must not lead to a
    // second query.
    if (!letto)
      rs = db.query(QStringLiteral("SELECT %1 FROM tb_sti_anf WHERE fs_anf_des_id = ? AND fs_anf_anno = ? AND "
                                   "fs_anf_mese = ? AND fi_anf_n_nucleo = ? ORDER BY fdc_anf_da")
                        .arg(colonne),
                    {tabella, anno, mese, nucleo});
    for (; !rs.eof(); rs.moveNext()) {
      // A missing limit would otherwise be read as 0 and could match a band wrongly.
      if (rs.isNull(QStringLiteral("fdc_anf_da")) || rs.isNull(QStringLiteral("fdc_anf_a"))) continue;
      const double da = Numero_Db_Stipendi(rs.value(QStringLiteral("fdc_anf_da")));
      const double a = Numero_Db_Stipendi(rs.value(QStringLiteral("fdc_anf_a")));
      if (da <= reddito && reddito <= a) return Numero_Db_Stipendi(rs.value(QStringLiteral("fdc_anf_imp_ass")));
    }
  } catch (const std::exception& e) {
    shell::Mostra_Errore_Sub(ambiente, QStringLiteral("Leggi_Assegni_Mamiliari"), e);
  }
  return 0;
}

// Expects inizio and fine as eight-digit dates of the same month, since the month is taken from
// inizio and only the day from fine.
Retribuzione_Periodo Calcola_Retrib_Lorda_del_Periodo(Contesto_Stipendi& c, const Periodo_Servizio& p) {
  Retribuzione_Periodo r;
  const int annoLista = c.anno_lista.trimmed().toInt();
  const int meseLista = c.mese_lista.trimmed().toInt();
  // The allowance year starts in July: a list of 03/2024 uses the July 2023 amounts, one of
  // 09/2024 those of July 2024.
  const QString annoAnf = QString::number(meseLista >= 7 ? annoLista : annoLista - 1);
  double riferimento = 0;
  Legge_Ore_Rif_Qual(p.qualifica, p.ordine_scuola, riferimento);
  // A period with cattedra "1" takes the full reference hours, so its scale is exactly one
  // thirtieth.
  r.ore = p.cattedra == QStringLiteral("1") ? riferimento : shell::Valore_Iniziale(p.ore_contratto);
  // Without reference hours every daily amount would divide by zero: such a period is not paid
  // here, and the caller tells the office.
  if (riferimento <= 0) {
    r.senza_ore_riferimento = true;
    return r;
  }
  // Pay follows the month of service, while the family data below follow the month of the list.
  const QString anno = p.inizio.left(4);
  const int mese = p.inizio.mid(4, 2).toInt();
  const double iisMese = Leggi_IIS(c.ambiente, anno, p.qualifica);
  double stipendioMese = 0;
  double ivcMese = 0;
  Leggi_Stipendio(c.ambiente, c.parametri, anno, mese, p.qualifica, stipendioMese, ivcMese);
  const QString& dataIvc = c.parametri.Data_Ultima_IVC;
  // With an IVC date set, the table amount takes the place of the increase from Leggi_Stipendio.
  if (!dataIvc.isEmpty()) ivcMese = Leggi_IVC(c.ambiente, dataIvc.left(4), dataIvc.mid(4, 2), p.qualifica);
  const Nucleo_Familiare n = Leggi_Familiari_x_Anf(c.ambiente, p.dipendente, c.anno_lista.trimmed(),
                                                   QString::number(meseLista));
  double assegnoMese = 0;
  const int persone = n.nucleo - n.figli - n.maggiorenni - n.altri;
  if (n.figli + n.maggiorenni + n.altri + n.inabili > 0 && persone >= 0)
    assegnoMese = Leggi_Assegni_Mamiliari(c.ambiente, Tabella_Assegni_Familiari(n), annoAnf, QStringLiteral("07"),
                                          n.nucleo, n.reddito);
  // Hours share and thirtieth in one factor: 1200 a month at 12 hours out of 24 gives 20 a day.
  const double scala = r.ore / riferimento / 30;
  const double iisGiorno = iisMese * scala;
  const double stipendioGiorno = stipendioMese * scala;
  const double ivcGiorno = ivcMese * scala;
  const double assegnoGiorno = assegnoMese * scala;
  int maturati = 0;
  const int primo = p.inizio.mid(6, 2).toInt();
  // A positive correction drops days from the end: fine on the 31st with 1 pays up to the 30th. A
  // negative one adds them: the 28th with -2 pays up to the 30th.
  const int ultimo = std::min(31, p.fine.mid(6, 2).toInt() - p.correzione_giorni);
  // Starting at 1 or later keeps d - 1 a valid position in Giorni_Ferie_Mese; days beyond the end
  // of that string count as not marked. Marked days lower giorni_ferie, and the accrued ones are
  // added after the loop.
  for (int d = std::max(1, primo); d <= ultimo; ++d) {
    // The day's mark, read in place for every day of every period.
    if (d - 1 < c.Giorni_Ferie_Mese.size() && c.Giorni_Ferie_Mese.at(d - 1) == QLatin1Char('1'))
      r.giorni_ferie -= 1;
    ++r.giorni_pagati;
    // Indexed by the day number itself, unlike the leave string, so the array needs an entry for
    // day 31.
    const double perc = c.Perc_Retr_Giorno[static_cast<size_t>(d)];
    if (perc >= 100) {
      ++maturati;
      r.stipendio += stipendioGiorno;
      r.ivc += ivcGiorno;
      r.iis += iisGiorno;
      r.tredicesima += stipendioGiorno / 12 + ivcGiorno / 12 + iisGiorno / 12;
    } else {
      ++r.giorni_ridotti;
      r.stipendio += stipendioGiorno * perc / 100;
      r.ivc += ivcGiorno * perc / 100;
      r.iis += iisGiorno * perc / 100;
      // Days paid at 30 or 0 per cent earn neither the thirteenth month nor leave; other reduced
      // days earn a whole day of leave and a reduced thirteenth.
      if (perc != 30 && perc != 0) {
        ++maturati;
        r.tredicesima += (stipendioGiorno * perc / 100 + ivcGiorno * perc / 100 + iisGiorno * perc / 100) / 12;
      }
    }
    // The family allowance is not reduced by the day's percentage.
    r.assegno_familiare += assegnoGiorno;
  }
  // Gives back the days the correction took from the loop, and caps the month at 30.
  maturati = std::min(30, maturati + p.correzione_giorni);
  // Thirty days earn 30 * 30 / 360 = 2.5 days of leave; with one marked day the balance is 1.5.
  r.giorni_ferie = maturati * 30.0 / 360.0 + r.giorni_ferie;
  // A balance of zero or less leaves ferie unset unless ricalcola_ferie is on, in which case a
  // negative balance gives a negative amount.
  if (r.giorni_ferie > 0 || c.ricalcola_ferie) r.ferie = (stipendioGiorno + ivcGiorno + iisGiorno) * r.giorni_ferie;
  return r;
}

}  // namespace payroll::cedolino_unico
