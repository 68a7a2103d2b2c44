/*
 * Turns an employee's service rows into period texts clipped to the range, then cuts those by
 * calendar month and around absences into segments. Both Leggi_Servizi hand their rows to
 * serviziDi, which offers them one at a time to Aggiungi_Servizio; the list that results is what
 * Segmenti_Mesi walks. The two halves agree on a fixed layout: school, level, category, hours,
 * start and end, 10 characters each, at offsets 0, 10, 20, 30, 40 and 50. Dates stay "dd/mm/yyyy"
 * texts and are compared after shell::RovesciaData, year first, so text order is date order.
 */
#include "payroll/tfr_details/periodi_tfr.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/db/posizioni_campi.h"
#include "platform/text/italian.h"
#include "platform/text/value.h"
#include "shell/date.h"

#include <QDate>

#include <array>
#include <tuple>
#include <utility>

namespace payroll::tfr_details {

namespace {

QDate dataTfr(const QString& testo) {
  return platform::text::dateOfText(testo);
}

QString testoDataTfr(const QDate& d) {
  return platform::text::textOfDate(d);
}

// Year and month of a "dd/mm/yyyy" as yyyymm.
QString annoMeseTfr(const QString& data) {
  return shell::RovesciaData(data).left(6);
}

// Pads with blanks and also cuts at 10, because the period text is read by position: a longer code
// would shift every field after it.
QString campoServizio(const QString& testo) {
  return testo.leftJustified(10, QLatin1Char(' '), true);
}

// Gives exactly 10 characters on each path, so the dates stay at offset 40. Doc_Ata "0" with
// Catted "1" gives "C" whatever the hours are; if either hours value is missing the field is
// blank, not a partial sum. Otherwise 12 and 6.5 give "18,5" after six blanks.
QString oreServizio(const Riga_Servizio& r) {
  if (r.Doc_Ata.trimmed() == QLatin1String("0") && r.Catted.trimmed() == QLatin1String("1"))
    return QStringLiteral("         C");
  if (r.Ore_Cont.isNull() || r.Ore_Comp.isNull() || !r.Ore_Cont.isValid() || !r.Ore_Comp.isValid())
    return QString(10, QLatin1Char(' '));
  const double ore = r.Ore_Cont.toDouble() + r.Ore_Comp.toDouble();
  QString t = QString::number(ore, 'g', 15);
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  if (t.size() > 10) return t.right(10);
  return t.rightJustified(10, QLatin1Char(' '));
}

// The last day of the month of a "dd/mm/yyyy" and the first of the month after, of one read of it.
std::pair<QString, QString> fineEInizioMeseTfr(const QString& data) {
  // The next month is counted from day 1 because addMonths clamps to shorter months: from
  // 31/01/2023 it would give 28/02/2023, not 01/02/2023.
  const QDate d = dataTfr(data);
  return {testoDataTfr(QDate(d.year(), d.month(), d.daysInMonth())),
          testoDataTfr(QDate(d.year(), d.month(), 1).addMonths(1))};
}

}  // namespace

QString Testo_Campo(const platform::db::Recordset& rs, int indice, const QString& nome) {
  return platform::text::valueToText(rs.valueAt(indice, nome));
}

Intervallo_Tfr Intervallo_Tfr::Da(const QString& Da_Data, const QString& A_Data) {
  return {Da_Data, A_Data, shell::RovesciaData(Da_Data), shell::RovesciaData(A_Data)};
}

// February is the distance from its first day to 1 March: 29 for 2024, 28 for 2023. A month
// outside 1 to 12 falls through to 31.
int Giorni_Del_Mese(int mese, int anno) {
  if (mese == 4 || mese == 6 || mese == 9 || mese == 11) return 30;
  if (mese == 2) return QDate(anno, 2, 1).daysTo(QDate(anno, 3, 1));
  return 31;
}

// The month number is the index. An Anno that is not a number becomes 0, a year QDate does not
// have, so February then reads "0".
std::array<QString, 13> Tot_Giorni_Mese(const QString& Anno) {
  std::array<QString, 13> giorni{};
  const int anno = Anno.toInt();
  for (int m = 1; m <= 12; ++m) giorni[std::size_t(m)] = QString::number(Giorni_Del_Mese(m, anno));
  return giorni;
}

// The +1 counts both ends: 01/03 to 31/03 is 31, a day to itself is 1. The day before also gives
// 0, so the result alone does not tell it from an invalid date.
int Giorni_Tra(const QString& da, const QString& a) {
  const QDate d1 = dataTfr(da);
  const QDate d2 = dataTfr(a);
  if (!d1.isValid() || !d2.isValid()) return 0;
  return int(d1.daysTo(d2)) + 1;
}

int Confronta_Date(const QString& a, const QString& b) {
  return QString::compare(shell::RovesciaData(a), shell::RovesciaData(b));
}

QString Periodo_Servizio(const Riga_Servizio& riga, const QString& F, const QString& L) {
  return campoServizio(riga.Scuola) + campoServizio(riga.Livello) + campoServizio(riga.Categoria) +
         oreServizio(riga) + F.leftJustified(10, QLatin1Char(' '), true) +
         L.leftJustified(10, QLatin1Char(' '), true);
}

// With a range of 01/01/2023 to 31/12/2023, a service from 15/09/2022 with no end becomes
// 01/01/2023 to 31/12/2023, while one that ended on 31/08/2022 is dropped. A row without a start
// date is dropped before anything else.
bool Aggiungi_Servizio(QStringList& Servizi, const Riga_Servizio& riga, const Intervallo_Tfr& intervallo,
                       bool No_Cnt, const QStringList& scuoleIstituto) {
  if (riga.Inizio.isNull() || !riga.Inizio.isValid()) return false;
  QString F = shell::Data_Da_Valore(riga.Inizio);
  if (shell::RovesciaData(F) > intervallo.Dt_Fi_R) return false;
  // An open service runs to the end of the range; the end has to be settled before it can be
  // tested against the range's start.
  QString L =
      riga.Fine.isNull() || !riga.Fine.isValid() ? intervallo.Dt_Fi_D : shell::Data_Da_Valore(riga.Fine);
  if (shell::RovesciaData(L) > intervallo.Dt_Fi_R) L = intervallo.Dt_Fi_D;
  if (shell::RovesciaData(L) < intervallo.Dt_In_R) return false;
  if (shell::RovesciaData(F) < intervallo.Dt_In_R) F = intervallo.Dt_In_D;
  if (!No_Cnt && !scuoleIstituto.contains(riga.Scuola)) return false;
  const QString T = Periodo_Servizio(riga, F, L);
  // A period that starts the day after a kept one ends, with the same level, category and hours,
  // lengthens it; the day after is made on the day number alone, so a month's end never joins.
  const QString cercato = T.mid(10, 30) + T.mid(40, 10);
  // Every kept period is tried, not just the last. The school is not compared, so a joined period
  // keeps the school of its first row. A period kept to 14/03/2023 looks for "15/03/2023"; one
  // kept to 31/03/2023 looks for "32/03/2023", which no date matches.
  for (QString& k : Servizi) {
    const QString giorno = QString::number(k.mid(50, 2).toInt() + 1).rightJustified(2, QLatin1Char('0'));
    if (k.mid(10, 30) + giorno + k.mid(52, 8) == cercato) {
      k = k.left(50) + T.mid(50, 10);
      return true;
    }
  }
  Servizi << T;
  return true;
}

namespace {

// The order by start date matters beyond the reading: Segmenti_Mesi compares each period with its
// neighbours in the list to find gaps and changes of month.
const QString kServiziDipendente =
    QStringLiteral("SELECT * FROM tb_per_scol WHERE fs_scol_dip_id = ? ORDER BY fd_scol_ini, fs_scol_prog");

QStringList serviziDi(platform::db::Recordset rs, const Intervallo_Tfr& intervallo, bool No_Cnt,
                      const QStringList& scuoleIstituto) {
  QStringList servizi;
  // The fields found by name once for the rows, not for each of them.
  static const std::array<QString, 9> nomi = {
      QStringLiteral("fd_scol_ini"),     QStringLiteral("fd_scol_end"),
      QStringLiteral("fs_scol_sc_serv"), QStringLiteral("fs_scol_liv"),
      QStringLiteral("fs_scol_cat"),     QStringLiteral("fs_scol_doc_ata"),
      QStringLiteral("fs_scol_catted"),  QStringLiteral("fn_scol_ore_cont"),
      QStringLiteral("fn_scol_ore_comp")};
  platform::db::Posti_Campi<9> posti(nomi);
  if (!rs.eof()) posti.trova(rs);
  const auto valore = [&rs, &posti](std::size_t k) { return posti.valore(rs, k); };
  const auto testo = [&rs, &posti](std::size_t k) { return Testo_Campo(rs, posti.posto(k), posti.nome(k)); };
  for (; !rs.eof(); rs.moveNext()) {
    // The numbers are places in `nomi`, and the braces fill Riga_Servizio in the order of its
    // declaration, so the three must change together.
    const Riga_Servizio riga{valore(0), valore(1), testo(2),  testo(3), testo(4),
                             testo(5),  testo(6),  valore(7), valore(8)};
    Aggiungi_Servizio(servizi, riga, intervallo, No_Cnt, scuoleIstituto);
  }
  return servizi;
}

}  // namespace

QStringList Leggi_Servizi(platform::db::Connessione& connessione, const QString& dipendente,
                          const Intervallo_Tfr& intervallo, bool No_Cnt, const QStringList& scuoleIstituto) {
  return serviziDi(connessione.query(kServiziDipendente, {dipendente}), intervallo, No_Cnt, scuoleIstituto);
}

QStringList Leggi_Servizi(platform::Ambiente& ambiente, const QString& dipendente,
                          const Intervallo_Tfr& intervallo, bool No_Cnt, const QStringList& scuoleIstituto) {
  // When Righe_Della_Corsa returns nothing, the query for the single employee runs instead. Both
  // sort by start date and fs_scol_prog within an employee, and each column named in serviziDi
  // must also be in this list.
  if (std::optional<platform::db::Recordset> tutti = output::Righe_Della_Corsa(
          ambiente,
          // Only the columns the periods are made of (after the key, one never Null): a run reads every
          // service of the school at once.
          QStringLiteral(
              "SELECT fs_scol_dip_id, fs_scol_prog, fd_scol_ini, fd_scol_end, fs_scol_sc_serv, "
              "fs_scol_liv, fs_scol_cat, fs_scol_doc_ata, fs_scol_catted, fn_scol_ore_cont, "
              "fn_scol_ore_comp FROM tb_per_scol ORDER BY fs_scol_dip_id, fd_scol_ini, fs_scol_prog"),
          QStringLiteral("tb_per_scol"), {"fs_scol_dip_id"}, {dipendente}))
    return serviziDi(std::move(*tutti), intervallo, No_Cnt, scuoleIstituto);
  return Leggi_Servizi(ambiente.connessione(), dipendente, intervallo, No_Cnt, scuoleIstituto);
}

// Walks periods, then month slices, then cuts inside a slice. A period from 20/02/2023 to
// 10/04/2023 gives slices of 9, 31 and 10 days. `Assenze` has to be in date order, each piece
// inside one month and starting within the service: the first match in list order is taken, and
// its last day is used without clipping.
std::vector<Segmento_Tfr> Segmenti_Mesi(const QStringList& Servizi, const QStringList& Assenze) {
  std::vector<Segmento_Tfr> segmenti;
  const int nr = int(Servizi.size());
  for (int i = 0; i < nr; ++i) {
    const QString& P = Servizi.at(i);
    const QString serv = P.left(40);
    const QString inizioPeriodo = P.mid(40, 10);
    QString Start = inizioPeriodo;
    const QString End = P.mid(50, 10);
    // The same for every slice of the period.
    const bool dopoIlPrecedente =
        i > 0 && annoMeseTfr(inizioPeriodo) > annoMeseTfr(Servizi.at(i - 1).mid(50, 10));
    const QString meseFine = annoMeseTfr(End);
    bool primaFetta = true;
    for (;;) {
      const QString inizioFetta = Start;
      QString fineFetta = End;
      // The count restarts for each slice after a period's first, and for a period that starts in
      // a later month than the previous one ended. After an end on 10/03, a start on 20/03 goes on
      // counting and a start on 03/04 restarts.
      bool azzera = !primaFetta;
      if (dopoIlPrecedente) azzera = true;
      const bool continua = meseFine > annoMeseTfr(Start);
      QString prossimoStart;
      if (continua) std::tie(fineFetta, prossimoStart) = fineEInizioMeseTfr(Start);
      // The length of the slice, not of the calendar month: one from 10/03 to 31/03 has 22. Each
      // segment cut from it carries this beside its own ggp.
      const int GG_M = Giorni_Tra(inizioFetta, fineFetta);
      QString Ser_Inter = QStringLiteral("N");
      // The service breaks off after the period's last slice when nothing follows the next day.
      const auto interruzione = [&] {
        if (continua) return;
        // Both ends are counted, so a next period starting the day after gives 2; 3 means one day
        // without service.
        if (i + 1 >= nr || Giorni_Tra(fineFetta, Servizi.at(i + 1).mid(40, 10)) > 2)
          Ser_Inter = QStringLiteral("S");
      };
      const auto aggiungi = [&](const QString& da, const QString& a, const QString& inter,
                                const QString& conAssegni, const QString& codice) {
        Segmento_Tfr s;
        s.Serv = serv;
        s.Inizio_Servizio = inizioPeriodo;
        s.Dt_I = da;
        s.Dt_F = a;
        s.GG_M = GG_M;
        // The whole slice (no absence in it) has the slice's days.
        s.ggp = da == inizioFetta && a == fineFetta ? GG_M : Giorni_Tra(da, a);
        s.Ser_Inter = inter;
        s.Con_Assegni = conAssegni;
        s.Cod_Ass = codice;
        s.Azzera_Conteggiati = azzera;
        // Only the first segment of a slice asks for the restart; otherwise the later ones would
        // wipe the days credited by those before them.
        azzera = false;
        segmenti.push_back(s);
      };
      interruzione();
      QString corrente = inizioFetta;
      for (;;) {
        const QString* trovata = nullptr;
        // `corrente` moves past each absence handled, so the same one is not found twice.
        for (const QString& A : Assenze) {
          const QString primo = A.left(10);
          if (Confronta_Date(primo, corrente) >= 0 && Confronta_Date(primo, fineFetta) <= 0) {
            trovata = &A;
            break;
          }
        }
        if (trovata == nullptr) {
          aggiungi(corrente, fineFetta, Ser_Inter, QStringLiteral("S"), QString());
          break;
        }
        const QString primo = trovata->left(10);
        const QString ultimo = trovata->mid(10, 10);
        if (Confronta_Date(primo, corrente) != 0) {
          // `primo` is later than `corrente` in the same month, so its day is at least 2 and the
          // subtraction stays in the month. In a full March, an absence from 10/03 to 15/03 gives
          // 01-09, 10-15 and 16-31, with ggp 9, 6 and 16.
          const QString vigilia =
              QString::number(primo.left(2).toInt() - 1).rightJustified(2, QLatin1Char('0')) +
              primo.mid(2, 8);
          aggiungi(corrente, vigilia, QStringLiteral("N"), QStringLiteral("S"), QString());
        }
        const QDate d = dataTfr(primo);
        const int lunghezzaMese = d.isValid() ? Giorni_Del_Mese(d.month(), d.year()) : 31;
        const int dopo = ultimo.left(2).toInt() + 1;
        // Days of the month are left, so the mark is withdrawn from the absence and interruzione()
        // below decides it again for the rest.
        if (dopo < lunghezzaMese) Ser_Inter = QStringLiteral("N");
        aggiungi(primo, ultimo, Ser_Inter, QStringLiteral("N"), trovata->mid(20, 10).trimmed());
        if (dopo > lunghezzaMese) break;
        corrente = QString::number(dopo).rightJustified(2, QLatin1Char('0')) + ultimo.mid(2, 8);
        interruzione();
        // For a service that ends on 15/03 with an absence from 10/03 to 15/03, `corrente` is now
        // 16/03; back() is that absence, added just above.
        if (Confronta_Date(corrente, fineFetta) > 0) {
          // Nothing of the slice is left after the absence: the mark stays on the absence.
          if (Ser_Inter == QLatin1String("S")) segmenti.back().Ser_Inter = Ser_Inter;
          break;
        }
      }
      if (!continua) break;
      Start = prossimoStart;
      primaFetta = false;
    }
  }
  return segmenti;
}

}  // namespace payroll::tfr_details
