/*
 * Fills the demo database with absence types and with employees' absences. The type table returned
 * by tipi() drives both: generaTipiAssenza copies it into tb_per_assen, and scegliTipo draws from
 * it by weight. generaAssenze reads the services in tb_per_scol, so those rows must exist first,
 * and moves a cursor through each service so that one employee's absences do not overlap.
 * inserisciAssenza turns a start date into a row, with the pay split coming from periodi. The
 * absences across a service boundary come last, because they are checked against the rows already
 * written.
 */
#include "voved/demo_aree.h"

#include "platform/db/connessione.h"
#include "voved/demo_dati.h"

#include <QHash>

#include <algorithm>

namespace voved::demo {

namespace {

struct Tipo_Assenza {
  const char* codice;
  const char* descrizione;
  const char* totale;  // totals group
  // The weights are relative, not percentages: the teachers' column adds up to 90 and the other to
  // 101. A weight of 0 keeps the type away from that category, as with RC for teachers.
  int pesoDocenti;     // how often staff take it
  int pesoAta;
  int minimo;  // days
  int massimo;
};

// The list is static because scegliTipo and tipo hand out references into it. Its order matters
// too: it decides which type a drawn number falls on, and the last entry is the fallback of tipo.
const QList<Tipo_Assenza>& tipi() {
  static const QList<Tipo_Assenza> elenco = {
      {"FE", "Ferie", "FE", 18, 22, 1, 10},
      {"FS", "Festività soppresse", "FE", 4, 4, 1, 4},
      {"MA", "Malattia", "MA", 30, 30, 1, 7},
      {"IN", "Infortunio sul lavoro", "MA", 1, 2, 3, 30},
      {"MAO", "Astensione obbligatoria per maternità", "MT", 3, 3, 90, 150},
      {"CP", "Congedo parentale", "MT", 4, 4, 5, 60},
      {"PP", "Permesso retribuito per motivi personali", "PR", 10, 8, 1, 3},
      {"PL104", "Permesso Legge 104/92", "PR", 10, 10, 1, 3},
      {"PS", "Permesso per diritto allo studio", "PR", 3, 3, 1, 2},
      {"RC", "Riposo compensativo", "RC", 0, 8, 1, 2},
      {"SC", "Sciopero", "SC", 6, 6, 1, 1},
      {"AS", "Aspettativa senza assegni", "AS", 1, 1, 30, 120},
  };
  return elenco;
}

// Points into c.personale, so that list must not change while these records are in use. The
// entitlement is drawn once per person and then holds for all of that person's absences.
struct Persona_Assenze {
  const Dipendente* dipendente;
  bool legge104;  // entitled to the leave for a disabled relative
};

// Weighted draw over the types the person may take on that date. A male teacher of 40 without
// legge104 loses MAO, PL104 and RC, which leaves a total of 77; a draw of 20 passes FE (18),
// leaves 2, and falls within the 4 of FS.
const Tipo_Assenza& scegliTipo(Casuale& x, const Persona_Assenze& p, const QDate& quando) {
  const Dipendente& d = *p.dipendente;
  // Whole years of 365 days, leap days ignored, so an age is reached some days before the
  // birthday: about eleven days early at 45.
  const int eta = d.nascita.daysTo(quando) / 365;
  QList<const Tipo_Assenza*> ammessi;
  int totale = 0;
  for (const Tipo_Assenza& t : tipi()) {
    const QLatin1String codice(t.codice);
    if (codice == QLatin1String("MAO") && (d.sesso != QLatin1Char('F') || eta >= 45)) continue;
    if (codice == QLatin1String("CP") && eta >= 55) continue;
    if (codice == QLatin1String("PL104") && !p.legge104) continue;
    const int peso = d.docente ? t.pesoDocenti : t.pesoAta;
    if (peso == 0) continue;
    ammessi << &t;
    totale += peso;
  }
  // The total is above zero because FE has a positive weight in both columns and no condition that
  // excludes it.
  int r = x.intero(0, totale - 1);
  for (const Tipo_Assenza* t : ammessi) {
    const int peso = d.docente ? t->pesoDocenti : t->pesoAta;
    if (r < peso) return *t;
    r -= peso;
  }
  return *ammessi.last();
}

// Days and percentage of the salary of the three pay periods of an absence.
struct Periodi {
  int giorni[3] = {0, 0, 0};
  double percentuale[3] = {0, 0, 0};
};

// Splits the days so that the three periods add up to giorni. An illness of 101 days gives 50 at
// 100 %, 30 at 90 % and 21 at 50 %; a parental leave of 60 gives 30 at 100 % and 30 at 30 %.
Periodi periodi(const QString& tipo, int giorni) {
  Periodi p;
  p.giorni[0] = giorni;
  p.percentuale[0] = 100;
  if (tipo == QLatin1String("MA") && giorni > 30) {
    // A long illness: full pay, then 90 %, then half pay.
    p.giorni[0] = giorni / 2;
    p.giorni[1] = giorni * 3 / 10;
    // Taken as the remainder, so the days lost by the two integer divisions land here and the sum
    // stays exact.
    p.giorni[2] = giorni - p.giorni[0] - p.giorni[1];
    p.percentuale[1] = 90;
    p.percentuale[2] = 50;
  } else if (tipo == QLatin1String("CP") && giorni > 30) {
    p.giorni[0] = 30;
    p.giorni[1] = giorni - 30;
    p.percentuale[1] = 30;
  } else if (tipo == QLatin1String("AS") || tipo == QLatin1String("SC")) {
    p.percentuale[0] = 0;
  }
  return p;
}

// Periods without days are passed over: their percentage is 0 by default and would make a fully
// paid absence look reduced.
bool ridotta(const Periodi& p) {
  for (int i = 0; i < 3; ++i)
    if (p.giorni[i] != 0 && p.percentuale[i] != 100) return true;
  return false;
}

QString nota(Casuale& x, const QString& tipo) {
  if (tipo == QLatin1String("MA"))
    return QStringLiteral("Certificato medico telematico n. %1").arg(x.intero(100000000, 999999999));
  if (tipo == QLatin1String("PL104")) return QStringLiteral("Assistenza a familiare con disabilità grave");
  if (tipo == QLatin1String("CP")) return QStringLiteral("Congedo per figlio di età inferiore a 12 anni");
  if (tipo == QLatin1String("MAO")) return QStringLiteral("Data presunta del parto indicata nel certificato");
  return {};
}

// Inserts an absence of the employee starting on `inizio` and ending on `fine` at the latest.
QDate inserisciAssenza(Contesto& c, Casuale& x, const Persona_Assenze& p, const QDate& inizio,
                       const QDate& limite) {
  const Tipo_Assenza& t = scegliTipo(x, p, inizio);
  const QString tipo = QString::fromLatin1(t.codice);
  int durata = x.intero(t.minimo, t.massimo);
  // Starts at 31 because periodi splits an illness only above 30 days. The limit below can still
  // cut it shorter.
  if (tipo == QLatin1String("MA") && x.probabilita(0.12)) durata = x.intero(31, 150);
  // Both ends count as absence days, hence the minus one: 5 days from 1 March end on 5 March.
  const QDate fine = std::min(inizio.addDays(durata - 1), limite);
  // Counted again from the dates, since the limit may have shortened the drawn duration and the
  // pay periods must match the stored dates.
  const int giorni = int(inizio.daysTo(fine)) + 1;
  const Periodi pp = periodi(tipo, giorni);
  const bool lunga = giorni > 30 || tipo == QLatin1String("MAO") || tipo == QLatin1String("AS") ||
                     tipo == QLatin1String("IN");
  const bool improvvisa =
      tipo == QLatin1String("MA") || tipo == QLatin1String("IN") || tipo == QLatin1String("SC");
  const bool ragioneria = ridotta(pp) || lunga;
  // Older rows leave the unused pay periods empty.
  const bool vuoti = x.probabilita(0.1);
  const auto giorniPeriodo = [&](int i) {
    return vuoti && pp.giorni[i] == 0 ? QVariant() : QVariant(pp.giorni[i]);
  };
  // Tests the days, not the percentage, so an unpaid period that has days keeps its 0 and does not
  // become Null.
  const auto percPeriodo = [&](int i) {
    return vuoti && pp.giorni[i] == 0 ? QVariant() : QVariant(pp.percentuale[i]);
  };
  const QVariant richiesta =
      x.probabilita(0.08) ? QVariant() : QVariant(improvvisa ? inizio : inizio.addDays(-x.intero(2, 20)));
  const bool protocollata = x.probabilita(0.9);
  const int anno = c.opzioni.annoScolastico;
  // The draws inside the braces run in written order, and several happen only when their condition
  // holds. Moving a column or adding a draw changes the data generated after it.
  c.inserisci(
      "tb_per_assdip",
      {{"fs_assdip_dip_id", p.dipendente->id},
       {"fd_assdip_dt_ini", inizio},
       {"fd_assdip_dt_end", fine},
       {"fs_assdip_assen", tipo},
       {"fs_assdip_tot_ass", t.totale},
       {"fi_assdip_gg1", giorniPeriodo(0)},
       {"fn_assdip_perc1", percPeriodo(0)},
       {"fi_assdip_gg2", giorniPeriodo(1)},
       {"fn_assdip_perc2", percPeriodo(1)},
       {"fi_assdip_gg3", giorniPeriodo(2)},
       {"fn_assdip_perc3", percPeriodo(2)},
       {"fi_assdip_dec_num", lunga ? QVariant(x.intero(1, 999)) : QVariant()},
       {"fs_assdip_prot", protocollata ? QVariant(QString::number(x.intero(1000, 9999))) : QVariant()},
       {"fd_assdip_prot_dt", protocollata ? QVariant(inizio.addDays(x.intero(0, 5))) : QVariant()},
       {"fd_assdip_dt_rich", richiesta},
       {"fi_assdip_inv_rag", ragioneria ? 1 : 0},
       {"fi_assdip_comp_acc", x.probabilita(0.3) ? 1 : 0},
       {"fs_assdip_rag_prot", ragioneria ? QVariant(QString::number(x.intero(100, 999))) : QVariant()},
       {"fd_assdip_rag_dt", ragioneria ? QVariant(fine.addDays(x.intero(3, 20))) : QVariant()},
       {"fs_assdip_note", x.probabilita(0.6) ? QVariant(nota(x, tipo)) : QVariant()},
       {"fs_assdip_motivo",
        x.probabilita(0.03) ? QVariant(QStringLiteral("Inserimento d'ufficio")) : QVariant()},
       {"fs_assdip_sc", inizio < QDate(anno - 1, 9, 1) && x.probabilita(0.3) ? "1" : "0"}});
  ++c.riepilogo.assenze;
  // The real end after the cut, from which the caller places the next absence.
  return fine;
}

// The severance-pay program's codes of the types that can go unpaid; strikes have none there and go
// out under the program's generic code.
const QList<QPair<QString, QString>>& codiciTfr() {
  static const QList<QPair<QString, QString>> elenco = {
      {"AS", "21"}, {"CP", "30"}, {"MA", "12"}, {"IN", "15"}, {"MAO", "7"}};
  return elenco;
}

const Tipo_Assenza& tipo(const QString& codice) {
  for (const Tipo_Assenza& t : tipi())
    if (codice == QLatin1String(t.codice)) return t;
  return tipi().last();
}

// Absences of the school year two years back that begin before one of the employee's services or
// end after it, as the severance-pay export must cut them. Drawn from a stream of their own, so that
// the absences above stay as they are.
void aggiungiAssenzeACavallo(Contesto& c) {
  Casuale x = c.flusso(30);
  const int anno = c.opzioni.annoScolastico;
  const QDate da(anno - 2, 9, 1);
  const QDate a(anno - 1, 8, 31);
  auto servizi = c.connessione.query(
      QStringLiteral(
          "SELECT fs_scol_dip_id, fd_scol_ini, fd_scol_end FROM tb_per_scol WHERE fd_scol_ini >= ? "
          "AND fd_scol_end <= ? ORDER BY fs_scol_dip_id, fd_scol_ini"),
      {da, a});
  for (; !servizi.eof(); servizi.moveNext()) {
    if (!x.probabilita(0.5)) continue;
    const QString id = servizi.text(QStringLiteral("fs_scol_dip_id"));
    // The absence is built around one edge of the service, reaching 5 to 30 days to either side,
    // so it contains that edge and lasts from 11 to 61 days.
    const QDate confine = x.probabilita(0.5) ? servizi.value(QStringLiteral("fd_scol_ini")).toDate()
                                             : servizi.value(QStringLiteral("fd_scol_end")).toDate();
    const QDate inizio = confine.addDays(-x.intero(5, 30));
    const QDate fine = confine.addDays(x.intero(5, 30));
    // An absence that would leave the school year is dropped whole, not trimmed.
    if (inizio < da || fine > a) continue;
    // Two ranges overlap when each begins no later than the other ends. The query is repeated for
    // each candidate because this loop adds absences as well.
    const auto altre = c.connessione.query(
        QStringLiteral("SELECT fs_assdip_dip_id FROM tb_per_assdip WHERE fs_assdip_dip_id = ? AND "
                       "fd_assdip_dt_ini <= ? AND fd_assdip_dt_end >= ?"),
        {id, fine, inizio});
    if (!altre.eof()) continue;
    const int giorni = int(inizio.daysTo(fine)) + 1;
    // Both branches lead to a period below full pay: MA and CP are reduced only above 30 days,
    // whereas AS is unpaid at any length.
    const Tipo_Assenza& t =
        tipo(giorni > 30 ? x.scegli(QList<QString>{"MA", "CP", "AS"}) : QStringLiteral("AS"));
    const Periodi pp = periodi(QString::fromLatin1(t.codice), giorni);
    c.inserisci("tb_per_assdip", {{"fs_assdip_dip_id", id},
                                  {"fd_assdip_dt_ini", inizio},
                                  {"fd_assdip_dt_end", fine},
                                  {"fs_assdip_assen", t.codice},
                                  {"fs_assdip_tot_ass", t.totale},
                                  {"fi_assdip_gg1", pp.giorni[0]},
                                  {"fn_assdip_perc1", pp.percentuale[0]},
                                  {"fi_assdip_gg2", pp.giorni[1]},
                                  {"fn_assdip_perc2", pp.percentuale[1]},
                                  {"fi_assdip_gg3", pp.giorni[2]},
                                  {"fn_assdip_perc3", pp.percentuale[2]},
                                  {"fi_assdip_dec_num", x.intero(1, 999)},
                                  {"fi_assdip_inv_rag", 1},
                                  {"fi_assdip_comp_acc", 0},
                                  {"fs_assdip_sc", "0"}});
    ++c.riepilogo.assenze;
  }
}

}  // namespace

void generaTipiAssenza(Contesto& c) {
  for (const Tipo_Assenza& t : tipi())
    c.inserisci("tb_per_assen",
                {{"fs_assen_cod", t.codice}, {"fs_assen_desc", t.descrizione}, {"fs_assen_c_tot", t.totale}});
  // Kept by year and month: the January before the demo's school year.
  const QString annoTfr = QString::number(c.opzioni.annoScolastico - 1);
  for (const auto& [tipo, codice] : codiciTfr())
    c.inserisci("tb_sti_tfr_ass", {{"fs_tass_anno", annoTfr},
                                   {"fs_tass_mese", "01"},
                                   {"fs_tass_id_wa", tipo},
                                   {"fs_tass_id_tfr", codice}});
}

void generaAssenze(Contesto& c) {
  // Absences of the last three school years, inside the employee's services, one after the other,
  // none later than the first days of the current calendar year.
  Casuale x = c.flusso(3);
  const int anno = c.opzioni.annoScolastico;
  const QDate da(anno - 2, 9, 1);
  const QDate ultimoGiorno(anno + 1, 1, 10);
  QHash<QString, Persona_Assenze> persone;
  // Drawn for the whole staff before the first absence, so adding an employee shifts the draws
  // that follow.
  for (const Dipendente& d : c.personale) persone.insert(d.id, Persona_Assenze{&d, x.probabilita(0.12)});

  auto rs = c.connessione.query(
      QStringLiteral("SELECT fs_scol_dip_id, fd_scol_ini, fd_scol_end FROM tb_per_scol "
                     "WHERE fd_scol_end IS NULL OR fd_scol_end >= ? ORDER BY fs_scol_dip_id, fd_scol_ini"),
      {da});
  QString dipendente;
  QDate libero;  // the first day after the employee's last absence
  for (; !rs.eof(); rs.moveNext()) {
    const QString id = rs.text(QStringLiteral("fs_scol_dip_id"));
    const auto persona = persone.constFind(id);
    if (persona == persone.constEnd()) continue;
    // Works because the query sorts by employee: a new id means the previous person is finished
    // and the free day goes back to the start of the range.
    if (id != dipendente) {
      dipendente = id;
      libero = da;
    }
    const QDate fineServizio = rs.value(QStringLiteral("fd_scol_end")).toDate();
    // A Null end date reads as an invalid QDate, meaning a service still open, which is then
    // bounded by the last day alone.
    const QDate limite = fineServizio.isValid() ? std::min(fineServizio, ultimoGiorno) : ultimoGiorno;
    QDate cursore = std::max(libero, rs.value(QStringLiteral("fd_scol_ini")).toDate());
    const qint64 durata = cursore.daysTo(limite);
    // Also skips negative lengths, as when a service begins after the limit or lies before the
    // free day.
    if (durata < 2) continue;
    // At most one absence for each 45 days: a stretch of 300 days gets between 0 and 6.
    const int quante = x.intero(0, int(durata / 45));
    for (int k = 0; k < quante; ++k) {
      const qint64 spazio = cursore.daysTo(limite);
      if (spazio < 2) break;
      // The start falls within an equal share of the space left, which keeps room for the rest:
      // with 300 days and 3 absences to place, the first begins 1 to 100 days after the cursor.
      // The minimum of 1 leaves a free day between two absences.
      const QDate inizio = cursore.addDays(x.intero(1, int(std::max<qint64>(1, spazio / (quante - k)))));
      cursore = inserisciAssenza(c, x, *persona, inizio, limite).addDays(1);
    }
    libero = std::max(libero, cursore);
  }
  aggiungiAssenzeACavallo(c);
}

}  // namespace voved::demo
