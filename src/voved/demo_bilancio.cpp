/*
 * Fills the accounting tables of the demo: projects, chart of accounts, suppliers, commitments and
 * assessments with their orders, and the links from withholdings to accounts. Most rows start as
 * literal tables of small structs holding year offsets and "mm-dd" texts, which the insert loops
 * turn into real years and dates counted from c.opzioni.annoScolastico. generaBilancio writes the
 * projects, then runs generaContabilita, whose rows name them by letter and number, and then
 * generaVariazioni. generaCollegamentiRitenute is a separate entry point with its own random
 * stream, and it also updates rows of tb_per_tnom, which must be there for the update to have an
 * effect.
 */
#include "voved/demo_aree.h"

#include "platform/db/connessione.h"

#include <utility>
#include <vector>

namespace voved::demo {

namespace {

// Keeps the difference between no value and an empty text: nullptr becomes a Null column, "" an
// empty string. The literals hold accented letters, hence the conversion from UTF-8.
QVariant testoBilancio(const char* t) {
  return t != nullptr ? QVariant(QString::fromUtf8(t)) : QVariant();
}

// "mm-dd" of the year `anno`, Null for an empty text.
QVariant giorno(int anno, const QString& mmgg) {
  // With 2024 and "02-05" the result is 5 February 2024. The text must be a day that exists in the
  // year it is joined to, otherwise the variant holds an invalid date.
  if (mmgg.isEmpty()) return {};
  return QDate::fromString(QString::number(anno) + QLatin1Char('-') + mmgg, Qt::ISODate);
}

// An account of the chart: aggregate, item, sub-item (an aggregate alone has item 0, an item alone
// sub-item 0).
struct Conto {
  // The three numbers form a path, so a sub-item such as 2/1/5 relies on the rows 2/1/0 and 2/0/0
  // for the levels above it.
  int aggr, voce, svoce;
  const char* descrizione;
};

// A project or activity row of a commitment or order: its letter and number, the account, the amount.
struct Riga {
  // Together with progetto this names a row of tb_cnt_prgatt in the same school: {"P", 4, ...} is
  // the row with letter P and number 4. A new pair needs its project row as well.
  const char* lettera;
  int progetto;
  int aggr, voce, svoce;
  double importo;
  const char* nota;
};

// A payment order, owned by the commitment it pays and filled by position. Its own rows say which
// accounts it draws on, and these need not be among the rows of the commitment.
struct Ordine {
  // Runs through the orders of one school and year and does not restart for each commitment: the
  // institute's commitment 2 owns orders 2, 3 and 4.
  int numero;
  // Takes the year of the commitment, so an order cannot fall in the year after it.
  QString data;  // "mm-dd"
  const char* descrizione;
  double importo;
  const char* modo;
  // One of the codes inserted into tb_cnt_tpfin: AL, ST, SN or RE.
  const char* finanziamento;  // nullptr: Null
  bool banca;                 // the payee's bank coordinates, or all Null
  const char* nota;           // nullptr: Null
  const char* organo;         // nullptr: Null
  const char* stato;
  std::vector<Riga> righe;
};

// A commitment with its account rows and its orders. The literals below are filled by position, so
// a field added in the middle shifts the values after it in each of them.
struct Impegno {
  // Selects from the local array scuole in generaContabilita, not from c.scuole, where the second
  // seat is at position 4.
  int scuola;  // index in the schools: 0 the institute, 1 the second seat
  int annoDopo;  // 0 the demo's year, -1 the year before
  int numero;
  // Added to the commitment's own year. With a demo year of 2024, an offset of -1 stores year 2024
  // with competence 2023, and it also moves the date of the act back a year.
  int competenzaDopo;  // the competence year against the year: 0, or -1 for a residue
  QString data;
  const char* descrizione;
  const char* creditore;
  const char* atto;  // number of the act, nullptr: Null
  QString dataAtto;  // empty: Null
  const char* organo;     // nullptr: Null
  // Kept equal to the sum of righe wherever there are rows: 500.50 and 300.00 make the 800.50 of
  // commitment 2. Nothing checks this, so the literals must be changed together.
  double importo;
  const char* stato;
  const char* automatico;
  std::vector<Riga> righe;
  std::vector<Ordine> ordini;
  // Signed, and written to a table of its own while importo stays as it was: residue 31 has
  // 2000.00 and -150.00, which leaves the 1850.00 its order pays.
  double variazione;  // residue variation, 0 for none
};

// A collection order. It has no account rows, because the account stands on the assessment that
// owns it.
struct Reversale {
  int numero;
  QString data;
  const char* descrizione;
  double importo;
  const char* modo;
  const char* finanziamento;
  const char* organo;
  const char* stato;
};

// The income counterpart of Impegno, also filled by position. It carries exactly one account in
// its own fields where a commitment has a list of rows, so no separate row table is written for
// it.
struct Accertamento {
  int scuola;
  int annoDopo;
  int numero;
  int competenzaDopo;
  QString data;
  const char* descrizione;
  const char* debitore;
  const char* atto;
  QString dataAtto;
  const char* organo;
  double importo;
  int aggr, voce, svoce;
  const char* annullato;
  const char* automatico;
  std::vector<Reversale> reversali;
  double variazione;
};

// The spending side. The accounts used by the commitments and orders below are listed here
// together with their parent levels; an account added there needs its rows here too.
const Conto kSpese[] = {
    {1, 0, 0, "Spese di personale"},
    {1, 1, 0, "Compensi accessori a carico del fondo d'istituto"},
    {1, 1, 1, "Compensi accessori docenti"},
    {1, 2, 0, "Altri compensi per il personale"},
    {2, 0, 0, "Acquisto di beni di consumo"},
    {2, 1, 0, "Carta, cancelleria e stampati"},
    {2, 1, 1, "Carta"},
    {2, 1, 5, "Cancelleria"},
    {2, 3, 0, "Materiali e accessori"},
    {2, 3, 8, "Materiale tecnico-specialistico"},
    {3, 0, 0, "Acquisto di servizi ed utilizzo di beni di terzi"},
    {3, 2, 0, "Formazione e aggiornamento"},
    {3, 6, 0, "Manutenzione ordinaria"},
    {3, 6, 12, "Manutenzione ordinaria di impianti"},
    {3, 12, 0, "Visite, viaggi e programmi di studio all'estero"},
    {6, 0, 0, "Beni d'investimento"},
    {6, 3, 0, "Hardware"},
    {6, 3, 9, "Personal computer"},
};

// The income side, numbered independently of the spending side: 2/1/0 is the ordinary endowment
// here and paper and stationery there. Only the "U" or "E" in fs_pcon_eu tells the two apart in
// the table.
const Conto kEntrate[] = {
    {1, 0, 0, "Avanzo di amministrazione"},
    {2, 0, 0, "Finanziamenti dallo Stato"},
    {2, 1, 0, "Dotazione ordinaria"},
    {2, 2, 0, "Dotazione perequativa"},
    {3, 0, 0, "Finanziamenti dalla Regione"},
    {3, 1, 0, "Dotazione ordinaria regionale"},
    {4, 0, 0, "Finanziamenti da Enti locali o da altre istituzioni pubbliche"},
    {4, 5, 0, "Comune vincolati"},
    {5, 0, 0, "Contributi da privati"},
    {5, 2, 0, "Contributi per visite, viaggi e programmi di studio all'estero"},
    {5, 2, 3, "Contributi delle famiglie per le uscite didattiche"},
    {5, 4, 0, "Contributi per copertura assicurativa degli alunni"},
};

}  // namespace


namespace {

// Declared ahead because generaBilancio calls it before its body appears. The unnamed namespace
// blocks of one source file are the same namespace, so this and the later definition match.
void generaContabilita(Contesto& c);

}  // namespace

void generaBilancio(Contesto& c) {
  // The institute's projects and activities; a few have ended, the reserve fund and the funds to
  // be planned have no end.
  struct Voce {
    const char* aggregato;
    int id;
    const char* denominazione;
    const char* descrizione;
    const char* fine;  // "mm-dd" of the end date, nullptr for none
    // With a demo year of 2024, "06-30" and 1 give 30 June 2025, while "08-31" and -1 give 31
    // August 2023, a project that had ended before the year began.
    int anniDopo;      // the end's year after the first calendar year of the school year
  };
  static const Voce voci[] = {
      {"A", 1, "Funzionamento generale e decoro della Scuola", "Attività di funzionamento", nullptr, 0},
      {"A", 2, "Funzionamento amministrativo", "Attività amministrativa", nullptr, 0},
      {"A", 3, "Didattica", "Attività didattica", nullptr, 0},
      {"A", 5, "Visite, viaggi e programmi di studio all'estero", "Uscite didattiche", nullptr, 0},
      {"P", 1, "Progetto Lettura", "POF - Biblioteca e promozione della lettura", "06-30", 0},
      {"P", 2, "Sport di Classe", "PFE - Educazione fisica nella primaria", "06-30", 1},
      {"P", 3, "PON Competenze di base", "PFE - Fondi strutturali europei", "08-31", -1},
      {"P", 4, "Piano Nazionale Scuola Digitale", "PSD - Ambienti di apprendimento", "12-31", 0},
      {"P", 5, "Educazione alla legalità", "POF - Cittadinanza attiva", nullptr, 0},
      {"R", 98, "Fondo di riserva", "Fondo di riserva", nullptr, 0},
      {"Z", 101, "Disponibilità da programmare", "Disponibilità finanziaria da programmare", nullptr, 0},
  };
  const int anno = c.opzioni.annoScolastico;
  for (const Voce& v : voci) {
    // Stays Null when there is no end date, which is how an open-ended project is stored.
    QVariant fine;
    if (v.fine != nullptr)
      fine = QDate::fromString(QString::number(anno + v.anniDopo) + QLatin1Char('-') + QLatin1String(v.fine),
                               Qt::ISODate);
    c.inserisci("tb_cnt_prgatt", {{"fs_prgatt_sc", c.scuole.value(0)},
                                  {"fs_prgatt_aggr_id", v.aggregato},
                                  {"fi_prgatt_id", v.id},
                                  {"fs_prgatt_den", v.denominazione},
                                  {"fs_prgatt_desc", v.descrizione},
                                  {"fd_prgatt_end", fine}});
  }
  // Called after the loop because its account rows refer to the projects just inserted.
  generaContabilita(c);
  generaVariazioni(c);
}

namespace {

// The budget of the institute and of its second seat over the demo's year and the year before: the
// chart of accounts of both sides, creditors and debtors, payment and collection modes, financing
// types, commitments with their account rows and payment orders, assessments with their collection
// orders, residue variations. The cases the control prints show are written out; a few ordinary
// commitments and assessments drawn from the area's own stream fill the year.
void generaContabilita(Contesto& c) {
  // The drawn commitments and the drawn assessments share this stream, in that order, so one more
  // draw for the former changes the latter too.
  Casuale x = c.flusso(60);
  const int anno = c.opzioni.annoScolastico;
  // The institute and the seat that the demo's work area selects.
  const QString scuole[] = {c.scuole.value(0), c.scuole.value(4)};

  // The full chart is repeated for both schools and both years: 18 spending and 12 income
  // accounts, four times over, make 120 rows. The earlier year is needed by its own commitments
  // and by the residues, whose competence is that year.
  for (const QString& scuola : scuole)
    for (const int a : {anno - 1, anno}) {
      for (const Conto& k : kSpese)
        c.inserisci("tb_cnt_pcon", {{"fs_pcon_anno", QString::number(a)},
                                    {"fs_pcon_sc", scuola},
                                    {"fs_pcon_eu", "U"},
                                    {"fi_pcon_aggr", k.aggr},
                                    {"fi_pcon_voce", k.voce},
                                    {"fi_pcon_svoce", k.svoce},
                                    {"fs_pcon_desc", testoBilancio(k.descrizione)}});
      for (const Conto& k : kEntrate)
        c.inserisci("tb_cnt_pcon", {{"fs_pcon_anno", QString::number(a)},
                                    {"fs_pcon_sc", scuola},
                                    {"fs_pcon_eu", "E"},
                                    {"fi_pcon_aggr", k.aggr},
                                    {"fi_pcon_voce", k.voce},
                                    {"fi_pcon_svoce", k.svoce},
                                    {"fs_pcon_desc", testoBilancio(k.descrizione)}});
    }

  // The seat of the work area's own activity and project; the project's description begins in small letters.
  c.inserisci("tb_cnt_prgatt", {{"fs_prgatt_sc", scuole[1]},
                                {"fs_prgatt_aggr_id", "A"},
                                {"fi_prgatt_id", 1},
                                {"fs_prgatt_den", "Funzionamento del plesso"},
                                {"fs_prgatt_desc", "Attività di funzionamento del plesso"}});
  // Shares letter and number with a project of the institute; the school code keeps them apart.
  // Commitment 2 of the seat refers to this one.
  c.inserisci("tb_cnt_prgatt", {{"fs_prgatt_sc", scuole[1]},
                                {"fs_prgatt_aggr_id", "P"},
                                {"fi_prgatt_id", 1},
                                {"fs_prgatt_den", "Laboratorio teatrale"},
                                {"fs_prgatt_desc", "pof - teatro a scuola"}});

  // Creditors ("C") and debtors ("D"); 000010 is both, with two names.
  const struct {
    // The number alone does not pick a row, since it can occur once per type. Commitment 9 means
    // 000010 as creditor, and assessment 5 means the same number as debtor.
    const char* id;
    const char* tipo;
    const char* nome;
    // When nullptr, the insert below leaves the postcode and the city Null as well, so an address
    // is either complete or absent.
    const char* indirizzo;
  } fornitori[] = {
      {"000001", "C", "CARTOLERIA UMBRA S.R.L.", "VIA DELLA PESCARA 20"},
      {"000002", "C", "INFORMATICA CENTRO ITALIA S.P.A.", "VIA CORCIANESE 112"},
      {"000003", "C", "IDRAULICA PERUGINA DI ROSSI MARIO", "STRADA TIBERINA NORD 31"},
      {"000004", "C", "AGENZIA VIAGGI TRASIMENO", "PIAZZA MATTEOTTI 5"},
      {"000005", "C", "FORMAZIONE DOCENTI SOC. COOP.", "VIA CAMPO DI MARTE 9"},
      {"000010", "C", "COMUNE DI PERUGIA - SERVIZIO ECONOMATO", "CORSO VANNUCCI 19"},
      {"000010", "D", "COMUNE DI PERUGIA - TESORERIA", "CORSO VANNUCCI 19"},
      {"000011", "D", "MINISTERO DELL'ISTRUZIONE E DEL MERITO", "VIALE TRASTEVERE 76/A"},
      {"000012", "D", "REGIONE UMBRIA", "CORSO VANNUCCI 96"},
      {"000013", "D", "FAMIGLIE DEGLI ALUNNI", nullptr},
  };
  for (const auto& f : fornitori)
    c.inserisci("tb_mag_fornit",
                {{"fs_fornit_id", f.id},
                 {"fs_fornit_tipo", f.tipo},
                 {"fs_fornit_ragsoc", f.nome},
                 {"fs_fornit_indi", testoBilancio(f.indirizzo)},
                 {"fs_fornit_cap", f.indirizzo != nullptr ? QVariant("06121") : QVariant()},
                 {"fs_fornit_citta_id", f.indirizzo != nullptr ? QVariant("0001") : QVariant()}});

  // Payment ("C") and collection ("D") modes of both schools, and the financing types.
  const struct {
    // Part of the key: the codes start again from 0001 for each type, so "0002" is a postal
    // transfer for payments and a deposit on a postal account for collections.
    const char* tipo;
    const char* codice;
    const char* descrizione;
  } modi[] = {
      {"C", "0001", "Bonifico bancario"},   {"C", "0002", "Bonifico postale"},
      {"C", "0003", "Contanti"},            {"C", "0004", "Assegno circolare"},
      {"C", "0005", "Modello F24"},         {"D", "0001", "Versamento su c/c bancario"},
      {"D", "0002", "Versamento su c/c postale"}, {"D", "0003", "Contanti"},
  };
  for (const QString& scuola : scuole)
    for (const auto& m : modi)
      c.inserisci("tb_fin_pag", {{"fs_pag_sc", scuola},
                                 {"fs_pag_pagris", m.tipo},
                                 {"fs_pag_Cod", m.codice},
                                 {"fs_pag_desc", m.descrizione}});
  for (const auto& [id, descrizione] : {std::pair{"AL", "Altri finanziamenti"},
                                        std::pair{"ST", "Stato con vincolo di destinazione"},
                                        std::pair{"SN", "Stato senza vincolo di destinazione"},
                                        std::pair{"RE", "Regione"}})
    c.inserisci("tb_cnt_tpfin", {{"fs_tpfin_id", id}, {"fs_tpfin_desc", descrizione}});

  // Read the first four numbers as school, year offset, number and competence offset: {0, 0, 31,
  // -1} is the institute's commitment 31 of the demo's year with the competence of the year
  // before. Keep numbers from 40 to 51 free for the institute in the demo's year, because the loop
  // further down uses them.
  std::vector<Impegno> impegni = {
      {0, 0, 1, 0, "02-05", "Acquisto carta per fotocopie", "000001", "12", "02-01", "0003", 1200.00, "0", "0",
       {{"A", 1, 2, 1, 1, 1200.00, "Carta A4 per gli uffici"}},
       {{1, "03-01", "Saldo fattura carta", 1200.00, "1", "SN", true, "Fattura n. 15/2024", "0003", "0",
         {{"A", 1, 2, 1, 1, 1200.00, nullptr}}}},
       0},
      // Two account rows, three orders: the first pays both rows.
      {0, 0, 2, 0, "02-12", "Toner e cancelleria per gli uffici", "000001", "13", "02-10", "0003", 800.50, "0",
       "0",
       {{"A", 2, 2, 1, 5, 500.50, "Toner"}, {"A", 1, 2, 1, 5, 300.00, nullptr}},
       {{2, "03-15", "Primo acconto toner e cancelleria", 300.50, "2", "ST", true, nullptr, "0003", "0",
         {{"A", 2, 2, 1, 5, 200.50, "Quota toner"}, {"A", 1, 2, 1, 5, 100.00, nullptr}}},
        {3, "04-10", "Secondo acconto toner", 300.00, "3", nullptr, false, "Ritirato allo sportello", nullptr, "0",
         {{"A", 2, 2, 1, 5, 300.00, nullptr}}},
        {4, "05-20", "Saldo cancelleria", 200.00, "4", "AL", true, "Assegno n. 1234567", "0002", "0",
         {{"A", 1, 2, 1, 5, 200.00, nullptr}}}},
       0},
      // Three rows on different projects and sub-accounts; an act without its date. One order pays an
      // account the commitment has no row for.
      {0, 0, 3, 0, "03-04", "Contratto di manutenzione degli impianti", "000003", "21", nullptr, "0002", 1000.00,
       "0", "0",
       {{"A", 1, 3, 6, 12, 400.00, nullptr}, {"P", 4, 3, 6, 0, 300.00, "Aule digitali"},
        {"A", 3, 2, 3, 8, 300.00, nullptr}},
       {{5, "04-02", "Manutenzione impianti primo semestre", 400.00, "1", "SN", true, nullptr, "0002", "0",
         {{"A", 1, 3, 6, 12, 400.00, nullptr}}},
        {6, "04-03", "Intervento straordinario", 150.00, "5", "AL", true, "Versamento con F24", "0002", "0",
         {{"A", 2, 3, 6, 12, 150.00, "Imputato all'attività amministrativa"}}}},
       0},
      // Automatic, without orders; an act without its deliberating body.
      {0, 0, 4, 0, "03-18", "Corso di formazione sulla sicurezza", "000005", "22", "03-15", nullptr, 650.00, "0",
       "1", {{"P", 1, 3, 2, 0, 650.00, nullptr}}, {}, 0},
      {0, 0, 5, 0, "03-20", "Impegno annullato per errore di imputazione", "000001", nullptr, nullptr, nullptr,
       99.00, "1", "0", {{"A", 1, 2, 1, 1, 99.00, nullptr}}, {}, 0},
      // No account row at all.
      {0, 0, 6, 0, "04-08", "Impegno in attesa di ripartizione", "000002", nullptr, nullptr, nullptr, 500.00, "0",
       "0", {}, {}, 0},
      {0, 0, 7, 0, "04-22", "Acquisto personal computer per il laboratorio", "000002", "30", "04-20", "0001",
       4800.00, "0", "0", {{"P", 4, 6, 3, 9, 4800.00, "Laboratorio di informatica"}},
       {{7, "06-05", "Primo acconto personal computer", 2400.00, "1", "ST", false, nullptr, "0001", "0",
         {{"P", 4, 6, 3, 9, 2400.00, nullptr}}},
        {8, "09-16", "Saldo personal computer", 2400.00, "1", "RE", true, "Bonifico su conto dedicato", "0001", "0",
         {{"P", 4, 6, 3, 9, 2400.00, nullptr}}}},
       0},
      {0, 0, 8, 0, "05-06", "Uscita didattica ad Assisi", "000004", "31", "05-02", "0003", 1350.00, "0", "1",
       {{"A", 5, 3, 12, 0, 1350.00, nullptr}},
       {{9, "05-30", "Pullman per Assisi", 1350.00, "1", nullptr, true, nullptr, "0003", "0",
         {{"A", 5, 3, 12, 0, 1350.00, nullptr}}}},
       0},
      {0, 0, 9, 0, "06-11", "Rimborso spese di trasporto al Comune", "000010", "32", "06-10", "0003", 220.00, "0",
       "0", {{"A", 2, 3, 6, 0, 220.00, nullptr}},
       {{10, "07-01", "Rimborso trasporto", 220.00, "3", nullptr, false, "Quietanza del tesoriere", "0003", "1",
         {{"A", 2, 3, 6, 0, 220.00, nullptr}}}},
       0},
      // Residues: one lowered, one raised by its variation.
      {0, 0, 31, -1, "01-10", "Residuo fornitura arredi", "000002", "40", "12-01", "0001", 2000.00, "0", "0",
       {{"A", 1, 6, 3, 9, 2000.00, nullptr}},
       {{11, "02-20", "Saldo fornitura arredi", 1850.00, "1", "SN", true, nullptr, "0001", "0",
         {{"A", 1, 6, 3, 9, 1850.00, nullptr}}}},
       -150.00},
      {0, 0, 32, -1, "01-10", "Residuo compensi esperti esterni", "000005", "41", "11-15", "0001", 900.00, "0",
       "0", {{"P", 2, 3, 2, 0, 900.00, nullptr}}, {}, 100.00},
      // The year before.
      {0, -1, 1, 0, "02-07", "Cancelleria per le segreterie", "000001", "10", "02-01", "0003", 450.00, "0", "0",
       {{"A", 1, 2, 1, 5, 450.00, nullptr}},
       {{1, "03-03", "Saldo cancelleria", 450.00, "1", "SN", true, nullptr, "0003", "0",
         {{"A", 1, 2, 1, 5, 450.00, nullptr}}}},
       0},
      {0, -1, 2, 0, "03-09", "Abbonamento a riviste didattiche", "000001", "11", "03-01", "0003", 120.00, "0", "0",
       {{"A", 3, 2, 3, 8, 120.00, nullptr}}, {}, 0},
      // The seat of the work area: its number 1 has the number and date of the institute's.
      {1, 0, 1, 0, "02-05", "Acquisto carta per il plesso", "000001", "3", "02-01", "0003", 300.00, "0", "0",
       {{"A", 1, 2, 1, 1, 300.00, nullptr}},
       {{1, "03-01", "Carta per il plesso", 300.00, "2", "SN", true, nullptr, "0003", "0",
         {{"A", 1, 2, 1, 1, 300.00, nullptr}}}},
       0},
      {1, 0, 2, 0, "03-12", "Materiale per il laboratorio teatrale", "000001", "4", "03-10", "0003", 180.00, "0",
       "0", {{"P", 1, 2, 3, 8, 180.00, nullptr}}, {}, 0},
  };

  // Ordinary commitments of the institute, each paid by one order or not yet paid.
  const QList<const char*> creditori = {"000001", "000002", "000003", "000004", "000005"};
  // The amount is 0 here because it is drawn later and filled into a copy. The projects and
  // accounts named must exist, just as for the written commitments.
  const QList<Riga> conti = {{"A", 1, 2, 1, 1, 0, nullptr}, {"A", 2, 2, 1, 5, 0, nullptr},
                             {"A", 3, 2, 3, 8, 0, nullptr}, {"P", 4, 6, 3, 9, 0, nullptr},
                             {"A", 1, 3, 6, 0, 0, nullptr}};
  // The loop below picks an entry with a draw from 0 to 5, so a change in the length of this list
  // needs a change in that range.
  static const char* const oggetti[] = {"Materiale di facile consumo", "Piccole riparazioni",
                                        "Materiale per le pulizie",   "Libri per la biblioteca",
                                        "Noleggio fotocopiatrice",    "Materiale per il laboratorio"};
  // Begins above the highest order number written by hand for the institute's year, which is 11,
  // so the two sets do not collide.
  int mandato = 20;
  // Twelve commitments, numbers 40 to 51, clear of the written ones, which end at 32.
  for (int n = 40; n < 52; ++n) {
    const QDate data = x.data(QDate(anno, 1, 15), QDate(anno, 11, 30));
    // Drawn in whole cents and then divided, which gives two decimals at most: 2000 to 150000
    // become 20.00 to 1500.00.
    const double importo = x.intero(2000, 150000) / 100.0;
    // A copy, so that setting the amount leaves the shared list as it is.
    Riga conto = x.scegli(conti);
    conto.importo = importo;
    // The date goes back to "mm-dd" text because the insert loop expects it so, and giorno joins
    // it to the same year again. In Qt formats "MM" is the month while "mm" would be minutes. The
    // three draws inside the braces run from left to right.
    Impegno i{0, 0, n, 0, data.toString(QStringLiteral("MM-dd")), oggetti[x.intero(0, 5)], x.scegli(creditori),
              nullptr, {}, nullptr, importo, "0", x.probabilita(0.3) ? "1" : "0", {conto}, {}, 0};
    // About seven in ten are paid, in full and on the day of the commitment, with the same account
    // row, so the amounts agree. The counter moves only when an order is made, which keeps the
    // order numbers without gaps.
    if (x.probabilita(0.7))
      i.ordini.push_back({mandato++, i.data, "Pagamento fattura", importo, "1", "SN", true, nullptr, nullptr, "0",
                          {conto}});
    impegni.push_back(std::move(i));
  }

  // Writes a commitment from the outside in: its own row, the account rows, the variation if there
  // is one, then the orders with their rows. School, year, number, counter and competence are
  // repeated in the child rows, since they tie those rows to the commitment.
  for (const Impegno& i : impegni) {
    const QString scuola = scuole[i.scuola];
    // The financial year of the commitment, also used for its orders. With 2024 as the demo's
    // year, an offset of -1 gives 2023.
    const int a = anno + i.annoDopo;
    const QString esercizio = QString::number(a);
    const QString competenza = QString::number(a + i.competenzaDopo);
    // The act of a residue is dated in the year before the commitment: in 2024, residue 31 has its
    // own date on 10 January 2024 and its act on 1 December 2023.
    c.inserisci("tb_cnt_imp", {{"fs_imp_sc", scuola},
                               {"fs_imp_anno", esercizio},
                               {"fi_imp_num", i.numero},
                               {"fi_imp_prgcnt", 1},
                               {"fs_imp_annoc", competenza},
                               {"fd_imp_data", giorno(a, i.data)},
                               {"fs_imp_desc", testoBilancio(i.descrizione)},
                               {"fs_imp_debcre", testoBilancio(i.creditore)},
                               {"fs_imp_del", testoBilancio(i.atto)},
                               {"fd_imp_del", giorno(i.competenzaDopo < 0 ? a - 1 : a, i.dataAtto)},
                               {"fs_imp_orgd", testoBilancio(i.organo)},
                               {"fdc_imp_imp", i.importo},
                               {"fs_imp_stato", i.stato},
                               {"fs_imp_impcont", i.automatico}});
    for (const Riga& r : i.righe)
      c.inserisci("tb_cnt_ipc", {{"fs_ipc_sc", scuola},
                                 {"fs_ipc_anno", esercizio},
                                 {"fi_ipc_num", i.numero},
                                 {"fi_ipc_prgcnt", 1},
                                 {"fs_ipc_annoc", competenza},
                                 {"fs_ipc_aggr_id", r.lettera},
                                 {"fi_ipc_prgatt_id", r.progetto},
                                 {"fi_ipc_aggr", r.aggr},
                                 {"fi_ipc_voce", r.voce},
                                 {"fi_ipc_svoce", r.svoce},
                                 {"fs_ipc_note", testoBilancio(r.nota)},
                                 {"fdc_ipc_imp", r.importo}});
    // Zero means that no row is written. The comparison with a double is exact here because the
    // values are literals and not results of a calculation.
    if (i.variazione != 0)
      c.inserisci("tb_cnt_varimp", {{"fs_varimp_sc", scuola},
                                    {"fs_varimp_anno", esercizio},
                                    {"fi_varimp_num", i.numero},
                                    {"fi_varimp_prgcnt", 1},
                                    {"fs_varimp_annoc", competenza},
                                    {"fdc_varimp_imp", i.variazione}});
    for (const Ordine& o : i.ordini) {
      // The act and its date come from the commitment, but the deliberating body is the order's
      // own. The account number is made from the order number and padded with zeros to 12 digits:
      // order 1 gives 100037, stored as 000000100037. Without banca the six coordinates are Null
      // together.
      c.inserisci("tb_cnt_ord_pag",
                  {{"fs_pag_sc", scuola},
                   {"fs_pag_anno", esercizio},
                   {"fi_pag_num", o.numero},
                   {"fi_pag_nimp", i.numero},
                   {"fi_pag_prgcnt", 1},
                   {"fs_pag_annoc", competenza},
                   {"fd_pag_Data", giorno(a, o.data)},
                   {"fs_pag_desc", testoBilancio(o.descrizione)},
                   {"fs_pag_del", testoBilancio(i.atto)},
                   {"fd_pag_del", giorno(i.competenzaDopo < 0 ? a - 1 : a, i.dataAtto)},
                   {"fs_pag_orgd_id", testoBilancio(o.organo)},
                   {"fdc_pag_imp", o.importo},
                   {"fs_pag_stato", o.stato},
                   {"fs_pag_mod", o.modo},
                   {"fs_pag_nota", testoBilancio(o.nota)},
                   {"fs_pag_TpFin", testoBilancio(o.finanziamento)},
                   {"fs_pag_prog_id", "001"},
                   {"fs_pag_paese", o.banca ? QVariant("IT") : QVariant()},
                   {"fs_pag_cin1", o.banca ? QVariant("60") : QVariant()},
                   {"fs_pag_cin2", o.banca ? QVariant("X") : QVariant()},
                   {"fs_pag_abi", o.banca ? QVariant("05428") : QVariant()},
                   {"fs_pag_cab", o.banca ? QVariant("11101") : QVariant()},
                   {"fs_pag_nccb", o.banca ? QVariant(QStringLiteral("%1").arg(100000 + o.numero * 37, 12, 10,
                                                                               QLatin1Char('0')))
                                           : QVariant()}});
      // These rows hang on the number of the order, not on that of the commitment, which is found
      // through fi_pag_nimp of the order.
      for (const Riga& r : o.righe)
        c.inserisci("tb_cnt_pcp", {{"fs_pcp_sc", scuola},
                                   {"fs_pcp_anno", esercizio},
                                   {"fi_pcp_num", o.numero},
                                   {"fi_pcp_prgcnt", 1},
                                   {"fs_pcp_aggr_id", r.lettera},
                                   {"fi_pcp_prgatt_id", r.progetto},
                                   {"fi_pcp_aggr", r.aggr},
                                   {"fi_pcp_voce", r.voce},
                                   {"fi_pcp_svoce", r.svoce},
                                   {"fs_pcp_note", testoBilancio(r.nota)},
                                   {"fdc_pcp_imp", r.importo}});
    }
  }

  // Laid out like the commitments, with the account after the amount. The collections may cover
  // the sum, as 3000, 3000 and 2500 do for the 8500 of the first, or be missing altogether.
  // Residue 21 is lowered by 200 from 1500, and its one collection takes the 1300 left.
  std::vector<Accertamento> accertamenti = {
      {0, 0, 1, 0, "01-20", "Dotazione ordinaria per il funzionamento", "000011", "5", "01-15", "0001", 8500.00,
       2, 1, 0, "0", "1",
       {{1, "02-15", "Prima rata dotazione ordinaria", 3000.00, "1", "SN", "0001", "0"},
        {2, "05-15", "Seconda rata dotazione ordinaria", 3000.00, "2", "SN", "0001", "0"},
        {3, "09-15", "Saldo dotazione ordinaria", 2500.00, "1", nullptr, nullptr, "0"}},
       0},
      {0, 0, 2, 0, "02-03", "Contributo regionale per il diritto allo studio", "000012", "6", nullptr, "0001",
       2000.00, 3, 1, 0, "0", "0",
       {{4, "04-18", "Contributo regionale", 2000.00, "1", "RE", "0001", "0"}}, 0},
      {0, 0, 3, 0, "03-01", "Contributi delle famiglie per l'uscita ad Assisi", "000013", nullptr, nullptr,
       nullptr, 1350.00, 5, 2, 3, "0", "1", {}, 0},
      {0, 0, 4, 0, "03-05", "Accertamento annullato", "000013", nullptr, nullptr, nullptr, 10.00, 5, 4, 0, "1", "0",
       {}, 0},
      {0, 0, 5, 0, "06-20", "Rimborso del Comune per il trasporto", "000010", "7", "06-18", "0002", 220.00, 4, 5,
       0, "0", "0", {{5, "07-10", "Rimborso trasporto", 220.00, "3", "AL", "0002", "0"}}, 0},
      {0, 0, 21, -1, "01-10", "Residuo saldo dotazione", "000011", "8", "11-20", "0001", 1500.00, 2, 1, 0, "0",
       "0", {{6, "03-20", "Saldo dotazione anno precedente", 1300.00, "1", "SN", "0001", "0"}}, -200.00},
      {0, 0, 22, -1, "01-10", "Residuo contributi assicurazione", "000013", "9", "10-05", "0001", 600.00, 5, 4, 0,
       "0", "0", {}, 50.00},
      {0, -1, 1, 0, "01-22", "Dotazione ordinaria dell'anno", "000011", "4", "01-15", "0001", 7000.00, 2, 1, 0,
       "0", "1", {{1, "03-10", "Dotazione ordinaria", 7000.00, "1", "SN", "0001", "0"}}, 0},
      {1, 0, 1, 0, "02-05", "Contributi delle famiglie del plesso", "000013", "2", "02-01", "0003", 400.00, 5, 2, 3,
       "0", "0", {{1, "03-05", "Contributi famiglie", 400.00, "2", nullptr, "0003", "0"}}, 0},
  };
  // Six assessments, numbers 40 to 45, above the written ones, which end at 22.
  for (int n = 40; n < 46; ++n) {
    const QDate data = x.data(QDate(anno, 1, 15), QDate(anno, 11, 30));
    // Whole cents again, here from 50.00 to 900.00.
    const double importo = x.intero(5000, 90000) / 100.0;
    Accertamento a{0, 0, n, 0, data.toString(QStringLiteral("MM-dd")), "Contributo volontario delle famiglie",
                   "000013", nullptr, {}, nullptr, importo, 5, 2, 0, "0", "0", {}, 0};
    // The collection takes the number of its assessment. That is unique because an assessment
    // drawn here has at most one collection and the written collections of that year stop at 6.
    if (x.probabilita(0.6))
      a.reversali.push_back({n, a.data, "Versamento contributo", importo, "2", nullptr, nullptr, "0"});
    accertamenti.push_back(std::move(a));
  }
  // Same scheme as for the commitments, without account rows: the assessment first, then its
  // variation, then its collections.
  for (const Accertamento& k : accertamenti) {
    const QString scuola = scuole[k.scuola];
    const int a = anno + k.annoDopo;
    const QString esercizio = QString::number(a);
    const QString competenza = QString::number(a + k.competenzaDopo);
    // The account is stored in the row itself. As with the commitments, a competence in the year
    // before moves the date of the act back a year, while the date of the assessment stays in the
    // financial year.
    c.inserisci("tb_cnt_acc", {{"fs_acc_sc", scuola},
                               {"fs_acc_anno", esercizio},
                               {"fi_acc_num", k.numero},
                               {"fi_acc_prgcnt", 1},
                               {"fs_acc_annoc", competenza},
                               {"fd_acc_data", giorno(a, k.data)},
                               {"fs_acc_desc", testoBilancio(k.descrizione)},
                               {"fs_acc_debcre", testoBilancio(k.debitore)},
                               {"fdc_acc_imp", k.importo},
                               {"fi_acc_aggr", k.aggr},
                               {"fi_acc_voce", k.voce},
                               {"fi_acc_svoce", k.svoce},
                               {"fs_acc_annull", k.annullato},
                               {"fs_acc_riscont", k.automatico},
                               {"fs_acc_del", testoBilancio(k.atto)},
                               {"fd_acc_del", giorno(k.competenzaDopo < 0 ? a - 1 : a, k.dataAtto)},
                               {"fs_acc_orgd", testoBilancio(k.organo)}});
    if (k.variazione != 0)
      c.inserisci("tb_cnt_varac", {{"fs_varac_sc", scuola},
                                   {"fs_varac_anno", esercizio},
                                   {"fi_varac_num", k.numero},
                                   {"fi_varac_prgcnt", 1},
                                   {"fs_varac_annoc", competenza},
                                   {"fdc_varac_imp", k.variazione}});
    // Each collection repeats the act of its assessment and points back to it through fi_ris_nacc;
    // the body is the collection's own and may be Null where the assessment has one.
    for (const Reversale& r : k.reversali)
      c.inserisci("tb_cnt_ris", {{"fs_ris_sc", scuola},
                                 {"fs_ris_anno", esercizio},
                                 {"fi_ris_num", r.numero},
                                 {"fi_ris_nacc", k.numero},
                                 {"fi_ris_prgcnt", 1},
                                 {"fs_ris_annoc", competenza},
                                 {"fd_ris_data", giorno(a, r.data)},
                                 {"fs_ris_desc", testoBilancio(r.descrizione)},
                                 {"fdc_ris_imp", r.importo},
                                 {"fs_ris_stato", r.stato},
                                 {"fs_ris_del", testoBilancio(k.atto)},
                                 {"fd_ris_del", giorno(k.competenzaDopo < 0 ? a - 1 : a, k.dataAtto)},
                                 {"fs_ris_orgd", testoBilancio(r.organo)},
                                 {"fs_ris_mod", r.modo},
                                 {"fs_ris_TpFin", testoBilancio(r.finanziamento)},
                                 {"fs_ris_prog_id", "001"}});
  }
}

}  // namespace

// The withholding-to-account links of the year before the demo's: three settlements, three
// appointment types, every item type, withholding codes of each of the three withholding tables and
// one of none; accounts of every case the flip of the ATA accounts meets; one settlement and
// appointment type with enough links for a listing of two pages; and a few links already in the
// demo's year that share their identity with last year's under other accounts. With the order of
// the appointment types, the union and the extra-fiscal withholdings they name.
void generaCollegamentiRitenute(Contesto& c) {
  // Separate from the stream of the commitments, so changes there leave these links alone.
  Casuale x = c.flusso(61);
  const int anno = c.opzioni.annoScolastico;
  // The position in this list is the order that gets stored: N01 receives 1 and X01 receives 12.
  // Inserting a code moves those after it.
  static const char* const ordineNomine[] = {"N01", "N02", "N03", "R01", "R02", "N04",
                                             "N05", "N08", "N09", "N10", "N99", "X01"};
  // An update, not an insert: a code with no row in tb_per_tnom is passed over without adding one.
  for (int i = 0; i < int(std::size(ordineNomine)); ++i)
    c.connessione.execute(QStringLiteral("UPDATE tb_per_tnom SET fs_tnom_ord = ? WHERE fs_tnom_id = ?"),
                          {i + 1, QString::fromLatin1(ordineNomine[i])});
  static const std::pair<const char*, const char*> sindacali[] = {
      {"S001", "FLC CGIL SCUOLA"}, {"S002", "CISL SCUOLA"}, {"S003", "UIL SCUOLA RUA"}};
  for (const auto& [id, descrizione] : sindacali)
    c.inserisci("tb_sti_rit_sin",
                {{"fs_r_sin_id", testoBilancio(id)}, {"fs_r_sin_des", testoBilancio(descrizione)}});
  // E001 is also the code that the links of item type EX carry, so it must keep its row here; S001
  // plays the same part for SI in the list above.
  static const std::pair<const char*, const char*> extra[] = {
      {"E001", "CESSIONE DEL QUINTO"}, {"E002", "PICCOLO PRESTITO INPDAP"}, {"E003", "PIGNORAMENTO PRESSO TERZI"}};
  for (const auto& [id, descrizione] : extra)
    c.inserisci("tb_sti_r_ext_e",
                {{"fs_r_ext_id", testoBilancio(id)}, {"fs_r_ext_des", testoBilancio(descrizione)}});

  // Runs in parallel with codici: position t in one belongs to position t in the other. The index
  // comes from i % 8, so both must keep eight entries unless that number changes too.
  static const char* const tipiVoce[] = {"NT", "LD", "RD", "ER", "EX", "RI", "SI", "AR"};
  // A code of the table that describes each item type ("9999" is in none).
  static const char* const codici[] = {"0001", "0002", "0005", "0101", "E001", "0003", "S001", "9999"};
  struct Gruppo {
    const char* liquidazione;
    const char* nomina;
    // The number of links to create in the first table of groups. In giaPresenti below, the same
    // field is an index into tipiVoce and codici instead.
    int collegamenti;
  };
  // Makes 96 links in total, 64 of them in the first group. The smallest size is 8, which is just
  // enough to go once through the eight item types.
  static const Gruppo gruppi[] = {{"0001", "R01", 64}, {"0001", "N01", 8}, {"0002", "R01", 8},
                                  {"0002", "N02", 8},  {"0003", "N01", 8}};
  const QString annoPrima = QString::number(anno - 1);
  // Counts across the groups while i starts again in each one. The cases chosen by n therefore
  // fall on different item types from group to group: the second group begins at n = 64 with case
  // 4, the third at 72 with case 2.
  int n = 0;
  for (const Gruppo& g : gruppi) {
    for (int i = 0; i < g.collegamenti; ++i, ++n) {
      const int t = i % 8;
      // The first eight of a group carry the described codes, the others codes of their own.
      const QString codice = i < 8 ? QString::fromLatin1(codici[t])
                                   : QStringLiteral("%1").arg(1000 + i, 4, 10, QLatin1Char('0'));
      // Drawn before the switch even where a case overwrites them, so that the cases do not alter
      // how far these three draws advance the stream.
      int aggr = x.intero(1, 5), voce = x.intero(1, 9), svoce = x.intero(0, 9);
      // Starts as a copy of the main account; the default case leaves it so, which makes the ATA
      // account complete. These are variants because one case needs a Null.
      QVariant aggrA = aggr, voceA = voce, svoceA = svoce;
      switch (n % 5) {
        case 0: aggrA = 0, voceA = 0, svoceA = 0; break;          // no ATA account yet
        case 1: aggrA = 5, voceA = 0, svoceA = 0; break;          // partly filled
        // The main account is itself incomplete here, with an aggregate and no item, and the ATA
        // account is empty.
        case 2: aggr = 3, voce = 0, svoce = 0, aggrA = 0, voceA = 0, svoceA = 0; break;
        // Null in the aggregate alone, to stand apart from case 0, where the same level holds the
        // number 0.
        case 3: aggrA = QVariant(), voceA = 0, svoceA = 0; break;  // Null level
        default: break;                                          // complete
      }
      // Goes through "0", "1" and Null in turn. As 3 and 5 have no common factor, each value meets
      // each account case within 15 links.
      const QVariant danliq = n % 3 == 0 ? QVariant(QStringLiteral("0"))
                              : n % 3 == 1 ? QVariant(QStringLiteral("1"))
                                           : QVariant();
      // The progressive number rises after every eight links, so i = 0 to 7 have 1 and i = 8 has
      // 2. The percentage is Null for one link in four and otherwise lies between 0.00 and 24.00;
      // the creditor is Null for one in six and otherwise has six digits, such as 000037 for 37.
      c.inserisci("tb_cnt_ritcnt",
                  {{"fs_ritcnt_anno", annoPrima},
                   {"fs_ritcnt_tpnom", testoBilancio(g.nomina)},
                   {"fs_ritcnt_codliq", testoBilancio(g.liquidazione)},
                   {"fs_ritcnt_tvoc", testoBilancio(tipiVoce[t])},
                   {"fs_ritcnt_codrit", codice},
                   {"fi_ritcnt_prog", 1 + i / 8},
                   {"fi_ritcnt_aggr", aggr},
                   {"fi_ritcnt_voce", voce},
                   {"fi_ritcnt_svoce", svoce},
                   {"fdc_ritcnt_perc", n % 4 == 0 ? QVariant() : QVariant(x.intero(0, 2400) / 100.0)},
                   {"fs_ritcnt_debcre", n % 6 == 5 ? QVariant()
                                                   : QVariant(QStringLiteral("%1").arg(
                                                         x.intero(1, 300), 6, 10, QLatin1Char('0')))},
                   {"fi_ritcnt_aggr_a", aggrA},
                   {"fi_ritcnt_voce_a", voceA},
                   {"fi_ritcnt_svoce_a", svoceA},
                   {"fs_ritcnt_danliq", danliq}});
    }
  }
  // Already in the demo's year, under other accounts: a copy of last year passes over them.
  static const Gruppo giaPresenti[] = {{"0002", "R01", 0}, {"0002", "N02", 3}, {"0003", "N01", 6}};
  // Takes type and code from the same position and uses progressive 1, as the first eight links of
  // a group do, so the identity equals that of a link of last year. Index 3 gives ER with "0101"
  // and index 6 gives SI with S001. The account 4/4/4 makes these rows recognisable, and an index
  // must stay below 8.
  for (const Gruppo& g : giaPresenti)
    c.inserisci("tb_cnt_ritcnt", {{"fs_ritcnt_anno", QString::number(anno)},
                                  {"fs_ritcnt_tpnom", testoBilancio(g.nomina)},
                                  {"fs_ritcnt_codliq", testoBilancio(g.liquidazione)},
                                  {"fs_ritcnt_tvoc", testoBilancio(tipiVoce[g.collegamenti])},
                                  {"fs_ritcnt_codrit", testoBilancio(codici[g.collegamenti])},
                                  {"fi_ritcnt_prog", 1},
                                  {"fi_ritcnt_aggr", 4},
                                  {"fi_ritcnt_voce", 4},
                                  {"fi_ritcnt_svoce", 4},
                                  {"fdc_ritcnt_perc", QVariant()},
                                  {"fs_ritcnt_debcre", QVariant()},
                                  {"fi_ritcnt_aggr_a", 0},
                                  {"fi_ritcnt_voce_a", 0},
                                  {"fi_ritcnt_svoce_a", 0},
                                  {"fs_ritcnt_danliq", QStringLiteral("1")}});
}

}  // namespace voved::demo
