/*
 * Adds a small fixed cast of school employees to the demo database, each with a personal record,
 * service periods and absences. A static table describes the cases with dates relative to the
 * demo's school year. The generator walks it once, turns the offsets into real dates, fills the
 * remaining columns from a random stream and writes the person first, then the services, then the
 * absences. It also appends each employee to the lists held by the shared context, and the next
 * employee's code is derived from the length of one of them, so the order of these steps matters.
 */
#include "voved/codice_fiscale.h"
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

namespace voved::demo {

namespace {

using Campo = QPair<QString, QVariant>;

// One service period of an employee of this area. Dates are given as offsets in calendar years
// from the demo's school year, so that the cases stay what they are in every demo year.
struct Periodo_Documenti {
  // Stored as given, not derived from the dates: a period with anno1 -1 running from 1 July to 31
  // October of the demo's year is still filed under the school year before.
  int anno1 = 0;  // the service's own school year, from the demo's
  // Year offset 0 is the calendar year in which the demo's school year starts, so January to
  // August of that school year need offset 1.
  int daAnno = 0, daMese = 9, daGiorno = 1;
  int aAnno = 0, aMese = 0, aGiorno = 0;  // aMese 0: no end date
  const char* scuola = "PGIC81200X";
  const char* nomina = "R01";
  const char* livello = "K4";
  // Zero marks a missing amount, so a real amount of 0.00 cannot be expressed here; the same holds
  // for iis.
  double stipendio = 0;  // 0: Null
  double iis = 0;        // 0: Null
};

// The day count is written as typed and not computed from the dates, so both must be changed
// together. It includes both end days: 20 August to 10 September is 12 + 10 = 22.
struct Assenza {
  int daAnno, daMese, daGiorno, aAnno, aMese, aGiorno;
  const char* tipo;
  int giorni;
  double percentuale;
};

// The staff who show, between them, every case a staff document meets: both sexes, every marital
// status, teachers, ATA staff and outsiders, one suspended, two services of the year at two
// schools, none in the year, services that count for the year and some that do not, absences
// across the ends of the year, an IBAN with a part missing, a salary without its supplement, a
// surname with a brace typed in it and one longer than a document's name keeps.
struct Caso_Documenti {
  const char* cognome;
  const char* nome;
  char sesso;
  const char* statoCivile;  // nullptr: Null
  char docAta;
  bool estraneo;
  bool sospeso;
  // Leaves only the IBAN check digits Null; the bank, branch, account and the letter before them
  // are still written.
  bool ibanSenzaControllo;
  // In date order and, for anyone but an outsider, not empty: the last entry decides whether the
  // employee counts as permanent.
  QList<Periodo_Documenti> servizi;
  QList<Assenza> assenze;
};

// The rows are initialised by position, so a field added to or moved in the structs above must be
// matched here. In the first row {0, 0, 9, 1, 0, 12, 31, ...} reads as school year +0, from 1
// September to 31 December of the starting year. Reordering the cases changes which code and which
// random values each one gets.
QList<Caso_Documenti> casi() {
  return {
      {"DELL{ORTO",
       "ROSANNA",
       'F',
       "1",
       'D',
       false,
       false,
       true,
       {{0, 0, 9, 1, 0, 12, 31, "PGEE812012", "N08", "K4", 1850, 540},
        {0, 1, 1, 7, 1, 6, 30, "PGMM812011", "N08", "K6", 1930, 540}},
       {{0, 8, 20, 0, 9, 10, "CP", 22, 30},
        {1, 2, 1, 1, 4, 30, "MA", 89, 100},
        {1, 8, 16, 1, 9, 15, "MA", 31, 100}}},
      {"SCARAMUZZINO DELLA ROVERE",
       "GIANFRANCESCO",
       'M',
       "0",
       'A',
       false,
       false,
       false,
       {{-2, -2, 9, 1, 0, 0, 0, "PGIC81200X", "R01", "K1", 18500, 0}},
       {}},
      {"TARTAGLIONE",
       "LETIZIA",
       'F',
       "3",
       'D',
       true,
       false,
       false,
       {{0, 0, 10, 1, 2, 10, 15, "PGMM812011", "N08", "K4", 0, 0}},
       {}},
      {"VENTURINI",
       "ORNELLA",
       'F',
       "2",
       'A',
       false,
       true,
       false,
       {{-1, -1, 9, 1, 0, 6, 30, "PGEE812023", "N08", "K1", 1450, 520},
        {-1, 0, 7, 1, 0, 10, 31, "PGEE812023", "N08", "K1", 1450, 520}},
       {{0, 9, 15, 0, 9, 30, "MA", 16, 100}}},
      {"FERRANTE",
       "ALDO",
       'M',
       "4",
       'D',
       false,
       false,
       false,
       {{-1, -1, 9, 1, 0, 6, 30, "PGMM812011", "N08", "K6", 1930, 540},
        {1, 1, 9, 1, 0, 0, 0, "PGMM812011", "R01", "K6", 24000, 6500}},
       {}},
      {"MARINELLI",
       "CHIARA",
       'F',
       nullptr,
       'D',
       false,
       false,
       false,
       {{0, 0, 9, 1, 0, 0, 0, "PGAA81201T", "R01", "K4", 22500, 6200}},
       {{0, 8, 25, 0, 9, 5, "FE", 12, 100},
        {0, 10, 1, 1, 1, 31, "MAO", 123, 100},
        {1, 2, 1, 1, 3, 31, "CP", 59, 30}}},
  };
}

QString testoDocumento(const char* s) {
  return QString::fromUtf8(s);
}

}  // namespace

// Does nothing unless the option is set. The random values are drawn from one stream, in table
// order, so an extra draw in the middle shifts the values of what follows.
void generaPersonaleDocumenti(Contesto& c) {
  if (!c.opzioni.personaleDocumenti) return;
  Casuale x = c.flusso(250);
  const int anno = c.opzioni.annoScolastico;
  // New codes take the width of the first existing one, or four digits when there are no employees
  // yet.
  const int larghezza = c.dipendenti.isEmpty() ? 4 : int(c.dipendenti.first().size());
  // With a school year of 2005, giorno(1, 6, 30) is 30 June 2006.
  const auto giorno = [anno](int a, int m, int g) { return QDate(anno + a, m, g); };
  int servizi = 0;
  int assenze = 0;
  for (const Caso_Documenti& k : casi()) {
    // With 120 employees and width 4 this gives "0121". It relies on the append further down,
    // without which two cases would share a code.
    const QString id = QStringLiteral("%1").arg(c.dipendenti.size() + 1, larghezza, 10, QLatin1Char('0'));
    // Only the birth date, municipalities, address and telephone of the drawn person are used.
    // Name and sex come from the case, which is why the tax code is computed again below.
    const Persona p = nuovaPersona(x, QDate(anno - 60, 1, 1), QDate(anno - 28, 12, 31));
    const QString cognome = testoDocumento(k.cognome);
    const QString nome = testoDocumento(k.nome);
    const QChar sesso = QLatin1Char(k.sesso);
    const bool docente = k.docAta == 'D';
    // The outsider test comes first, so last() is not reached for them. An employee with a
    // temporary service followed by an "R01" one counts as permanent, although the earlier service
    // row keeps its own temporary values.
    const bool diRuolo = !k.estraneo && qstrcmp(k.servizi.last().nomina, "R01") == 0;
    const Dipendente d{id, docente, k.estraneo, diRuolo, sesso, p.nascita};

    const QString banca = QStringLiteral("03069");
    const QString agenzia = QStringLiteral("%1").arg(x.intero(3000, 39999), 5, 10, QLatin1Char('0'));
    const QString conto = QStringLiteral("0000%1").arg(x.intero(10000000, 99999999));
    // One letter, 5 digits of bank, 5 of branch and 12 of account make the 23 characters of an
    // Italian BBAN. The padding above keeps these widths, and the check digits are computed over
    // the whole string.
    const QString bban = QLatin1Char(char('A' + x.intero(0, 25))) + banca + agenzia + conto;
    const QString contratto = k.estraneo ? QStringLiteral("03")
                              : diRuolo  ? QStringLiteral("01")
                                         : QStringLiteral("02");
    QList<Campo> riga = {
        {"fs_dip_id", id},
        {"fs_dip_npsf_dpt",
         k.estraneo ? QVariant() : QVariant(QString::number(x.intero(10000000, 99999999)))},
        {"fs_dip_cogn", cognome},
        {"fs_dip_nome", nome},
        {"fs_dip_sex", QString(sesso)},
        {"fd_dip_dnasc", p.nascita},
        {"fs_dip_cnasc_id", p.comuneNascita->id},
        {"fs_dip_cod_fisc",
         codiceFiscale(cognome, nome, p.nascita, sesso, QString::fromLatin1(p.comuneNascita->catastale))},
        {"fs_dip_st_civ", k.statoCivile ? QVariant(testoDocumento(k.statoCivile)) : QVariant()},
        {"fs_dip_doc_ata", QString(QLatin1Char(k.docAta))},
        {"fs_dip_estr_amm", k.estraneo ? "S" : "N"},
        {"fs_dip_sosp", k.sospeso ? "1" : "0"},
        {"fs_dip_res_via", p.indirizzo},
        {"fs_dip_res_comune", p.comuneResidenza->id},
        {"fs_dip_res_cap", p.comuneResidenza->cap},
        {"fs_dip_res_fraz", QStringLiteral("0000")},
        {"fs_dip_res_tel", p.telefono},
        {"fs_dip_email", QString(nome.left(1) + QLatin1Char('.') + cognome.section(QLatin1Char(' '), 0, 0))
                                 .toLower()
                                 .remove(QLatin1Char('{')) +
                             QStringLiteral("@scuola.it")},
        {"fs_dip_cod_st", QStringLiteral("%1").arg(1000 + c.dipendenti.size() + 1, 10, 10, QLatin1Char('0'))},
        {"fs_dip_sosp_retr", k.sospeso ? "1" : "0"},
        {"fs_dip_cod_liq", k.estraneo ? QStringLiteral("05")
                           : docente  ? QStringLiteral("01")
                                      : QStringLiteral("02")},
        {"fs_dip_com_fis", QString::fromLatin1(p.comuneResidenza->id)},
        {"fs_dip_mod_pag", "1"},
        {"fs_dip_banca", banca},
        {"fs_dip_age_cod_id", agenzia},
        {"fs_dip_num_c_c", conto},
        {"fs_dip_ib_copa", "IT"},
        {"fs_dip_ib_c1", k.ibanSenzaControllo ? QVariant() : QVariant(cifreControlloIban(bban))},
        {"fs_dip_ib_c2", bban.left(1)},
        {"fs_dip_uff_liq_id", k.estraneo ? QStringLiteral("SCUOLA") : QStringLiteral("RTS054")},
        {"fs_dip_cod_inps",
         k.estraneo ? QVariant() : QVariant(QStringLiteral("5%1").arg(x.intero(100000000, 999999999)))},
        {"fs_dip_cod_contr", contratto},
        {"fs_dip_tipo_contr", k.estraneo ? QStringLiteral("99") : contratto},
        {"fs_dip_qual_assic", k.estraneo ? QVariant() : QVariant(docente ? "2" : "1")},
        {"fs_dip_usl", QStringLiteral("000")}};
    c.inserisci("tb_cnl_dip", riga);
    // Must follow the row above, which still reads the old length, and precede the next case,
    // which needs the new one.
    c.dipendenti << id;
    c.personale << d;

    // Numbering restarts for each employee, so the first service is "000001".
    int n = 0;
    for (const Periodo_Documenti& s : k.servizi) {
      const QDate inizio = giorno(s.daAnno, s.daMese, s.daGiorno);
      // Judged for this service alone, unlike diRuolo, which looks at the last one.
      const bool ruolo = qstrcmp(s.nomina, "R01") == 0;
      // Level "K6" selects class "A022" and 18 hours for a teacher, other levels "EEEE" and 24;
      // non-teachers get 36 hours and Null in the teaching columns.
      c.inserisci("tb_per_scol",
                  {{"fs_scol_dip_id", id},
                   {"fs_scol_prog", QStringLiteral("%1").arg(++n, 6, 10, QLatin1Char('0'))},
                   {"fs_scol_anno1", QString::number(anno + s.anno1)},
                   {"fs_scol_anno2", QString::number(anno + s.anno1 + 1)},
                   {"fd_scol_ini", inizio},
                   {"fd_scol_end", s.aMese == 0 ? QVariant() : QVariant(giorno(s.aAnno, s.aMese, s.aGiorno))},
                   {"fd_scol_dec_eco", inizio},
                   {"fs_scol_sc_serv", testoDocumento(s.scuola)},
                   {"fs_scol_doc_ata", docente ? "0" : "1"},
                   {"fs_scol_cat", testoDocumento(s.nomina)},
                   {"fs_scol_autn", ruolo ? "USR" : "DS"},
                   {"fs_scol_tpserv", docente ? QVariant("01") : QVariant()},
                   {"fs_scol_tpatt", docente ? QVariant("01") : QVariant()},
                   {"fs_scol_tposto", docente ? "CO" : "OD"},
                   {"fs_scol_clcon",
                    docente ? QVariant(qstrcmp(s.livello, "K6") == 0 ? "A022" : "EEEE") : QVariant()},
                   {"fs_scol_mans", docente ? QVariant() : QVariant("CS")},
                   {"fs_scol_liv", testoDocumento(s.livello)},
                   {"fs_scol_pag", "00001"},
                   {"fs_scol_sit_prev", ruolo ? "01" : "02"},
                   {"fn_scol_ore_cont", docente ? (qstrcmp(s.livello, "K6") == 0 ? 18 : 24) : 36},
                   {"fs_scol_catted", "1"},
                   {"fs_scol_prot_cont", QString::number(x.intero(100, 9999))},
                   {"fd_scol_dt_prot", inizio.addDays(-x.intero(1, 15))},
                   {"fi_scol_n_cont", x.intero(1, 999)},
                   {"fn_scol_stip_l", s.stipendio > 0 ? QVariant(s.stipendio) : QVariant()},
                   {"fn_scol_iis_l", s.iis > 0 ? QVariant(s.iis) : QVariant()},
                   {"fs_scol_pensione", "0"}});
    }
    // The counter was raised once per inserted row, so it now equals this employee's number of
    // services.
    servizi += n;

    for (const Assenza& a : k.assenze) {
      const QDate inizio = giorno(a.daAnno, a.daMese, a.daGiorno);
      // A percentage below 100 gives the absence a decree number and sets fi_assdip_inv_rag to 1;
      // at 100 the number stays Null and the flag 0.
      const bool ridotta = a.percentuale < 100;
      c.inserisci("tb_per_assdip", {{"fs_assdip_dip_id", id},
                                    {"fd_assdip_dt_ini", inizio},
                                    {"fd_assdip_dt_end", giorno(a.aAnno, a.aMese, a.aGiorno)},
                                    {"fs_assdip_assen", testoDocumento(a.tipo)},
                                    {"fi_assdip_gg1", a.giorni},
                                    {"fn_assdip_perc1", a.percentuale},
                                    {"fi_assdip_dec_num", ridotta ? QVariant(x.intero(1, 999)) : QVariant()},
                                    {"fs_assdip_prot", QString::number(x.intero(1000, 9999))},
                                    {"fd_assdip_prot_dt", inizio},
                                    {"fd_assdip_dt_rich", inizio.addDays(-x.intero(2, 20))},
                                    {"fi_assdip_inv_rag", ridotta ? 1 : 0},
                                    {"fi_assdip_comp_acc", 0}});
      ++assenze;
    }
  }
  // Added to the totals rather than assigned, so counts from other areas survive. The present
  // table contributes 6 employees, 9 services and 7 absences.
  c.riepilogo.dipendenti += int(casi().size());
  c.riepilogo.servizi += servizi;
  c.riepilogo.assenze += assenze;
}

}  // namespace voved::demo
